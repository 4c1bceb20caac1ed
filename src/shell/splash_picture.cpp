/*
 * Loads the splash from the resources when the ratio is within 0.001 of a prerendered one, and
 * draws it when none matches or loading fails.
 */
#include "shell/splash_picture.h"

#include "shell/artwork.h"

#include <cmath>

namespace kornblitz {

QString prerenderedSplashFileName(qreal devicePixelRatio) {
    return QStringLiteral("splash@%1.png").arg(devicePixelRatio);
}

QPixmap splashPicture(qreal devicePixelRatio) {
    for (const qreal ratio : kPrerenderedSplashRatios) {
        if (std::abs(ratio - devicePixelRatio) > 0.001)
            continue;
        QPixmap picture;
        if (picture.load(QStringLiteral(":/splash/") + prerenderedSplashFileName(ratio), "PNG")) {
            picture.setDevicePixelRatio(ratio);
            return picture;
        }
    }
    return drawSplashPicture(devicePixelRatio);
}

}  // namespace kornblitz
