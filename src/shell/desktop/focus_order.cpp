// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/focus_order.h"

#include "shell/desktop/arrow_groups.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace kornblitz {

namespace {

// A member of an arrow group keeps its place in the chain while another
// member stands for the group.
bool takesTab(const QWidget* widget) { return (ownFocusPolicy(widget) & Qt::TabFocus) == Qt::TabFocus; }

bool overlapsVertically(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

QList<QWidget*> tabStopsUnder(QWidget* root) {
    QList<QWidget*> stops;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isWindow() && takesTab(widget))
            stops.append(widget);
    }
    return stops;
}

QList<QWidget*> inReadingOrder(QList<QWidget*> items) {
    const auto byTopThenLeft = [](const QWidget* a, const QWidget* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    };
    std::stable_sort(items.begin(), items.end(), byTopThenLeft);
    QList<QWidget*> ordered;
    while (!items.isEmpty()) {
        const QRect leader = items.first()->geometry();
        QList<QWidget*> line;
        for (auto it = items.begin(); it != items.end();) {
            if (overlapsVertically(leader, (*it)->geometry())) {
                line.append(*it);
                it = items.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) {
            return std::make_pair(a->x(), a->y()) < std::make_pair(b->x(), b->y());
        });
        ordered.append(line);
    }
    return ordered;
}

QList<QWidget*> tabStopsInReadingOrder(QWidget* container) {
    QList<QWidget*> items;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && (takesTab(child) || !tabStopsUnder(child).isEmpty()))
            items.append(child);
    }
    QList<QWidget*> stops;
    for (QWidget* item : inReadingOrder(items)) {
        if (takesTab(item))
            stops.append(item);
        stops.append(tabStopsUnder(item));
    }
    return stops;
}

void chainFocus(const QList<QWidget*>& stops) {
    // Qt leaves a widget without focus out of the order it sets; a group
    // member that does not stand for its group now has its own policy while
    // it is put in place.
    QList<std::pair<QWidget*, Qt::FocusPolicy>> standIns;
    for (QWidget* stop : stops) {
        if (stop->focusPolicy() != ownFocusPolicy(stop)) {
            standIns.append({stop, stop->focusPolicy()});
            stop->setFocusPolicy(ownFocusPolicy(stop));
        }
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (const auto& [stop, policy] : standIns)
        stop->setFocusPolicy(policy);
}

}  // namespace kornblitz
