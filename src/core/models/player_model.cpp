// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"

namespace kornblitz {

// Goes through the whole table without stopping at a match, comparing each row only with its own
// side's tag, so one call can set both sides' slots.
void savePlayerModels(CfgDocument& document, std::string_view alliedTag, std::string_view axisTag) {
    for (const PlayerModel& model : kPlayerModels) {
        const std::string_view chosen = model.side == ModelSide::Allied ? alliedTag : axisTag;
        if (chosen == model.tag)
            document.setSlot(CfgSection::CvarSection, model.slot, model.line);
    }
}

}  // namespace kornblitz
