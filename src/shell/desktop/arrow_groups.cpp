// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/arrow_groups.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <cstdlib>
#include <optional>

namespace kornblitz {

namespace {

// Reduces a set of sibling widgets to one stop of the Tab chain and lets the arrow keys move the
// focus among them. The group filters its members' events: a FocusIn makes that member the tab
// stop, and an arrow key picks the nearest member by geometry and focuses it, which comes back as
// another FocusIn. Each member's original focus policy is kept in a property, because the live
// policy changes with the tab stop.
constexpr const char* kOwnPolicyProperty = "kornblitzOwnFocusPolicy";
// Members whose centres lie this close along a move are one row or column.
constexpr int kSameLine = 6;

class ArrowGroup final : public QObject {
public:
    ArrowGroup(const QList<QWidget*>& members, QObject* parent) : QObject(parent) {
        for (QWidget* member : members) {
            m_members.append(member);
            // Stored before makeTabStop runs, which works from this property and overwrites the
            // live policy.
            member->setProperty(kOwnPolicyProperty, static_cast<int>(member->focusPolicy()));
            member->installEventFilter(this);
        }
        makeTabStop(members.first());
    }

    QWidget* tabStop() const { return m_tabStop; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* member = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            makeTabStop(member);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrow keys of the numeric keypad carry KeypadModifier, so that flag alone does not
            // count as a modifier.
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            std::optional<QPoint> direction;
            switch (key->key()) {
                case Qt::Key_Left:
                    direction = QPoint(-1, 0);
                    break;
                case Qt::Key_Right:
                    direction = QPoint(1, 0);
                    break;
                case Qt::Key_Up:
                    direction = QPoint(0, -1);
                    break;
                case Qt::Key_Down:
                    direction = QPoint(0, 1);
                    break;
                default:
                    return false;
            }
            if (QWidget* next = nearest(member, *direction))
                next->setFocus(Qt::OtherFocusReason);
            // The key is consumed even when no member lies that way, so the button's own arrow
            // handling never moves the focus out of the group.
            return true;
        }
        return false;
    }

private:
    static Qt::FocusPolicy ownPolicy(const QWidget* member) {
        return static_cast<Qt::FocusPolicy>(member->property(kOwnPolicyProperty).toInt());
    }

    void makeTabStop(QWidget* member) {
        for (const QPointer<QWidget>& other : m_members) {
            if (!other)
                continue;
            const Qt::FocusPolicy own = ownPolicy(other);
            // Only the Tab bit is cleared: StrongFocus (11) becomes 10, which still takes a click.
            // Starting from the stored policy gives the bit back when the member becomes the stop
            // again.
            other->setFocusPolicy(other == member ? own : static_cast<Qt::FocusPolicy>(own & ~Qt::TabFocus));
        }
        m_tabStop = member;
    }

    // Left and Right stay in the member's row (members beside it that
    // overlap it in height); Up and Down go to the nearest row above or
    // below and there to the member nearest across.
    QWidget* nearest(const QWidget* from, QPoint direction) const {
        // Geometry is relative to the parent, so positions compare only because members are
        // siblings.
        const QRect here = from->geometry();
        const bool horizontal = direction.x() != 0;
        QWidget* best = nullptr;
        int bestAlong = 0;
        int bestAcross = 0;
        for (const QPointer<QWidget>& other : m_members) {
            if (!other || other == from || !other->isEnabled() || !other->isVisibleTo(other->parentWidget()))
                continue;
            const QRect there = other->geometry();
            const QPoint step = there.center() - here.center();
            // Positive only for members ahead: for Up (0, -1), a centre 30 pixels higher has
            // step.y() -30 and gives 30.
            const int along = horizontal ? step.x() * direction.x() : step.y() * direction.y();
            const int across = std::abs(horizontal ? step.y() : step.x());
            if (along <= 0)
                continue;
            if (horizontal && (there.bottom() < here.top() || there.top() > here.bottom()))
                continue;
            // With the best at 40, a member at 33 replaces it outright, one from 34 to 46 competes
            // by its distance across, and one at 47 loses.
            const bool nearerLine = !best || along < bestAlong - kSameLine;
            const bool sameLine = best && std::abs(along - bestAlong) <= kSameLine;
            if (nearerLine ||
                (sameLine && (across < bestAcross || (across == bestAcross && along < bestAlong)))) {
                best = other;
                bestAlong = along;
                bestAcross = across;
            }
        }
        return best;
    }

    QList<QPointer<QWidget>> m_members;
    QPointer<QWidget> m_tabStop;
};

constexpr const char* kGroupProperty = "kornblitzArrowGroup";

}  // namespace

void groupForArrows(const QList<QWidget*>& members) {
    if (members.isEmpty())
        return;
    // The members are siblings and go together; the first one owns the group.
    auto* group = new ArrowGroup(members, members.first());
    for (QWidget* member : members)
        member->setProperty(kGroupProperty, QVariant::fromValue(static_cast<QObject*>(group)));
}

Qt::FocusPolicy ownFocusPolicy(const QWidget* widget) {
    const QVariant own = widget->property(kOwnPolicyProperty);
    return own.isValid() ? static_cast<Qt::FocusPolicy>(own.toInt()) : widget->focusPolicy();
}

// A widget without the property yields a null group and so itself, as does a group whose tab stop
// has been destroyed.
QWidget* groupTabStop(QWidget* member) {
    auto* group = dynamic_cast<ArrowGroup*>(member->property(kGroupProperty).value<QObject*>());
    return group && group->tabStop() ? group->tabStop() : member;
}

}  // namespace kornblitz
