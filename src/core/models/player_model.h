// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace kornblitz {

// Holds the player models as a compile-time table that ties each portrait's place in the chooser
// to the config line it stands for. A choice travels as a tag: savePlayerModels takes one tag per
// side, finds that side's row with the same tag and puts the row's line into the row's slot. The
// standard reset looks up its own tags in the same table while compiling and keeps the row index.
// A changed row therefore has to agree with the size check, the place kept for the fixed picture
// and the tags the reset names.
enum class ModelSide { Allied, Axis };

// A portrait of the model chooser and the cvar line its choice writes.
// Display names are UTF-8 window texts; the lines are plain ASCII.
struct PlayerModel {
    // Selects which of the two tags given to savePlayerModels this row is compared with; the other
    // side's tag is never tested against it.
    ModelSide side;
    // Counted within the side's own grid, so both sides have a place 1, 1. The table does not
    // follow the grid: a10 sits at row 2, column 8, and a11 at row 1, column 6, so the place can't
    // be worked out from the index.
    int row;     // 1 on top
    int column;  // 1 on the left
    const char* image;
    // Saving and resetting go by the tag, so rewording this name leaves the written config
    // unchanged.
    const char* displayName;
    // Key of the row, unique over both sides: a1 to a19 and ger1 to ger20. It is compared as text
    // through std::string_view, not by pointer. If a side held the same tag twice, both rows would
    // be written in turn and the later line would stay. Renaming "a2" or "ger2" stops the build
    // until kStandardModelTags follows.
    const char* tag;
    // 43 in the Allied rows and 44 in the Axis rows, so a new choice replaces the same side's old
    // line and leaves the other side's alone. Both lie below kOriginalCvarSlots (46), which is why
    // they are set without being added first.
    std::size_t slot;
    // The whole line, "seta " and cvar included, written as it stands and not put together by
    // cvarLine. The cvar goes with the side: dm_playermodel for Allied, dm_playergermanmodel for
    // Axis.
    const char* line;
};

