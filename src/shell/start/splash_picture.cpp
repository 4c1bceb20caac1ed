// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/splash_picture.h"

#include "shell/desktop/language.h"
#include "shell/pictures/artwork.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cmath>

namespace kornblitz {

QString prerenderedSplashFileName(qreal devicePixelRatio) {
    return QStringLiteral("splash@%1.png").arg(devicePixelRatio);
}

QString prerenderedSplashPath(qreal devicePixelRatio) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KORNBLITZ_DATA_DIR "/") +
           prerenderedSplashFileName(devicePixelRatio);
}

QPixmap splashPicture(qreal devicePixelRatio) {
    // The pictures made at build time carry the German caption.
    for (const qreal ratio : kPrerenderedSplashRatios) {
        if (installedLanguage() != Language::German)
            break;
        if (std::abs(ratio - devicePixelRatio) > 0.001)
            continue;
        // Read as PNG and nothing else: left to guess, the reader would load
        // every image format plugin first.
        QImageReader reader(prerenderedSplashPath(ratio), "png");
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(ratio);
            return QPixmap::fromImage(std::move(picture));
        }
    }
    return drawSplashPicture(devicePixelRatio);
}

}  // namespace kornblitz
