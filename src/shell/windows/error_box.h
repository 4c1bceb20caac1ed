// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace kornblitz {

class Dialogs;

// The error box text for an exception's message: a full stop is added when
// the message is not empty and its last character comes after "." in the code
// table (a letter, a digit, "?"), not after ".", "!" or a quote. A path of
// more than 201 characters in "Cannot create file …"/"Cannot open file …"
// (any other message of that length as a whole) is shortened to its first
// and last 100 characters around "…", so that the box stays readable.
QString errorBoxText(const QString& message);

class FileError;

// The error box of a file that could not be written or read, in the
// player's language: what failed, the file on this computer (and its
// Windows path in a Wine prefix), the system's reason and what to do.
QString fileErrorText(const FileError& error);

// Runs a handler; an exception that escapes it is shown in the error box and
// the program goes on where it was.
void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// Runs `handler` guarded, over `window`, whenever `button` is clicked.
void guardedConnect(QAbstractButton* button, QWidget* window, Dialogs& dialogs,
                    std::function<void()> handler);

// A slot for connect() that runs `handler` of `window` guarded.
template <class Window>
auto guarded(Window* window, void (Window::*handler)(), Dialogs& dialogs) {
    return [window, handler, &dialogs] { runGuarded(dialogs, window, [=] { (window->*handler)(); }); };
}

}  // namespace kornblitz
