// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <functional>

class QLabel;

namespace kornblitz {

// The program's pictures are drawn in code at the screen's device pixel
// ratio, so that they stay sharp on scaled screens (125 %, 150 %, 200 %).

// A pixmap of `size` logical pixels with `devicePixelRatio` device pixels to
// each, cleared to `fill`. A painter on it works in logical pixels.
QPixmap sharpPixmap(QSize size, qreal devicePixelRatio, const QColor& fill = Qt::transparent);

// An icon drawn at the logical size and the pixel ratio it is shown at, each
// combination once. Disabled, it is drawn faded.
QIcon drawnIcon(std::function<QPixmap(QSize size, qreal devicePixelRatio)> draw);

// Sets a label's picture when the label is first shown, drawn at the label's
// pixel ratio, and again when its window moves to a screen of another ratio.
// A picture not needed at once so also stays out of the start-up time.
void drawWhenShown(QLabel* label, std::function<QPixmap(qreal devicePixelRatio)> draw);

}  // namespace kornblitz
