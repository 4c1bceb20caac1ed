// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/accessible_roles.h"

#include "shell/desktop/window_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace kornblitz {

namespace {

constexpr const char* kReadAsProperty = "kornblitzAccessibleAs";
constexpr const char* kSelectedProperty = "kornblitzAccessibleSelected";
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

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(kNotificationTextProperty).toString();
        return QAccessibleWidget::text(t);
    }
};

bool endsLine(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Qt's text interface of a text field or the preview, with lines as a
// screen reader moves by them: a line here runs to the start of the next,
// its line break included, which is what AT-SPI's line boundary means (Qt
// 6.4 ends it before the break, and Orca read the preview's lines as single
// characters). A field's format runs over all of its text (see attributes).
class LineText final : public QAccessibleTextInterface {
public:
    LineText(QAccessibleTextInterface* plain, bool oneFormat) : m_plain(plain), m_oneFormat(oneFormat) {}

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        m_plain->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return m_plain->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override {
        m_plain->addSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override { m_plain->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        m_plain->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return m_plain->cursorPosition(); }
    void setCursorPosition(int position) override { m_plain->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return plainBreaks(m_plain->text(startOffset, endOffset));
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return m_plain->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        int start = 0;
        int end = 0;
        line(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return QString();
        }
        return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return m_plain->textAfterOffset(offset, boundaryType, startOffset, endOffset);
        int start = 0;
        int end = 0;
        line(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return QString();
        }
        return textAtOffset(end, boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary)
            return m_plain->textAtOffset(offset, boundaryType, startOffset, endOffset);
        line(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    int characterCount() const override { return m_plain->characterCount(); }
    QRect characterRect(int offset) const override { return m_plain->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return m_plain->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        m_plain->scrollToSubstring(startIndex, endIndex);
    }
    // Qt 6.4 answers each character of a text field as a run of its own
    // that ends where it starts. Orca joins the runs to split the line by
    // language and so reads the field without its last character ("2500"
    // for 25000). A field has one format throughout: its run is all of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const QString attributes = m_plain->attributes(offset, startOffset, endOffset);
        const int count = characterCount();
        if (m_oneFormat && *startOffset >= *endOffset && offset >= 0 && offset < count) {
            *startOffset = 0;
            *endOffset = count;
        }
        return attributes;
    }

private:
    static QString plainBreaks(QString text) {
        for (QChar& c : text) {
            if (endsLine(c))
                c = QLatin1Char('\n');
        }
        return text;
    }

    // The line that holds `offset` (the caret's when -2, as AT-SPI asks).
    void line(int offset, int* start, int* end) const {
        const int count = characterCount();
        const QString all = m_plain->text(0, count);
        if (offset == -2)
            offset = cursorPosition();
        offset = std::clamp(offset, 0, count);
        int from = offset;
        // At a line's break the caret stands on that line.
        while (from > 0 && !endsLine(all[from - 1]))
            --from;
        int to = offset;
        while (to < count && !endsLine(all[to]))
            ++to;
        if (to < count)
            ++to;
        *start = from;
        *end = to;
    }

    QAccessibleTextInterface* m_plain;
    bool m_oneFormat;
};

// Qt's own interface for a control (a button's actions, a field's text, a
// scroll bar's value), with the corrections above. Qt makes that interface
// only through its cache, so it is made there for the same control and
// kept beside this one; this one lets it go when it goes itself.
class CorrectedAccessible final : public QAccessibleInterface {
public:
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
    void* interface_cast(QAccessible::InterfaceType type) override {
        void* plain = m_plain->interface_cast(type);
        if (type != QAccessible::TextInterface || !plain)
            return plain;
        // Asked when first needed: an interface made while its control is
        // still being built does not know yet what the control is.
        const bool field = qobject_cast<const QLineEdit*>(object()) != nullptr;
        if (!m_lineText && (field || qobject_cast<const QPlainTextEdit*>(object())))
            m_lineText = std::make_unique<LineText>(static_cast<QAccessibleTextInterface*>(plain), field);
        return m_lineText ? static_cast<QAccessibleTextInterface*>(m_lineText.get()) : plain;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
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
        if (!state.invisible && outOfWindowView(widget))
            state.offscreen = true;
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
    std::unique_ptr<LineText> m_lineText;
};

// The control whose plain interface is being made: the factory leaves it
// to Qt's own.
QObject*& plainOneMade() {
    static QObject* object = nullptr;
    return object;
}

QAccessibleInterface* accessibleAs(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || object == plainOneMade())
        return nullptr;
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
    QObject* outer = std::exchange(plainOneMade(), object);
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(object);
    plainOneMade() = outer;
    return plain ? new CorrectedAccessible(plain) : nullptr;
}

// An interface is made once per object and kept; one made already (naming
// a control makes one) is let go, so that the next is made as marked.
void mark(QWidget* widget, int as) {
    installAccessibleCorrections();
    widget->setProperty(kReadAsProperty, as);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Tab into a read-only field leaves the caret where it was instead of
// selecting all of it: a screen reader then reads the value once, not as
// selected and as unselected again on leaving.
class ReadOnlyFieldFocus final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (!field || !field->isReadOnly() ||
            (focus->reason() != Qt::TabFocusReason && focus->reason() != Qt::BacktabFocusReason))
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        return true;
    }
};

}  // namespace

// The factory installed last is asked first.
void installAccessibleCorrections() {
    QAccessible::removeFactory(accessibleAs);
    QAccessible::installFactory(accessibleAs);
    static QPointer<ReadOnlyFieldFocus> fieldFocus;
    if (!fieldFocus && QCoreApplication::instance()) {
        fieldFocus = new ReadOnlyFieldFocus(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fieldFocus);
    }
}

void readAsMainWindow(QWidget* window) { mark(window, kMainWindow); }

void keepFromScreenReaders(QWidget* control) { mark(control, kKeptFromScreenReaders); }

void readAsNotification(QWidget* widget) { mark(widget, kNotification); }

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
    if (!before.isValid() || before.toBool() == selected)
        return;
    QAccessible::State changed;
    changed.selected = true;
    // Qt's AT-SPI bridge passes a change of "selected" on from these.
    announceStateChange(choice, changed, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}

void announceStateChange(QWidget* control, QAccessible::State changed, QAccessible::Event follow) {
    QAccessibleStateChangeEvent stateChange(control, changed);
    QAccessible::updateAccessibility(&stateChange);
    QAccessibleEvent event(control, follow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kornblitz
