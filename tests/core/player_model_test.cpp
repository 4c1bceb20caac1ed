// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"
#include "document/cfg_document.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace kornblitz {
namespace {

// Checks that a portrait's tag ends up as the right model line in the document, and that the
// portrait table is consistent in itself. The fixture initialises a document for each test;
// savePlayerModels turns an allied and an axis tag into lines for slots 43 and 44, and slot reads
// them back from the section's text.
class PlayerModelTest : public ::testing::Test {
protected:
    void SetUp() override { document.initialiseDocument(); }

    // Finds line n, counted from 0, by stepping over n line ends of two characters each. The
    // section must hold that many, since a failed search is not caught.
    std::string slot(std::size_t n) const {
        const std::string& text = document.sectionText(CfgSection::CvarSection);
        std::size_t start = 0;
        for (std::size_t i = 0; i < n; ++i)
            start = text.find("\r\n", start) + 2;
        return text.substr(start, text.find("\r\n", start) - start);
    }

    CfgDocument document;
};

TEST_F(PlayerModelTest, EachSideWritesItsOwnSlot) {
    savePlayerModels(document, "a3", "");
    EXPECT_EQ(slot(43), "seta dm_playermodel american_ranger");
    EXPECT_EQ(slot(44), " ");

    savePlayerModels(document, "", "ger14");
    EXPECT_EQ(slot(43), "seta dm_playermodel american_ranger");
    EXPECT_EQ(slot(44), "seta dm_playergermanmodel german_Panzer_Corporal");
}

TEST_F(PlayerModelTest, NoOrUnknownOrWronglyCasedTagWritesNothing) {
    const std::string before = document.composedCfg();
    // The pairs are, in turn, no tags, wrong case, tags given to the opposite side, and numbers
    // that name no portrait.
    for (const auto& [allied, axis] : {std::pair{"", ""}, {"A3", "GER1"}, {"ger1", "a1"}, {"a20", "ger21"}}) {
        savePlayerModels(document, allied, axis);
        EXPECT_EQ(document.composedCfg(), before) << allied << " " << axis;
    }
}

TEST_F(PlayerModelTest, TheTwoWinterPortraitsWriteDifferentModels) {
    savePlayerModels(document, "", "ger18");
    const std::string first = slot(44);
    savePlayerModels(document, "", "ger20");
    EXPECT_EQ(first, "seta dm_playergermanmodel german_winter_1");
    EXPECT_EQ(slot(44), "seta dm_playergermanmodel german_winter_2");
}

// Every portrait has a grid place, tag and line of its own.
TEST(PlayerModelTable, PlacesTagsAndLinesAreDistinct) {
    // The fixed picture takes its place first, so no model may share it. It is also the one that
    // fills the grid: 39 models and it make 2 sides x 2 rows x 10 columns = 40.
    std::set<std::tuple<ModelSide, int, int>> places = {
        {kFixedPictureSide, kFixedPictureRow, kFixedPictureColumn}};
    std::set<std::string> images, tags, lines;
    int allied = 0;
    for (const PlayerModel& model : kPlayerModels) {
        const bool isAllied = model.side == ModelSide::Allied;
        allied += isAllied;
        EXPECT_TRUE(places.insert({model.side, model.row, model.column}).second) << model.image;
        EXPECT_TRUE(model.row >= 1 && model.row <= 2 && model.column >= 1 && model.column <= 10)
            << model.image;
        EXPECT_TRUE(images.insert(model.image).second);
        EXPECT_TRUE(tags.insert(model.tag).second);
        EXPECT_TRUE(lines.insert(model.line).second) << model.line;
        EXPECT_EQ(model.slot, isAllied ? 43u : 44u);
        const std::string prefix = isAllied ? "seta dm_playermodel " : "seta dm_playergermanmodel ";
        EXPECT_EQ(std::string(model.line).rfind(prefix, 0), 0u) << model.line;
    }
    EXPECT_EQ(allied, 19);
    EXPECT_EQ(places.size(), 40u);
}

}  // namespace
}  // namespace kornblitz
