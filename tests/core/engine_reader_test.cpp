// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Each command as its words joined by '|'.
std::vector<std::string> commandsOf(std::string_view text) {
    std::vector<std::string> result;
    // The reading is a temporary, but binding the loop to its member keeps the whole object alive
    // until the loop ends.
    for (const EngineCommand& command : readEngineConfig(text).commands) {
        std::string joined;
        // The separator is added once something has been joined, so seta a 1 gives "seta|a|1"
        // without a leading bar.
        for (std::string_view word : command.words)
            joined += (joined.empty() ? "" : "|") + std::string(word);
        result.push_back(joined);
    }
    return result;
}

struct ReaderCase {
    // Becomes the suffix of the test's name, for which GoogleTest accepts letters and digits.
    const char* name;
    // A std::string rather than a C string, so that a case can carry a NUL byte; ReadingStopsAtNul
    // passes its length of 27 explicitly for that reason.
    std::string text;
    std::vector<std::string> commands;
};

class EngineReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(EngineReaderTest, ReadsCommandsAsTheEngineRunsThem) {
    EXPECT_EQ(commandsOf(GetParam().text), GetParam().commands);
}

// openmoh/openmohaa code/qcommon/cmd.c: Cbuf_Execute ends a command at '\n',
// '\r' or a ';' outside quotes and keeps comments whole; Cmd_TokenizeString2
// makes the words.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineReaderTest,
    ::testing::Values(
        ReaderCase{"LineFeeds", "seta a 1\nseta b 2\n", {"seta|a|1", "seta|b|2"}},
        ReaderCase{"CarriageReturnLineFeeds", "seta a 1\r\nseta b 2", {"seta|a|1", "seta|b|2"}},
        ReaderCase{"CarriageReturnsOnly",
                   "unbindall\rbind w \"+forward\"\rseta name \"Spieler\"\r",
                   {"unbindall", "bind|w|+forward", "seta|name|Spieler"}},
        ReaderCase{
            "SemicolonsOutsideQuotes", "bind x \"say a;b\"; seta c 1 ;;", {"bind|x|say a;b", "seta|c|1"}},
        ReaderCase{"QuotesEndWithTheLine", "say \"open\nseta a 1", {"say|open", "seta|a|1"}},
        ReaderCase{"AQuoteEndsAPlainWord", "seta name ab\"c d\"", {"seta|name|ab|c d"}},
        ReaderCase{"LineComments",
                   "// seta a 1\nseta b 2 // ; seta c 3\nseta d \"//x\"",
                   {"seta|b|2", "seta|d|//x"}},
        ReaderCase{"BlockCommentsAcrossLines",
                   "seta a 1 /* x\nseta b 2 ; */ seta c 3\n/**/seta d 4",
                   {"seta|a|1", "seta|c|3", "seta|d|4"}},
        ReaderCase{"AnOpenBlockCommentSwallowsTheRest", "seta a 1\n/* open\nseta b 2\n", {"seta|a|1"}},
        ReaderCase{"AClosingMarkWithoutOpeningIsAWord", "bind x y */\nseta a 1", {"bind|x|y|*/", "seta|a|1"}},
        ReaderCase{
            "ReadingStopsAtNul", std::string("seta a 1\nseta b\0 2\nseta c 3", 27), {"seta|a|1", "seta|b"}},
        ReaderCase{"BlanksAndControlCharacters",
                   "\t seta\x01"
                   "a\x7f 1 \x1a\n",
                   {"seta|a\x7f|1"}},
        ReaderCase{"EmptyAndBlank", " \n\r\n;\t", {}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

TEST(EngineReader, ToldWhereAnOpenCommentStartsAndWhereReadingEnds) {
    const EngineReading open = readEngineConfig("seta a 1\n/* c */\nx /* y");
    EXPECT_TRUE(open.openComment);
    // "seta a 1" and its line feed take bytes 0 to 8, the closed comment and its line feed 9 to
    // 16, then x and a blank 17 and 18, so the open comment starts at 19. The closed one at 9 is
    // not reported.
    EXPECT_EQ(open.openCommentAt, 19u);
    const EngineReading nul = readEngineConfig(std::string("ab\0cd", 5));
    // The length is the offset of the NUL, not the size of the input, which is 5. Text behind the
    // NUL is not read.
    EXPECT_EQ(nul.length, 2u);
    EXPECT_FALSE(nul.openComment);
}

TEST(EngineReader, OverlongCommandsAreCutWhereTheEngineCutsThem) {
    // The byte after the 8191st is lost, the rest is a command of its own.
    const std::string text = "say " + std::string(8187, 'a') + "Xseta b 2";
    // "say " and 8187 letters fill exactly 8191 bytes, so X is the byte that is dropped. "seta b
    // 2" then starts a new command although no line end or semicolon precedes it.
    EXPECT_EQ(commandsOf(text), (std::vector<std::string>{"say|" + std::string(8187, 'a'), "seta|b|2"}));
}

TEST(EngineReader, LinesKeepTheirOwnEnds) {
    std::vector<std::string> wholes;
    for (const EngineLine& line : splitEngineLines("a\rb\r\nc\nd"))
        wholes.push_back(std::string(line.whole));
    // A lone CR ends a line, CR LF counts as one end and not two, and the last line may have none.
    // Joined together, the pieces give the input back unchanged.
    EXPECT_EQ(wholes, (std::vector<std::string>{"a\r", "b\r\n", "c\n", "d"}));
}

}  // namespace
}  // namespace kornblitz
