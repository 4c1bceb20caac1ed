// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/key_catalogue.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace kornblitz {

// The symbols of the keys that show no caption, designed at `size` and drawn
// at the size and device pixel ratio they are shown at.
QIcon keyPicture(KeyPicture picture, const QSize& size);

// The floppy disk on the buttons beside the command and alias edits.
QIcon floppyDiskIcon();

// The body of the mouse, drawn behind its buttons.
QPixmap mousePicture(const QSize& size, qreal devicePixelRatio);

// The picture on the right of the voice dialogs.
QPixmap voiceDialogPicture(const QSize& size, qreal devicePixelRatio);

}  // namespace kornblitz
