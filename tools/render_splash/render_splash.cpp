// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: renders the splash picture with the program's own drawing code
// at every pre-rendered device pixel ratio, as PNG files into the folder given
// as the only argument. Runs on the offscreen platform, no display needed.
#include "shell/pictures/artwork.h"
#include "shell/start/splash_picture.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const qreal ratio : kornblitz::kPrerenderedSplashRatios) {
        const QString path = folder.filePath(kornblitz::prerenderedSplashFileName(ratio));
        if (!kornblitz::drawSplashPicture(ratio).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
