// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/switch_settings.h"

namespace kornblitz {

const SwitchGroup* FindSwitchGroupByStandard(std::string_view standardName) {
    for (const SwitchGroup& group : kSwitchGroups) {
        if (standardName == group.standardName)
            return &group;
    }
    return nullptr;
}

}  // namespace kornblitz
