#include "support/window_test_main.h"

#include "shell/desktop.h"

#include <QApplication>
#include <QtTest>

namespace kornblitz::testing {

std::vector<WindowTestFactory>& windowTests() {
    static std::vector<WindowTestFactory> tests;
    return tests;
}

}  // namespace kornblitz::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kornblitz::applyDesktopConventions(app);
    int failures = 0;
    for (const auto& factory : kornblitz::testing::windowTests()) {
        const std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
