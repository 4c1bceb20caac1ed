// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/artwork.h"
#include "shell/start/application_flow.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QWidget>
#include <QtTest>

using namespace kornblitz;

namespace {

// The keys of the desktop entry's main group, as built for installation.
QMap<QString, QString> desktopEntry() {
    QFile file(QStringLiteral(KORNBLITZ_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool mainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            mainGroup = line == QLatin1String("[Desktop Entry]");
        else if (mainGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

}  // namespace

// The task bar groups the windows under the menu entry and shows its icon
// only when the names the windows carry match the desktop entry.
class TestDesktopIdentity : public QObject {
    Q_OBJECT

private slots:
    void windowsCarryTheDesktopEntrysNames();
    void iconHasEveryDesktopSize();
};

// What the windows carry when the event loop starts.
static void checkNamesAgainst(const QMap<QString, QString>& entry) {
    // Wayland's app id, and the file the desktop looks up by it.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(QStringLiteral(KORNBLITZ_DESKTOP_ENTRY)).fileName());
    QCOMPARE(entry.value(QStringLiteral("Icon")), QGuiApplication::desktopFileName());
    // Under X11 the class of WM_CLASS, which Qt takes from the application name.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    const QImage icon = applicationIcon().pixmap(32).toImage();
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!QString::fromLatin1(window->metaObject()->className()).startsWith(QLatin1String("kornblitz::")))
            continue;
        ++windows;
        QCOMPARE(window->windowIcon().pixmap(32).toImage(), icon);
    }
    QVERIFY(windows > 0);
}

void TestDesktopIdentity::windowsCarryTheDesktopEntrysNames() {
    const QMap<QString, QString> entry = desktopEntry();
    QVERIFY2(!entry.isEmpty(), KORNBLITZ_DESKTOP_ENTRY);
    testing::FakeServices fakes;
    bool loopRan = false;
    runKornblitz(
        fakes.services,
        [&] {
            loopRan = true;
            checkNamesAgainst(entry);
            return 0;
        },
        [] {});
    QVERIFY(loopRan);
}

void TestDesktopIdentity::iconHasEveryDesktopSize() {
    const QIcon icon = applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage picture = icon.pixmap(side).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        // The plate is opaque in the middle (the bolt); its rounded corners are not.
        QCOMPARE(qAlpha(picture.pixel(side / 2, side / 2)), 255);
        QVERIFY(qAlpha(picture.pixel(0, 0)) < 128);
    }
}

KORNBLITZ_WINDOW_TEST(TestDesktopIdentity);

#include "tst_desktop_identity.moc"
