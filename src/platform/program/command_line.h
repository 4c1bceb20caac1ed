// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

namespace kornblitz {

// What the program was asked to do on its command line.
struct CommandLine {
    enum class Action {
        Run,           // the windows, on `prefix` when given
        ListPrefixes,  // print the prefixes that hold the game, no window
        Exit,          // print `output` / `error`, end with `exitCode`
    };
    Action action = Action::Run;
    QString prefix;         // --prefix as an absolute path; empty when not given
    QString openMohaaHome;  // --openmohaa as an absolute path; empty when not given
    int exitCode = 0;
    QString output;  // for standard output
    QString error;   // for standard error
};

// Exit code of a command line that cannot be understood, as usual for tools.
inline constexpr int kUsageExitCode = 2;

// Parses the program's arguments (the first names the program). Help, version
// and mistakes come back as text: nothing here needs a display.
CommandLine parseCommandLine(const QStringList& arguments);

// The prefix named by hand: --prefix, else a non-empty WINEPREFIX (without
// a trailing "/"); empty when neither names one and the program searches.
QString explicitPrefix(const CommandLine& commandLine);

// "kornblitz <version>"
QString versionText();

// Whether the windows have somewhere to appear: DISPLAY or WAYLAND_DISPLAY
// is set, or "-platform" or QT_QPA_PLATFORM names a platform of Qt's that
// needs neither (offscreen, vnc, …). Asked before the first window, because
// Qt would end the program with an English message and a core dump.
bool windowSystemReachable(const QStringList& arguments, const QProcessEnvironment& environment);

// The one line on standard error when it is not.
QString noWindowSystemMessage();

// The one line on standard error when the window system named could not be
// reached after all: no server at DISPLAY, a Wayland session without Qt's
// Wayland plugin, a platform plugin that failed to start.
QString windowSystemFailedMessage(const QProcessEnvironment& environment);

// Held while the application object connects to the window system. Qt ends
// the program there with English lines and an abort (exit code 134) when no
// platform plugin starts; under the guard that becomes the one line
// `failure` (windowSystemFailedMessage, made while a translator is there) and
// exit code 1. Qt's other messages of that time
// are held back and passed on once the start has succeeded.
class WindowSystemStartGuard final {
public:
    explicit WindowSystemStartGuard(const QString& failure);
    ~WindowSystemStartGuard();

    WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
    WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};

}  // namespace kornblitz
