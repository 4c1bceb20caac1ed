#pragma once

#include "files/game_edition.h"

#include <QIcon>
#include <QPixmap>

#include <functional>

class QLabel;

namespace kornblitz {

// The program's own pictures, drawn in code at the sizes the windows use.
// Icons are drawn at the size asked for when first asked for; a picture that
// is not needed at once can wait for its label to be shown (drawWhenShown),
// which keeps the drawing out of the start-up time.

// The splash, 497 x 211, drawn at `devicePixelRatio`. The program shows it
// pre-rendered (splash_picture.h); the build renders it with this function.
QPixmap drawSplashPicture(qreal devicePixelRatio);
QPixmap logoPicture();    // 297 x 81
QPixmap finderBanner(QSize size);
QPixmap editionEmblem(GameEdition edition, int size);

// The twelve map slides of the main window, 0 to 11, 273 x 161.
inline constexpr int kMapSlideCount = 12;
QPixmap mapSlidePicture(int slide);

enum class Glyph { Keyboard, Models, Exit, Back, Download, Home };
QIcon glyphIcon(Glyph glyph);

// Window and notification-area icon: the desktop entry's icon.
QIcon applicationIcon();

void drawWhenShown(QLabel* label, std::function<QPixmap()> draw);

}  // namespace kornblitz
