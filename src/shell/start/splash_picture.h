// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace kornblitz {

// The splash picture is rendered when the program is built (by
// tools/render_splash, with drawSplashPicture) at these device pixel ratios
// and installed as PNG files with the program, so that showing the splash
// needs neither fonts nor drawing.
inline constexpr qreal kPrerenderedSplashRatios[] = {1.0, 1.25, 1.5, 2.0};

// "splash@1.png", "splash@1.25.png", ...
QString prerenderedSplashFileName(qreal devicePixelRatio);

// Where the program finds the pre-rendered picture for `devicePixelRatio`:
// share/kornblitz/ beside the program's bin/ (the build tree alike).
QString prerenderedSplashPath(qreal devicePixelRatio);

// The splash picture for a screen of `devicePixelRatio`: the pre-rendered one
// where there is one, else drawn now.
QPixmap splashPicture(qreal devicePixelRatio);

}  // namespace kornblitz
