// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cfg_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace kornblitz {
namespace {

// Pins down how the document stores its three sections as CR LF separated slots and joins them
// into one configuration text. Most tests start from the startup text, edit through setSlot,
// replaceSectionText or addSlot, and compare the bytes afterwards, often together with the number
// of change notifications. Slots count from 0 in each section, and the text behind the last CR LF
// is a slot too, even when it is empty. For longer runs of edits, a plain line counter written
// here serves as the yardstick.
std::string readFixture(const char* name) {
    // Binary mode keeps the CR bytes on platforms that translate line ends, which a comparison
    // byte for byte depends on. A file that cannot be opened ends in an empty string, not in an
    // error, so callers have to check the content.
    std::ifstream in(std::string(KORNBLITZ_CORE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Counts the breaks plus one, so "a\r\n" has two lines and an empty text has one. The search goes
// on two bytes behind each hit, past the whole CR LF.
std::size_t lineCount(const std::string& text) {
    std::size_t lines = 1;
    for (std::size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + 2))
        ++lines;
    return lines;
}

class CfgDocumentTest : public ::testing::Test {
protected:
    // The listener is set after the startup text is in place, so filling the document is not
    // counted and each test begins with changes at 0.
    void SetUp() override {
        document.initialiseDocument();
        document.setChangeListener([this] { ++changes; });
    }

    CfgDocument document;
    int changes = 0;
};

TEST_F(CfgDocumentTest, StartupTextMatchesTheReferenceFileByteForByte) {
    const std::string expected = readFixture("startup.cfg");
    // A missing fixture reads as an empty string; the size check ends the test with a clear
    // message before the long comparison.
    ASSERT_EQ(expected.size(), 713u) << "fixture missing or damaged";
    EXPECT_EQ(document.composedCfg(), expected);
}

TEST_F(CfgDocumentTest, StartupSectionsHaveTheirSlotCountsAndLineEnds) {
    const std::string& bind = document.sectionText(CfgSection::BindSection);
    const std::string& cvar = document.sectionText(CfgSection::CvarSection);
    const std::string& alias = document.sectionText(CfgSection::AliasSection);
    EXPECT_EQ(lineCount(bind), 99u);  // 98 slots and the empty line behind the last CR LF
    EXPECT_EQ(lineCount(cvar), 46u);
    EXPECT_EQ(lineCount(alias), 17u);
    EXPECT_EQ(bind.substr(bind.size() - 2), "\r\n");
    // The last cvar slot is a blank with no line end behind it, so in the composed text the alias
    // header follows on the same line. The bind and alias sections do end in CR LF.
    EXPECT_EQ(cvar.substr(cvar.size() - 3), "\r\n ");
    EXPECT_EQ(alias.substr(alias.size() - 2), "\r\n");
    // The umlaut must be the single byte E4; in UTF-8 it would be two bytes and this search would
    // fail.
    EXPECT_NE(bind.find("ver\xE4ndern"), std::string::npos);
}

// A single write together with the surrounding text it must appear in, so that the right line in
// the wrong place does not pass.
struct SlotCase {
    const char* name;
    CfgSection section;
    std::size_t slot;
    const char* line;
    const char* expectedComposedFragment;  // where the line must show up
};

class SetSlotTest : public CfgDocumentTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SetSlotTest, WritesTheLineWhereItBelongs) {
    const SlotCase& c = GetParam();
    document.setSlot(c.section, c.slot, c.line);
    EXPECT_NE(document.composedCfg().find(c.expectedComposedFragment), std::string::npos)
        << document.composedCfg();
    // One write that changes the text must notify exactly once.
    EXPECT_EQ(changes, 1);
}

// Slots 45 of the cvars and 98 of the binds have no line end of their own, so the "x" written
// there runs straight into the next section's "//". The last case writes an empty line: the blank
// goes, but its CR LF stays, and the slots behind it keep their numbers.
INSTANTIATE_TEST_SUITE_P(
    Slots, SetSlotTest,
    ::testing::Values(SlotCase{"FirstCvarSetting", CfgSection::CvarSection, 3, "seta com_maxfps 86",
                               "//\r\nseta com_maxfps 86\r\n \r\n"},
                      SlotCase{"CvarSlot45JoinsTheAliasHeader", CfgSection::CvarSection, 45, "x",
                               " \r\nx//\r\n//   Aliase"},
                      SlotCase{"BindSlot98IsTheLineBehindTheLastLineEnd", CfgSection::BindSection, 98, "x",
                               " \r\nx//\r\n//   CVARS"},
                      SlotCase{"BindSlot0", CfgSection::BindSection, 0, "first",
                               "first\r\n//      Kornblitz"},
                      SlotCase{"LastAliasSlot", CfgSection::AliasSection, 16, "end", " \r\nend"},
                      SlotCase{"EmptyLine", CfgSection::AliasSection, 3, "", "//\r\n\r\n \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CfgDocumentTest, SlotsBeyondTheLastLineChangeNothing) {
    const std::string before = document.composedCfg();
    // 46, 99 and 17 are the first numbers past the end of their sections, equal to the line counts
    // of the startup text. Such writes neither extend the section nor call the listener.
    document.setSlot(CfgSection::CvarSection, 46, "seta x 1");
    document.setSlot(CfgSection::CvarSection, 1000, "seta x 1");
    document.setSlot(CfgSection::BindSection, 99, "bind x");
    document.setSlot(CfgSection::AliasSection, 17, "alias x");
    EXPECT_EQ(document.composedCfg(), before);
    EXPECT_EQ(changes, 0);
}

TEST_F(CfgDocumentTest, WritingTheSameTextTwiceChangesOnce) {
    document.setSlot(CfgSection::CvarSection, 42, "seta name M\xFCller");
    const std::string once = document.composedCfg();
    // The same bytes as in the slot already, so the listener is not called again.
    document.setSlot(CfgSection::CvarSection, 42, "seta name M\xFCller");
    EXPECT_EQ(document.composedCfg(), once);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(once.find("seta name M\xFC"
                        "ller\r\n"),
              std::string::npos);
}

TEST_F(CfgDocumentTest, ShorterLoadedSectionDropsWritesToMissingSlots) {
    // This text has five slots, the last one empty. Slot 3 is its blank and takes the write; slot
    // 10 is missing, and the write is dropped instead of padding the section.
    document.replaceSectionText(CfgSection::CvarSection, "//\r\n//   CVARS\r\n//\r\n \r\n");
    document.setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 60");
    document.setSlot(CfgSection::CvarSection, 10, "seta r_gamma 1.300000");
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection),
              "//\r\n//   CVARS\r\n//\r\nseta com_maxfps 60\r\n");
}

// The texts are std::string because some inputs contain a NUL byte, at which a C string would end.
struct ReplaceCase {
    const char* name;
    std::string input;
    std::string expected;
};

class ReplaceSectionTextTest : public CfgDocumentTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceSectionTextTest, NormalisesLikeTheFileLoader) {
    document.replaceSectionText(CfgSection::AliasSection, GetParam().input);
    EXPECT_EQ(document.sectionText(CfgSection::AliasSection), GetParam().expected);
    // The sections are joined in the order binds, cvars, aliases with nothing between them, and
    // replacing one leaves the other two as they were.
    EXPECT_EQ(document.composedCfg(), document.sectionText(CfgSection::BindSection) +
                                          document.sectionText(CfgSection::CvarSection) +
                                          GetParam().expected);
}

// A CR LF pair counts as one break, a lone CR or LF as one each: "\n\r" becomes two breaks, and so
// does "\r\r\n". The inputs with a NUL give their length explicitly, 9 and 4 bytes, so that the
// bytes behind it reach the document and are seen to be cut off.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceSectionTextTest,
    ::testing::Values(ReplaceCase{"CrLfKept", "a\r\nb\r\n", "a\r\nb\r\n"},
                      ReplaceCase{"LoneLf", "a\nb\n", "a\r\nb\r\n"},
                      ReplaceCase{"LoneCr", "a\rb\r", "a\r\nb\r\n"},
                      ReplaceCase{"MixedBreaks", "a\n\rb\r\r\nc", "a\r\n\r\nb\r\n\r\nc"},
                      ReplaceCase{"NoFinalLineEnd", "a\r\nb", "a\r\nb"},
                      ReplaceCase{"CutAtNul", std::string("a\r\nb\0c\r\nd", 9), "a\r\nb"},
                      ReplaceCase{"NulFirst", std::string("\0abc", 4), ""}, ReplaceCase{"Empty", "", ""},
                      ReplaceCase{"HighBytesKept", "\x80\xE4\xFF", "\x80\xE4\xFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CfgDocumentTest, ReplacingWithTheSameTextIsNoChange) {
    const std::string alias = document.sectionText(CfgSection::AliasSection);
    document.replaceSectionText(CfgSection::AliasSection, alias);
    EXPECT_EQ(changes, 0);
    document.replaceSectionText(CfgSection::AliasSection, "x");
    EXPECT_EQ(changes, 1);
}

TEST_F(CfgDocumentTest, LoadedSectionCanBeWrittenAgainSlotBySlot) {
    document.replaceSectionText(CfgSection::BindSection, "a\nb");
    // The loaded "\n" has become CR LF, so "b" is slot 1 and can be replaced like a startup line.
    document.setSlot(CfgSection::BindSection, 1, "c");
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "a\r\nc");
}

// Reading a slot sees what the writes and loads left there, the last slot
// (no line break behind it) included, and nothing past the end.
TEST_F(CfgDocumentTest, SlotTextReadsBackWhatTheSectionHolds) {
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 1), "//   CVARS");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 11), " ");
    document.setSlot(CfgSection::CvarSection, 11, "seta m_filter 1");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 11), "seta m_filter 1");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 12), " ");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 45), " ");
    // A missing slot is nullopt, which keeps it apart from an existing slot that is empty.
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 46), std::nullopt);

    document.replaceSectionText(CfgSection::CvarSection, "a\nb\r\nc");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 1), "b");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 2), "c");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 3), std::nullopt);
    document.replaceSectionText(CfgSection::CvarSection, "");
    // An empty section still has slot 0, with empty text.
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 0), "");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 1), std::nullopt);
}

