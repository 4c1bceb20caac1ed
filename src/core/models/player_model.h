// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace kornblitz {

enum class ModelSide { Allied, Axis };

// A portrait of the model chooser and the cvar line its choice writes.
// Display names are UTF-8 window texts; the lines are plain ASCII.
struct PlayerModel {
    ModelSide side;
    int row;     // 1 on top
    int column;  // 1 on the left
    const char* image;
    const char* displayName;
    const char* tag;
    std::size_t slot;
    const char* line;
};

// Allied rows first, then Axis rows, each by tag number: the order in which a
// save compares the tags.
inline constexpr PlayerModel kPlayerModels[] = {
    {ModelSide::Allied, 1, 1, "Image1", "UK - 6th Airborne Captain", "a1", 43,
     "seta dm_playermodel allied_british_6th_airborne_captain"},
    {ModelSide::Allied, 1, 2, "Image3", "US - Soldier", "a2", 43,
     "seta dm_playermodel american_us - soldier"},
    {ModelSide::Allied, 1, 3, "Image5", "US - Ranger", "a3", 43, "seta dm_playermodel american_ranger"},
    {ModelSide::Allied, 1, 4, "Image7", "US - 501st Paratrooper 3", "a4", 43,
     "seta dm_playermodel allied_airborne"},
    {ModelSide::Allied, 1, 5, "Image10", "US - 501st Paratrooper 2", "a5", 43,
     "seta dm_playermodel allied_501st_pir_soldier"},
    {ModelSide::Allied, 2, 1, "Image9", "US - 501st Paratrooper 1", "a6", 43,
     "seta dm_playermodel allied_501st_pir_scout"},
    {ModelSide::Allied, 2, 2, "Image18", "UK - 6th Airborne Paratrooper", "a7", 43,
     "seta dm_playermodel allied_british_6th_airborne_paratrooper"},
    {ModelSide::Allied, 2, 3, "Image8", "US - 101st Airborne Private 1", "a8", 43,
     "seta dm_playermodel allied_101st_infantry"},
    {ModelSide::Allied, 2, 4, "Image20", "US - 101st Airborne Captain", "a9", 43,
     "seta dm_playermodel allied_101st_captain"},
    {ModelSide::Allied, 2, 8, "Image19", "UK - SAS Officer", "a10", 43, "seta dm_playermodel allied_sas"},
    {ModelSide::Allied, 1, 6, "Image17", "UK - 6th Royal Tank Regiment", "a11", 43,
     "seta dm_playermodel allied_british_tank_corporal"},
    {ModelSide::Allied, 1, 7, "Image34", "US - Air Force Technician", "a12", 43,
     "seta dm_playermodel allied_technician"},
    {ModelSide::Allied, 1, 8, "Image35", "US - Army Pilot", "a13", 43, "seta dm_playermodel allied_pilot"},
    {ModelSide::Allied, 1, 9, "Image36", "US - 101st Airborne Private 2", "a14", 43,
     "seta dm_playermodel allied_101st_scout"},
    {ModelSide::Allied, 1, 10, "Image25", "RA - Crazy Boris", "a15", 43,
     "seta dm_playermodel allied_russian_crazy_boris"},
    {ModelSide::Allied, 2, 6, "Image28", "RA - Red Navy Seaman", "a16", 43,
     "seta dm_playermodel allied_russian_seaman"},
    {ModelSide::Allied, 2, 7, "Image27", "RA - Junior Lieutenant", "a17", 43,
     "seta dm_playermodel allied_russian_recon_scout"},
    {ModelSide::Allied, 2, 9, "Image26", "RA - Corporal", "a18", 43,
     "seta dm_playermodel allied_russian_corporal"},
    {ModelSide::Allied, 2, 10, "Image6", "RA - Black Sea Petty Officer", "a19", 43,
     "seta dm_playermodel allied_russian_recon_soldier"},
    {ModelSide::Axis, 1, 1, "Image2", "DE - German Scientist", "ger1", 44,
     "seta dm_playergermanmodel german_scientist"},
    {ModelSide::Axis, 1, 2, "Image4", "DE - Wehrmacht Soldier", "ger2", 44,
     "seta dm_playergermanmodel german_wehrmacht_soldier"},
    {ModelSide::Axis, 1, 3, "Image16", "DE - Wehrmacht Officer", "ger3", 44,
     "seta dm_playergermanmodel german_wehrmacht_officer"},
    {ModelSide::Axis, 1, 4, "Image13", "DE - Waffenschütze", "ger4", 44,
     "seta dm_playergermanmodel german_waffenss_shutze"},
    {ModelSide::Axis, 1, 5, "Image15", "DE - Afrika Private", "ger5", 44,
     "seta dm_playergermanmodel german_afrika_private"},
    {ModelSide::Axis, 2, 1, "Image24", "DE - Panzeroberschütze", "ger6", 44,
     "seta dm_playergermanmodel german_panzer_obershutze"},
    {ModelSide::Axis, 2, 2, "Image11", "DE - Stukageschwader", "ger7", 44,
     "seta dm_playergermanmodel german_stukageschwader"},
    {ModelSide::Axis, 2, 3, "Image12", "DE - Panzer Tank Commander", "ger8", 44,
     "seta dm_playergermanmodel german_panzer_tankcommander"},
    {ModelSide::Axis, 2, 4, "Image39", "DE - German Mechanic", "ger9", 44,
     "seta dm_playergermanmodel german_worker"},
    {ModelSide::Axis, 2, 5, "Image38", "DE - Elite Sentry", "ger10", 44,
     "seta dm_playergermanmodel german_elite_sentry"},
    {ModelSide::Axis, 1, 6, "Image32", "DE - Elite Officer", "ger11", 44,
     "seta dm_playergermanmodel german_elite_officer"},
    {ModelSide::Axis, 1, 7, "Image21", "DE - Panzer Grenadier", "ger12", 44,
     "seta dm_playergermanmodel german_panzer_grenadier"},
    {ModelSide::Axis, 1, 8, "Image14", "DE - Panzerschütze", "ger13", 44,
     "seta dm_playergermanmodel german_panzer_shutze"},
    {ModelSide::Axis, 1, 9, "Image41", "DE - 1st Panzer Regiment", "ger14", 44,
     "seta dm_playergermanmodel german_Panzer_Corporal"},
    {ModelSide::Axis, 1, 10, "Image40", "DE - Afrika Officer", "ger15", 44,
     "seta dm_playergermanmodel german_afrika_officer"},
    {ModelSide::Axis, 2, 6, "Image29", "DE - Artillery Commander", "ger16", 44,
     "seta dm_playergermanmodel german_ardennes_artillery_commander"},
    {ModelSide::Axis, 2, 7, "Image22", "DE - Normandy Colonel", "ger17", 44,
     "seta dm_playergermanmodel german_dday_colonel"},
    {ModelSide::Axis, 2, 8, "Image30", "DE - Winter Invantry 1", "ger18", 44,
     "seta dm_playergermanmodel german_winter_1"},
    {ModelSide::Axis, 2, 9, "Image23", "DE - Kradschützen", "ger19", 44,
     "seta dm_playergermanmodel german_kradshutzen"},
    // The second winter portrait writes a model of its own, not the first one's.
    {ModelSide::Axis, 2, 10, "Image31", "DE - Winter Invantry 2", "ger20", 44,
     "seta dm_playergermanmodel german_winter_2"},
};
static_assert(std::size(kPlayerModels) == 39);

// The grid place that holds a fixed picture instead of a portrait.
inline constexpr ModelSide kFixedPictureSide = ModelSide::Allied;
inline constexpr int kFixedPictureRow = 2;
inline constexpr int kFixedPictureColumn = 5;

// Writes the line of the row whose tag equals the side's tag (exact, with
// letter case), Allied first. An empty or unknown tag writes nothing.
void SavePlayerModels(CfgDocument& document, std::string_view alliedTag, std::string_view axisTag);

}  // namespace kornblitz
