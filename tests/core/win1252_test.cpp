// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/win1252.h"

#include <gtest/gtest.h>

namespace kornblitz {
namespace {

// Checks the conversions between Windows-1252 bytes, Unicode code points and UTF-8 text in both
// directions, and that a byte or character without a counterpart gives an empty result instead of
// a substitute.
TEST(Win1252, EveryDefinedByteRoundTripsThroughUnicode) {
    int defined = 0;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const auto cp = cp1252ToUnicode(static_cast<unsigned char>(byte));
        if (!cp)
            continue;
        ++defined;
        EXPECT_EQ(unicodeToCp1252(*cp), static_cast<unsigned char>(byte)) << std::hex << byte;
        const std::string single(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(single)), single) << std::hex << byte;
    }
    // 0x20 to 0xFF are 0xE0 = 224 bytes and five of them have no character, so 219 must have been
    // counted; without this check, a byte wrongly left undefined would slip through the
    // `continue`.
    EXPECT_EQ(defined, 0xE0 - 5);
}

TEST(Win1252, TheFiveUndefinedBytesMapToNothing) {
    for (unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_FALSE(cp1252ToUnicode(byte)) << int(byte);
}

TEST(Win1252, PunctuationOfTheHighRow) {
    EXPECT_EQ(utf8ToCp1252("€ „Zitat“ ”"), std::string("\x80 \x84Zitat\x93 \x94"));
    EXPECT_EQ(utf8ToCp1252("Müller ß"), std::string("M\xFCller \xDF"));
}

TEST(Win1252, TextOutsideTheCodePageIsRefusedNotReplaced) {
    EXPECT_FALSE(utf8ToCp1252("Привет"));
    EXPECT_FALSE(utf8ToCp1252("\xF0\x9F\x98\x80"));  // an emoji
    EXPECT_FALSE(utf8ToCp1252("\xC3"));              // truncated sequence
    EXPECT_FALSE(unicodeToCp1252(0x81));             // a C1 control, not the byte 0x81
}

}  // namespace
}  // namespace kornblitz