// Allied rows first, then Axis rows, each by tag number: the order in which a
// save compares the tags.
inline constexpr PlayerModel kPlayerModels[] = {
    {ModelSide::Allied, 1, 1, "ukAirborneCaptainPicture", "UK - 6th Airborne Captain", "a1", 43,
     "seta dm_playermodel allied_british_6th_airborne_captain"},
    {ModelSide::Allied, 1, 2, "usSoldierPicture", "US - Soldier", "a2", 43,
     "seta dm_playermodel american_us - soldier"},
    {ModelSide::Allied, 1, 3, "usRangerPicture", "US - Ranger", "a3", 43,
     "seta dm_playermodel american_ranger"},
    {ModelSide::Allied, 1, 4, "us501stParatrooper3Picture", "US - 501st Paratrooper 3", "a4", 43,
     "seta dm_playermodel allied_airborne"},
    {ModelSide::Allied, 1, 5, "us501stParatrooper2Picture", "US - 501st Paratrooper 2", "a5", 43,
     "seta dm_playermodel allied_501st_pir_soldier"},
    {ModelSide::Allied, 2, 1, "us501stParatrooper1Picture", "US - 501st Paratrooper 1", "a6", 43,
     "seta dm_playermodel allied_501st_pir_scout"},
    {ModelSide::Allied, 2, 2, "ukAirborneParatrooperPicture", "UK - 6th Airborne Paratrooper", "a7", 43,
     "seta dm_playermodel allied_british_6th_airborne_paratrooper"},
    {ModelSide::Allied, 2, 3, "us101stPrivate1Picture", "US - 101st Airborne Private 1", "a8", 43,
     "seta dm_playermodel allied_101st_infantry"},
    {ModelSide::Allied, 2, 4, "us101stCaptainPicture", "US - 101st Airborne Captain", "a9", 43,
     "seta dm_playermodel allied_101st_captain"},
    {ModelSide::Allied, 2, 8, "ukSasOfficerPicture", "UK - SAS Officer", "a10", 43,
     "seta dm_playermodel allied_sas"},
    {ModelSide::Allied, 1, 6, "ukRoyalTankPicture", "UK - 6th Royal Tank Regiment", "a11", 43,
     "seta dm_playermodel allied_british_tank_corporal"},
    {ModelSide::Allied, 1, 7, "usTechnicianPicture", "US - Air Force Technician", "a12", 43,
     "seta dm_playermodel allied_technician"},
    {ModelSide::Allied, 1, 8, "usPilotPicture", "US - Army Pilot", "a13", 43,
     "seta dm_playermodel allied_pilot"},
    {ModelSide::Allied, 1, 9, "us101stPrivate2Picture", "US - 101st Airborne Private 2", "a14", 43,
     "seta dm_playermodel allied_101st_scout"},
    {ModelSide::Allied, 1, 10, "raCrazyBorisPicture", "RA - Crazy Boris", "a15", 43,
     "seta dm_playermodel allied_russian_crazy_boris"},
    {ModelSide::Allied, 2, 6, "raSeamanPicture", "RA - Red Navy Seaman", "a16", 43,
     "seta dm_playermodel allied_russian_seaman"},
    {ModelSide::Allied, 2, 7, "raLieutenantPicture", "RA - Junior Lieutenant", "a17", 43,
     "seta dm_playermodel allied_russian_recon_scout"},
    {ModelSide::Allied, 2, 9, "raCorporalPicture", "RA - Corporal", "a18", 43,
     "seta dm_playermodel allied_russian_corporal"},
    {ModelSide::Allied, 2, 10, "raPettyOfficerPicture", "RA - Black Sea Petty Officer", "a19", 43,
     "seta dm_playermodel allied_russian_recon_soldier"},
    {ModelSide::Axis, 1, 1, "deScientistPicture", "DE - German Scientist", "ger1", 44,
     "seta dm_playergermanmodel german_scientist"},
    {ModelSide::Axis, 1, 2, "deWehrmachtSoldierPicture", "DE - Wehrmacht Soldier", "ger2", 44,
     "seta dm_playergermanmodel german_wehrmacht_soldier"},
    {ModelSide::Axis, 1, 3, "deWehrmachtOfficerPicture", "DE - Wehrmacht Officer", "ger3", 44,
     "seta dm_playergermanmodel german_wehrmacht_officer"},
    {ModelSide::Axis, 1, 4, "deWaffenSchuetzePicture", "DE - Waffenschütze", "ger4", 44,
     "seta dm_playergermanmodel german_waffenss_shutze"},
    {ModelSide::Axis, 1, 5, "deAfrikaPrivatePicture", "DE - Afrika Private", "ger5", 44,
     "seta dm_playergermanmodel german_afrika_private"},
    {ModelSide::Axis, 2, 1, "dePanzerOberschuetzePicture", "DE - Panzeroberschütze", "ger6", 44,
     "seta dm_playergermanmodel german_panzer_obershutze"},
    {ModelSide::Axis, 2, 2, "deStukageschwaderPicture", "DE - Stukageschwader", "ger7", 44,
     "seta dm_playergermanmodel german_stukageschwader"},
    {ModelSide::Axis, 2, 3, "deTankCommanderPicture", "DE - Panzer Tank Commander", "ger8", 44,
     "seta dm_playergermanmodel german_panzer_tankcommander"},
    {ModelSide::Axis, 2, 4, "deMechanicPicture", "DE - German Mechanic", "ger9", 44,
     "seta dm_playergermanmodel german_worker"},
    {ModelSide::Axis, 2, 5, "deEliteSentryPicture", "DE - Elite Sentry", "ger10", 44,
     "seta dm_playergermanmodel german_elite_sentry"},
    {ModelSide::Axis, 1, 6, "deEliteOfficerPicture", "DE - Elite Officer", "ger11", 44,
     "seta dm_playergermanmodel german_elite_officer"},
    {ModelSide::Axis, 1, 7, "dePanzerGrenadierPicture", "DE - Panzer Grenadier", "ger12", 44,
     "seta dm_playergermanmodel german_panzer_grenadier"},
    {ModelSide::Axis, 1, 8, "dePanzerSchuetzePicture", "DE - Panzerschütze", "ger13", 44,
     "seta dm_playergermanmodel german_panzer_shutze"},
    {ModelSide::Axis, 1, 9, "dePanzerRegimentPicture", "DE - 1st Panzer Regiment", "ger14", 44,
     "seta dm_playergermanmodel german_Panzer_Corporal"},
    {ModelSide::Axis, 1, 10, "deAfrikaOfficerPicture", "DE - Afrika Officer", "ger15", 44,
     "seta dm_playergermanmodel german_afrika_officer"},
    {ModelSide::Axis, 2, 6, "deArtilleryCommanderPicture", "DE - Artillery Commander", "ger16", 44,
     "seta dm_playergermanmodel german_ardennes_artillery_commander"},
    {ModelSide::Axis, 2, 7, "deNormandyColonelPicture", "DE - Normandy Colonel", "ger17", 44,
     "seta dm_playergermanmodel german_dday_colonel"},
    {ModelSide::Axis, 2, 8, "deWinterInfantry1Picture", "DE - Winter Infantry 1", "ger18", 44,
     "seta dm_playergermanmodel german_winter_1"},
    {ModelSide::Axis, 2, 9, "deKradschuetzenPicture", "DE - Kradschützen", "ger19", 44,
     "seta dm_playergermanmodel german_kradshutzen"},
    // The second winter portrait writes a model of its own, not the first one's.
    {ModelSide::Axis, 2, 10, "deWinterInfantry2Picture", "DE - Winter Infantry 2", "ger20", 44,
     "seta dm_playergermanmodel german_winter_2"},
};
// 19 Allied and 20 Axis rows. Two rows of ten per side give 40 places, and the remaining one is
// the fixed picture's.
static_assert(std::size(kPlayerModels) == 39);

// The grid place that holds a fixed picture instead of a portrait.
inline constexpr ModelSide kFixedPictureSide = ModelSide::Allied;
// Allied row 2, column 5 is the one place no table row uses; a portrait given these coordinates
// would share it with the picture.
inline constexpr int kFixedPictureRow = 2;
inline constexpr int kFixedPictureColumn = 5;

// Writes the line of the row whose tag equals the side's tag (exact, with
// letter case), Allied first. An empty or unknown tag writes nothing.
void savePlayerModels(CfgDocument& document, std::string_view alliedTag, std::string_view axisTag);

}  // namespace kornblitz
