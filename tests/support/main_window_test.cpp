// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/main_window_test.h"

#include <QLineEdit>
#include <QtTest>

namespace kornblitz::testing {

InstallationLayout testLayout(InstallationKind kind) {
    return kind == InstallationKind::OpenMoHAA ? InstallationLayout::openMoHAA(kOpenMohaaHome, kOpenMohaaData)
                                               : InstallationLayout::winePrefix();
}

std::string testRoot(InstallationKind kind) {
    return kind == InstallationKind::OpenMoHAA ? std::string(kOpenMohaaHome) : std::string("C:\\MOHAA");
}

const char* layoutRowName(InstallationKind kind) {
    return kind == InstallationKind::OpenMoHAA ? "OpenMoHAA home" : "Wine prefix";
}

void addLayoutColumn() { QTest::addColumn<InstallationKind>("kind"); }

void addLayoutRows() {
    // QTest needs the column declared before the first row is added.
    addLayoutColumn();
    for (InstallationKind kind : {InstallationKind::WinePrefix, InstallationKind::OpenMoHAA})
        QTest::newRow(layoutRowName(kind)) << kind;
}

void MainWindowTest::init() { openWindow(); }

void MainWindowTest::cleanup() { closeWindow(); }

void MainWindowTest::openWindow(InstallationKind kind, Shown shown, const Preparation& prepare) {
    // init() may already have opened a window, and replacing m_fakes under it would leave it
    // holding destroyed services.
    closeWindow();
    m_fakes = std::make_unique<FakeServices>(testLayout(kind));
    if (prepare)
        prepare(*m_fakes);
    m_window = std::make_unique<MainWindow>(m_fakes->services);
    showWindow(shown);
}

void MainWindowTest::openAllWindows(InstallationKind kind, Shown shown, const Preparation& prepare) {
    closeWindow();
    m_fakes = std::make_unique<FakeServices>(testLayout(kind));
    if (prepare)
        prepare(*m_fakes);
    m_windows = std::make_unique<AllWindows>(m_fakes->services);
    showWindow(shown);
}

void MainWindowTest::showWindow(Shown shown) {
    if (shown == Shown::No)
        return;
    MainWindow& window = mainWindow();
    window.show();
    if (shown == Shown::Exposed) {
        // A failed QVERIFY returns from this function only: the failure is recorded, but the
        // caller runs on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else if (shown == Shown::Active) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
}

// The windows go before the fakes they hold on to.
void MainWindowTest::closeWindow() {
    m_window.reset();
    m_windows.reset();
    m_standIns.reset();
    m_fakes.reset();
}

// One of the two must be open, since m_window is dereferenced unchecked; each opener closes first,
// so both are never set together.
MainWindow& MainWindowTest::mainWindow() const { return m_windows ? m_windows->main : *m_window; }

void MainWindowTest::findEdition(GameEdition edition) const {
    const std::string root = testRoot(m_fakes->layout.kind);
    mainWindow().session().setGameRoot(root);
    mainWindow().session().setModFolder(edition, m_fakes->layout.modFolder(root, edition));
}

QString MainWindowTest::describe(const QObject& object) {
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

QWidget* MainWindowTest::standInOwner() const {
    if (!m_standIns)
        m_standIns = std::make_unique<QWidget>();
    return m_standIns.get();
}

}  // namespace kornblitz::testing
