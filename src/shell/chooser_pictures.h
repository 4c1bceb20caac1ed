#pragma once

#include <QPixmap>

namespace kornblitz {

struct PlayerModel;

// Pictures of the model chooser, the backup chooser and the add-on prompt,
// all drawn here rather than loaded.

// 55 x 103: nation badge, a figure in the model's uniform and headgear, and
// the model's name, so that no two portraits look alike.
QPixmap portraitPicture(const PlayerModel& model);

// 57 x 105: the emblem that fills the one empty place of the Allied grid.
QPixmap emblemPicture();

// 105 x 105: a skull over crossed bones, the add-on prompt's warning.
QPixmap skullWarningPicture();

// 16 x 16 button glyphs.
QPixmap okGlyph();
QPixmap saveGlyph();

}  // namespace kornblitz
