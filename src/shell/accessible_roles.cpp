// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kornblitz {

namespace {

constexpr const char* kReadAsProperty = "kornblitzAccessibleAs";
constexpr int kMainWindow = 1;
constexpr int kKeptFromScreenReaders = 2;

class UnofferedAccessible final : public QAccessibleWidget {
public:
    explicit UnofferedAccessible(QWidget* control) : QAccessibleWidget(control, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* accessibleAs(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    switch (widget->property(kReadAsProperty).toInt()) {
    case kMainWindow:
        return new QAccessibleWidget(widget, QAccessible::Window);
    case kKeptFromScreenReaders:
        return new UnofferedAccessible(widget);
    default:
        return nullptr;
    }
}

// An interface is made once per object and kept; one made already (naming
// a control makes one) is let go, so that the next is made as marked.
void mark(QWidget* widget, int as) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAs);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kReadAsProperty, as);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void readAsMainWindow(QWidget* window) { mark(window, kMainWindow); }

void keepFromScreenReaders(QWidget* control) { mark(control, kKeptFromScreenReaders); }

}  // namespace kornblitz
