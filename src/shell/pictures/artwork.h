// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "shell/pictures/sharp_picture.h"

#include <QIcon>
#include <QPixmap>

namespace kornblitz {

// The program's own pictures, drawn in code at the sizes the windows use and
// at the device pixel ratio asked for (sharp_picture.h). Icons are drawn at
// the size and ratio asked for when first asked for; a picture that is not
// needed at once can wait for its label to be shown (drawWhenShown), which
// keeps the drawing out of the start-up time.

// The splash, 497 x 211, drawn at `devicePixelRatio`. The program shows it
// pre-rendered (splash_picture.h); the build renders it with this function.
QPixmap drawSplashPicture(qreal devicePixelRatio);
// 297 x 81, naming the config the installation's saves write.
QPixmap logoPicture(qreal devicePixelRatio, const QString& configName = QStringLiteral("unnamedsoldier.cfg"));
QPixmap finderBanner(QSize size, qreal devicePixelRatio);
QPixmap editionEmblem(GameEdition edition, int size, qreal devicePixelRatio);

// The twelve map slides of the main window, 0 to 11, 273 x 161.
inline constexpr int kMapSlideCount = 12;
QPixmap mapSlidePicture(int slide, qreal devicePixelRatio);

enum class Glyph { Keyboard, Models, Exit, Back, Download, Home };
QIcon glyphIcon(Glyph glyph);

// Window and notification-area icon: the desktop entry's icon.
QIcon applicationIcon();

}  // namespace kornblitz
