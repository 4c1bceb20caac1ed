// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kornblitz::testing {

// Runs `action` each time `window` is shown, from the event loop that shows
// it: the way to act inside a modal window's own loop.
class ShowScript final : public QObject {
public:
    ShowScript(QWidget* window, std::function<void()> action) : m_action(std::move(action)) {
        window->installEventFilter(this);
    }

    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, m_action);
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Fires a timer once through its real connections, without waiting for it.
inline bool fireTimer(QTimer* timer) { return timer && QMetaObject::invokeMethod(timer, "timeout"); }

}  // namespace kornblitz::testing
