// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/action_catalogue.h"
#include "binds/alias_edits.h"
#include "binds/key_catalogue.h"
#include "files/addon_pack.h"
#include "files/game_edition.h"

#include <QString>

#include <cstddef>
#include <string_view>

class QObject;

namespace kornblitz {

// The object names the windows give the controls they make from the core's
// tables. Code and tests find the controls by them; the tables themselves
// know nothing of controls. (The settings' names: settings_places.h.)

// "key" and the key's name: keyF7, keyNumPadEnter; a mouse button by its
// name alone: mouseButtonLeft.
QString keyControlName(const KeyRow& key);
// The key a control of the keyboard picture stands for, or nullptr.
const KeyRow* keyOfControl(const QObject* control);

// A button that chooses `command`, named from the command itself: "say *37"
// gives voiceMessage37Button, "toggle cl_run" toggleClRunButton, "+forward"
// forwardButton.
QString commandControlName(std::string_view command);

// The own commands' edit and its button, by row: sorryCommandEdit and
// sorryCommandButton, freeCommand1Edit and freeCommand1Button.
QString customCommandEditName(const CustomCommandRow& row);
QString customCommandButtonName(const CustomCommandRow& row);

// By the alias line they write: aliasLine3Edit, aliasLine3Button.
QString aliasEditName(const AliasEditRow& row);
QString aliasButtonName(const AliasEditRow& row);

// kar98AddonButton, bloodPackAddonButton, …
QString addonButtonName(const AddonPack& pack);

// The backup chooser's item of an edition: alliedAssaultBackupButton, …
QString backupChoiceName(GameEdition edition);

}  // namespace kornblitz