// The plain meaning of a slot, counted afresh on every write: line `slot` of
// the text as cut at each CR LF.
void referenceSetSlot(std::string& text, std::size_t slot, const std::string& line) {
    std::size_t start = 0;
    // Steps over one CR LF for each slot before the wanted one. If the text runs out first, the
    // slot does not exist and the text stays as it is.
    for (std::size_t n = 0; n < slot; ++n) {
        const std::size_t lineEnd = text.find("\r\n", start);
        if (lineEnd == std::string::npos)
            return;
        start = lineEnd + 2;
    }
    // In the last line find returns npos, the largest size_t, so std::min picks the end of the
    // text. The line end itself is not part of the replaced range.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    text.replace(start, end - start, line);
}

// Writes of every length, including lines with line breaks or stray CR/LF of
// their own, to the first, inner, last and missing slots of texts with and
// without a final line end: the document finds the same lines as a fresh count.
TEST_F(CfgDocumentTest, WritesFindTheSameLinesAsAFreshCountAfterEveryKindOfEdit) {
    struct Write {
        std::size_t slot;
        std::string line;
    };
    // The writes build on one another. "a\r\nb" in slot 5 makes two lines, so the next write, to
    // slot 6, meets its second half, and the slots behind it have moved up by one. An offset
    // remembered from before such a write would be wrong.
    const std::vector<Write> writes = {
        {0, "first"},    {3, ""},       {2, "longer than it was"},
        {9, "x"},        {5, "a\r\nb"}, {6, "b"},
        {1, "\r"},       {2, "\n"},     {4, "c\r"},
        {7, "tail"},     {40, "none"},  {0, ""},
        {5, "\r\n\r\n"}, {8, "z"},      {3, "end\r"},
    };
    for (const char* start : {"", "a", "a\nb\nc\n", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"}) {
        SCOPED_TRACE(start);
        document.replaceSectionText(CfgSection::AliasSection, start);
        // The yardstick starts from the normalised text in the document, not from the raw input
        // with its lone LF.
        std::string expected = document.sectionText(CfgSection::AliasSection);
        for (const Write& write : writes) {
            document.setSlot(CfgSection::AliasSection, write.slot, write.line);
            referenceSetSlot(expected, write.slot, write.line);
            // Ends the test at the first difference, because later writes would only carry it on.
            ASSERT_EQ(document.sectionText(CfgSection::AliasSection), expected) << "slot " << write.slot;
        }
    }
    std::string cvars = document.sectionText(CfgSection::CvarSection);
    // The section has 46 slots, so the writes to 46 and 47 must be dropped. The number of '#'
    // varies from 0 to 6, as in "seta slot ##9", which shifts the start of the following lines by
    // different amounts.
    for (std::size_t slot = 0; slot < 48; ++slot) {
        const std::string line = "seta slot " + std::string(slot % 7, '#') + std::to_string(slot);
        document.setSlot(CfgSection::CvarSection, slot, line);
        referenceSetSlot(cvars, slot, line);
    }
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection), cvars);
}

