// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/default_binds.h"

#include "binds/bind_line.h"
#include "binds/bind_slots.h"
#include "document/cfg_document.h"

namespace kornblitz {

// Holds the usual key layout and writes it over the matching lines of the bind section. The line
// numbers are stored beside the key texts and checked against the slot table while compiling, so
// writing needs no lookup. Two keys may share a command, as LCTRL and MOUSE3 do with "+movedown".
constexpr std::array<DefaultBind, 37> kDefaultBindSet = {{
    {8, "bind TAB", "+scores"},
    {9, "bind SPACE", "+moveup"},
    {55, "bind PAUSE", "pause"},
    {49, "bind w", "+forward"},
    {45, "bind s", "+back"},
    {27, "bind a", "+moveleft"},
    {30, "bind d", "+moveright"},
    {31, "bind e", "+use"},
    {63, "bind LCTRL", "+movedown"},
    {29, "bind c", "+leanright"},
    {52, "bind z", "+leanleft"},
    {44, "bind r", "reload"},
    {43, "bind q", "holster"},
    {34, "bind h", "weapdrop"},
    {47, "bind u", "pushmenu_teamselect"},
    {42, "bind p", "pushmenu_weaponselect"},
    {46, "bind t", "sayteam"},
    {51, "bind y", "say"},
    {48, "bind v", "instamsg_main"},
    {93, "bind MOUSE1", "+attackprimary"},
    {94, "bind MOUSE2", "+attacksecondary"},
    {95, "bind MOUSE3", "+movedown"},
    {96, "bind MWHEELUP", "weapnext"},
    {97, "bind MWHEELDOWN", "weapprev"},
    {17, "bind 1", "useweaponclass pistol"},
    {18, "bind 2", "useweaponclass rifle"},
    {19, "bind 3", "useweaponclass smg"},
    {20, "bind 4", "useweaponclass mg"},
    {21, "bind 5", "useweaponclass grenade"},
    {22, "bind 6", "useweaponclass heavy"},
    {74, "bind F1", "vote y"},
    {75, "bind F2", "vote n"},
    {76, "bind F3", "pushmenu Controls"},
    {77, "bind F4", "pushmenu_sp LoadSave"},
    {78, "bind F5", "savegame quick"},
    {79, "bind F6", "messagemode"},
    {82, "bind F9", "loadgame quick"},
}};

namespace {

constexpr bool everyLineIsTheSlotOfItsKey() {
    for (const DefaultBind& bind : kDefaultBindSet) {
        // An empty optional is unequal to any number, so a key text missing from the slot table
        // fails here just like a wrong line. "bind PAUSE" gives 55 and passes.
        if (findBindSlot(bind.keyText) != bind.line)
            return false;
    }
    return true;
}
static_assert(everyLineIsTheSlotOfItsKey());

}  // namespace

void writeDefaultBinds(CfgDocument& document) {
    for (const DefaultBind& bind : kDefaultBindSet)
        document.setSlot(CfgSection::BindSection, bind.line, composeBindLine(bind.keyText, bind.command));
}

}  // namespace kornblitz
