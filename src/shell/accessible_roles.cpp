// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessible_roles.h"

#include "shell/window_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace kornblitz {

namespace {

// The marks are kept as dynamic properties on the widget itself, because the factory is handed
// nothing but the object and must find them there.
constexpr const char* kReadAsProperty = "kornblitzAccessibleAs";
constexpr const char* kSelectedProperty = "kornblitzAccessibleSelected";
// The marks start at 1 because toInt() on an unset property gives 0, which must mean an unmarked
// widget.
constexpr int kMainWindow = 1;
constexpr int kKeptFromScreenReaders = 2;
constexpr int kNotification = 3;
constexpr const char* kNotificationTextProperty = "kornblitzNotificationText";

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

// The name is read from the property at each query, so a text set after this interface was made is
// still the one reported.
class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(kNotificationTextProperty).toString();
        return QAccessibleWidget::text(t);
    }
};

// Qt's own interface for a control (a button's actions, a field's text, a
// scroll bar's value), with the corrections above. Qt makes that interface
// only through its cache, so it is made there for the same control and
// kept beside this one; this one lets it go when it goes itself.
class CorrectedAccessible final : public QAccessibleInterface {
public:
    // The id is taken while the plain interface is at hand, since the destructor needs it to
    // remove that interface from Qt's cache. Deleting the pointer directly would leave a dangling
    // cache entry.
    explicit CorrectedAccessible(QAccessibleInterface* plain)
        : m_plain(plain), m_plainId(QAccessible::uniqueId(plain)) {}
    ~CorrectedAccessible() override { QAccessible::deleteAccessibleInterface(m_plainId); }

    bool isValid() const override { return m_plain->isValid(); }
    QObject* object() const override { return m_plain->object(); }
    QWindow* window() const override { return m_plain->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return m_plain->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_plain->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_plain->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_plain->parent(); }
    QAccessibleInterface* child(int index) const override { return m_plain->child(index); }
    int childCount() const override { return m_plain->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return m_plain->indexOfChild(child);
    }
    void setText(QAccessible::Text t, const QString& text) override { m_plain->setText(t, text); }
    QRect rect() const override { return m_plain->rect(); }
    QAccessible::Role role() const override { return m_plain->role(); }
    QColor foregroundColor() const override { return m_plain->foregroundColor(); }
    QColor backgroundColor() const override { return m_plain->backgroundColor(); }
    // Action, text and value interfaces come from the plain object, so a button can still be
    // pressed and a field read through this wrapper.
    void* interface_cast(QAccessible::InterfaceType type) override { return m_plain->interface_cast(type); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // A label with neither text nor an accessible name, such as one showing just a
            // picture, reports an empty name. Everything else gets Qt's answer.
            const auto* label = qobject_cast<const QLabel*>(object());
            if (label && label->accessibleName().isEmpty() && label->text().isEmpty())
                return QString();
        }
        return m_plain->text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = m_plain->state();
        const auto* widget = qobject_cast<const QWidget*>(object());
        if (!widget)
            return state;
        // A control that is already invisible is not marked offscreen as well.
        if (!state.invisible && outOfWindowView(widget))
            state.offscreen = true;
        // An invalid variant means that setAccessibleSelected was not called for this widget, and
        // Qt's own flags stand. A stored false is valid: the widget then reads as selectable but
        // not selected.
        const QVariant selected = widget->property(kSelectedProperty);
        if (selected.isValid()) {
            state.selectable = true;
            state.selected = selected.toBool();
        }
        return state;
    }

private:
    QAccessibleInterface* m_plain;
    QAccessible::Id m_plainId;
};

// The control whose plain interface is being made: the factory leaves it
// to Qt's own.
QObject*& plainOneMade() {
    // Null except while accessibleAs is asking Qt for a plain interface.
    static QObject* object = nullptr;
    return object;
}

// Returning null passes the object on to the next factory and in the end to Qt's own, so it means
// "no correction here", not a failure.
QAccessibleInterface* accessibleAs(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || object == plainOneMade())
        return nullptr;
    // Marks are looked at before the isWindow() test below; the other way round, a main window
    // would be passed to Qt before its mark was seen.
    switch (widget->property(kReadAsProperty).toInt()) {
        case kMainWindow:
            return new QAccessibleWidget(widget, QAccessible::Window);
        case kKeptFromScreenReaders:
            return new UnofferedAccessible(widget);
        case kNotification:
            return new NotificationAccessible(widget);
        default:
            break;
    }
    if (widget->isWindow())
        return nullptr;
    // The query below comes back into this factory for the same object. With the object noted
    // here, that inner call returns null and Qt builds its own interface; without it the calls
    // would recurse without end. The previous value is put back afterwards, so that a query nested
    // inside another one leaves the outer guard intact.
    QObject* outer = std::exchange(plainOneMade(), object);
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(object);
    plainOneMade() = outer;
    return plain ? new CorrectedAccessible(plain) : nullptr;
}

// An interface is made once per object and kept; one made already (naming
// a control makes one) is let go, so that the next is made as marked.
void mark(QWidget* widget, int as) {
    installAccessibleCorrections();
    // The property is set before the old interface is dropped, so whichever interface is made next
    // already sees the mark. The query may itself make one; that one is dropped too.
    widget->setProperty(kReadAsProperty, as);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

// The factory installed last is asked first.
void installAccessibleCorrections() {
    // Removing the factory first keeps a single entry however often this is called, and moves it
    // behind factories installed since, which puts it first in the asking order again.
    QAccessible::removeFactory(accessibleAs);
    QAccessible::installFactory(accessibleAs);
}

void readAsMainWindow(QWidget* window) { mark(window, kMainWindow); }

void keepFromScreenReaders(QWidget* control) { mark(control, kKeptFromScreenReaders); }

void readAsNotification(QWidget* widget) { mark(widget, kNotification); }

// This stores the text and sends no event; a caller that wants it announced has to do that
// separately.
void setNotificationText(QWidget* notification, const QString& text) {
    notification->setProperty(kNotificationTextProperty, text);
}

QString notificationText(const QWidget* notification) {
    return notification->property(kNotificationTextProperty).toString();
}

void setAccessibleSelected(QWidget* choice, bool selected) {
    installAccessibleCorrections();
    const QVariant before = choice->property(kSelectedProperty);
    choice->setProperty(kSelectedProperty, selected);
    // The first call sets the starting state silently, and later calls report real changes alone.
    // For example, true, false, false sends nothing, then SelectionRemove, then nothing.
    if (!before.isValid() || before.toBool() == selected)
        return;
    QAccessible::State changed;
    // The flags name what changed, not its new value, so `selected` is true here for a deselection
    // too. Listeners read the new value from state(), which is why the property is stored before
    // the events go out.
    changed.selected = true;
    // Qt's AT-SPI bridge passes a change of "selected" on from these.
    announceStateChange(choice, changed, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}

// Sends two events in a row, the state change and then `follow`. Both live on the stack, as
// updateAccessibility does not take ownership.
void announceStateChange(QWidget* control, QAccessible::State changed, QAccessible::Event follow) {
    QAccessibleStateChangeEvent stateChange(control, changed);
    QAccessible::updateAccessibility(&stateChange);
    QAccessibleEvent event(control, follow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kornblitz