// A slot added behind the last line leaves every line before it as it was,
// a last line that ends in a stray CR or LF of its own too; only an empty
// last line behind a CR LF is filled.
TEST_F(CfgDocumentTest, AddingASlotKeepsTheLinesBeforeIt) {
    // A slot that exists gets at most a missing line end: "a" with slot 0 becomes "a\r\n". For
    // "a\r" with slot 2, the line is closed after its own CR and two blank slots follow.
    const struct {
        std::string last;
        std::size_t slot;
        std::string after;
    } cases[] = {
        {"", 0, " \r\n"},
        {"a", 1, "a\r\n \r\n"},
        {"a", 0, "a\r\n"},
        {"a\r\n", 0, "a\r\n"},
        {"a\r\n", 1, "a\r\n \r\n"},
        {"a\n", 1, "a\n\r\n \r\n"},
        {"a\r", 2, "a\r\r\n \r\n \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        document.replaceSectionText(CfgSection::AliasSection, "");
        // The text goes in through setSlot because replaceSectionText would turn a stray CR or LF
        // into a full line end.
        document.setSlot(CfgSection::AliasSection, 0, c.last);
        document.addSlot(CfgSection::AliasSection, c.slot);
        EXPECT_EQ(document.sectionText(CfgSection::AliasSection), c.after);
        EXPECT_TRUE(document.slotText(CfgSection::AliasSection, c.slot));
    }
}

}  // namespace
}  // namespace kornblitz
