// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_test_main.h"

#include "shell/desktop/desktop.h"

#include <QApplication>
#include <QByteArray>
#include <QtTest>

namespace kornblitz::testing {

std::vector<WindowTestFactory>& windowTests() {
    static std::vector<WindowTestFactory> tests;
    return tests;
}

namespace {

// The windows are laid out for a desktop screen, larger than the offscreen
// platform's own 800 x 800: a plain "offscreen" runs on such a screen. Runs
// that name their own screens (the small-screen runs) keep them.
void chooseDesktopScreen(int argc, char** argv) {
    static QByteArray desktop = "offscreen:configfile=" KORNBLITZ_TEST_SCREENS "/desktop-1920x1200.json";
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 && qstrcmp(argv[i + 1], "offscreen") == 0)
            argv[i + 1] = desktop.data();
    }
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", desktop);
}

}  // namespace

}  // namespace kornblitz::testing

int main(int argc, char** argv) {
    kornblitz::testing::chooseDesktopScreen(argc, argv);
    QApplication app(argc, argv);
    kornblitz::applyDesktopConventions(app);
    int failures = 0;
    // KORNBLITZ_WINDOW_TEST=TestClass runs that class alone, for work on one.
    const QByteArray only = qgetenv("KORNBLITZ_WINDOW_TEST");
    for (const auto& factory : kornblitz::testing::windowTests()) {
        const std::unique_ptr<QObject> test = factory();
        if (!only.isEmpty() && only != test->metaObject()->className())
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
