// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"
#include "shell/main_window/main_window.h"
#include "support/all_windows.h"
#include "support/fake_services.h"

#include <QAbstractButton>
#include <QMetaType>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace kornblitz::testing {

// The OpenMoHAA home and the program's data folder of the tests' OpenMoHAA layout.
inline constexpr char kOpenMohaaHome[] = "/home/spieler/.openmohaa";
inline constexpr char kOpenMohaaData[] = "/home/spieler/.local/share/Kornblitz";

// The layout of each kind of installation the tests play through, and the
// game's root folder in it.
InstallationLayout testLayout(InstallationKind kind);
std::string testRoot(InstallationKind kind);
// A data row's name for it: "Wine prefix", "OpenMoHAA home".
const char* layoutRowName(InstallationKind kind);
// The column "kind" of a data-driven test, and a row for each kind.
void addLayoutColumn();
void addLayoutRows();

namespace detail {

// What stands in for a control that was not found: the type itself, or a
// concrete one for an abstract type.
template <class Control>
struct StandIn {
    using Type = Control;
};
template <>
struct StandIn<QAbstractButton> {
    using Type = QPushButton;
};

}  // namespace detail

// The main window on fresh fakes, for a Wine prefix unless told otherwise.
// The private slots init() and cleanup() open and close it around each test
// function; a test class that needs more declares its own and calls
// openWindow() and closeWindow().
class MainWindowTest : public QObject {
    Q_OBJECT

public:
    enum class Shown {
        No,       // built only
        Shown,    // shown, not waited for: events go straight to the controls
        Exposed,  // shown and painted on the screen
        Active,   // shown and holding the keyboard
    };

protected:
    // What the fakes hold before the windows are built on them.
    using Preparation = std::function<void(FakeServices&)>;
    // Fakes and a main window for `kind`.
    void openWindow(InstallationKind kind = InstallationKind::WinePrefix, Shown shown = Shown::Exposed,
                    const Preparation& prepare = {});
    // Fakes and the seven windows wired as the program wires them, for `kind`.
    void openAllWindows(InstallationKind kind = InstallationKind::WinePrefix, Shown shown = Shown::No,
                        const Preparation& prepare = {});
    void showWindow(Shown shown);
    void closeWindow();

    MainWindow& mainWindow() const;
    // The game as the finder leaves it: at testRoot() of the window's kind,
    // with `edition` available.
    void findEdition(GameEdition edition) const;

    // The control named `name` in the main window. One that is missing fails
    // the test with its name; a detached stand-in of its type is returned, so
    // that the test reaches its next check instead of a null pointer.
    template <class Control = QWidget>
    Control* control(const QString& name, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) const {
        return controlIn<Control>(mainWindow(), name, file, line);
    }
    // The same below `within`: a dialog, a companion window, a panel.
    template <class Control = QWidget>
    Control* controlIn(const QObject& within, const QString& name, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE()) const {
        if (auto* found = within.findChild<Control*>(name))
            return found;
        return missing<Control>(
            QStringLiteral("no %1 named \"%2\" in %3")
                .arg(QLatin1String(Control::staticMetaObject.className()), name, describe(within)),
            file, line);
    }
    // Whether there is one: for the controls that only some layouts have.
    bool hasControl(const QString& name) const { return mainWindow().findChild<QObject*>(name) != nullptr; }
    // Fails the test with `message` and hands back the stand-in: for
    // look-ups of other kinds (by caption, by title).
    template <class Control>
    Control* missing(const QString& message, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) const {
        QTest::qFail(message.toUtf8().constData(), file, line);
        auto* standIn = new typename detail::StandIn<Control>::Type;
        standIn->setParent(standInOwner());
        return standIn;
    }

    std::unique_ptr<FakeServices> m_fakes;
    // The main window alone, or all windows (m_windows->main).
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AllWindows> m_windows;

private slots:
    void init();
    void cleanup();

private:
    static QString describe(const QObject& object);
    QWidget* standInOwner() const;

    mutable std::unique_ptr<QWidget> m_standIns;
};

}  // namespace kornblitz::testing

Q_DECLARE_METATYPE(kornblitz::InstallationKind)
