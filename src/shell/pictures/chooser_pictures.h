// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace kornblitz {

struct PlayerModel;

// Pictures of the model chooser, the backup chooser and the add-on prompt,
// all drawn here rather than loaded, at the device pixel ratio asked for.

// 55 x 103: nation badge, a figure in the model's uniform and headgear, and
// the model's name, so that no two portraits look alike.
QPixmap portraitPicture(const PlayerModel& model, qreal devicePixelRatio);

// 57 x 105: the emblem that fills the one empty place of the Allied grid.
QPixmap emblemPicture(qreal devicePixelRatio);

// 105 x 105: a skull over crossed bones, the add-on prompt's warning.
QPixmap skullWarningPicture(qreal devicePixelRatio);

// Button glyphs, designed at 16 x 16.
QIcon okGlyph();
QIcon saveGlyph();

}  // namespace kornblitz
