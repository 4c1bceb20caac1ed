// SPDX-License-Identifier: GPL-3.0-or-later
// The key-binding panel's moves over the window, what it covers, and the
// Tab chain, which leaves out whatever the panel covers.
#include "host/cue_player.h"
#include "shell/desktop/announcer.h"
#include "shell/desktop/arrow_groups.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/focus_ring.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace kornblitz {

namespace {

constexpr QPoint kPanelShown(312, -104);
constexpr QPoint kPanelHidden(312, -865);

}  // namespace

// A control that has the focus passes it on through the Tab chain when it
// is hidden, and a screen reader reads each control it passes. So the
// panel shows and takes the focus before the controls it covers are hidden,
// and gives it back to the opener after they show again.
void MainWindow::showBindPanel() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("hit2.wav"));
    {
        // The panel is hidden: its move reaches the event filter only as it
        // shows, before it is visible; it is followed below instead.
        const QScopedValueRollback<bool> placing(m_placingPanel, true);
        m_panel->move(kPanelShown);
        m_panel->raise();
        m_panel->show();
    }
    QWidget* entry = nullptr;
    for (QWidget* stop : panelTabStops()) {
        if (stop->isEnabled() && stop->isVisibleTo(m_panel)) {
            entry = groupTabStop(stop);
            break;
        }
    }
    if (entry)
        entry->setFocus(Qt::TabFocusReason);
    followPanel();
    if (entry)
        announce(m_panel, tr("%1: %2").arg(m_panel->accessibleName(), entry->accessibleName()));
}

void MainWindow::hideBindPanel() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("apply.wav"));
    {
        const QScopedValueRollback<bool> placing(m_placingPanel, true);
        m_panel->move(kPanelHidden);
    }
    coverUnderPanel(m_panel->parentWidget(), QRect());
    m_bindPanelOpener->setFocus(Qt::OtherFocusReason);
    followPanel();
}

// The preview first, the column at the left; then the settings area in
// reading order, each group's controls in their own order; the panel last.
void MainWindow::orderTabStops() {
    QList<QWidget*> items;
    QWidget* content = windowContent(this);
    for (QWidget* child : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != m_panel && child != m_preview)
            items.append(child);
    }
    QList<QWidget*> stops{m_preview};
    for (QWidget* item : inReadingOrder(items)) {
        if (item->focusPolicy() & Qt::TabFocus)
            stops.append(item);
        stops.append(tabStopsUnder(item));
    }
    stops.append(panelTabStops());
    chainFocus(stops);
    // Here too for the settings made once the installation is known.
    announceValuesAfterPresses(this);
}

void MainWindow::followPanel() {
    QWidget* content = m_panel->parentWidget();
    const QRect panelArea = m_panel->geometry();
    const bool inView = panelArea.intersects(content->rect());
    // The panel shows before it covers anything, and hides once nothing is
    // covered any more, so that the window never shows a gap.
    if (inView && m_panel->isHidden())
        m_panel->show();
    coverUnderPanel(content, inView ? panelArea : QRect());
    if (!inView && !m_panel->isHidden())
        m_panel->hide();
}

// A control wholly under the panel is hidden; one that shows a strip beside
// it (the add-on box's lower edge) stays, and the same goes for its parts.
void MainWindow::coverUnderPanel(QWidget* parent, const QRect& panelArea) {
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The focus ring follows the focus onto the panel by itself.
        if (child == m_panel || child->isWindow() || isFocusRing(child))
            continue;
        const QRect place = child->geometry();
        const bool covered = panelArea.contains(place);
        // The slideshow shows and hides its pictures itself.
        if (coverSlideshowPart(child, covered))
            continue;
        const bool hiddenByPanel = m_coveredByPanel.contains(child);
        if (covered && !hiddenByPanel && !child->isHidden()) {
            m_coveredByPanel.append(child);
            child->hide();
        } else if (!covered) {
            if (hiddenByPanel) {
                m_coveredByPanel.removeAll(child);
                child->show();
            }
            coverUnderPanel(child, panelArea.intersected(place).translated(-place.topLeft()));
        }
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // On the key-binding panel Escape goes back, by the same button.
        if (m_panel->isVisible())
            m_bindPanelCloser->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kornblitz
