// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/finder_window.h"

#include "files/game_session.h"
#include "files/sound_directory.h"
#include "host/blocking_wait.h"
#include "host/cue_player.h"
#include "host/edition_places.h"
#include "shell/desktop/announcer.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/window_fit.h"
#include "shell/pictures/artwork.h"
#include "shell/windows/error_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace kornblitz {

namespace {

// One row per edition, found through at(edition), so the rows have to stand in the order of
// GameEdition. The accessible names are only marked in the table and translated by tr() when the
// widgets are made. The left edges are 72 apart: 60 for the picture and 12 for the gap.
struct IndicatorControl {
    const char* name;
    const char* accessibleName;
    int left;
};

// Allied Assault, Spearhead, Breakthrough: left to right.
constexpr IndicatorControl kIndicators[] = {
    {"alliedAssaultFoundPicture", QT_TRANSLATE_NOOP("kornblitz::FinderWindow", "Allied Assault gefunden"),
     272},
    {"spearheadFoundPicture", QT_TRANSLATE_NOOP("kornblitz::FinderWindow", "Spearhead gefunden"), 344},
    {"breakthroughFoundPicture", QT_TRANSLATE_NOOP("kornblitz::FinderWindow", "Breakthrough gefunden"), 416},
};
static_assert(std::size(kIndicators) == 3);

constexpr int kIndicatorSize = 60;

int at(GameEdition edition) { return static_cast<int>(edition); }

}  // namespace

// The order matters: connectSignals() needs the timer that createWidgets() makes, and the focus
// chain can only take in widgets that exist.
FinderWindow::FinderWindow(Services& services, GameSession& session, QWidget* parent)
    : QDialog(parent), m_services(services), m_session(session) {
    setWindowTitle(tr("MOHAA Pathfinder"));
    // CustomizeWindowHint drops the default decorations and only the title is asked for again, so
    // there is no close button. This goes with reject(), which does nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 498, 196);
    setBackground(this, Qt::black);
    createWidgets();
    connectSignals();
    centreOnScreen(this);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

// The listener captures `this`; left registered, the session would call into a destroyed window.
// The session therefore has to outlive the finder.
FinderWindow::~FinderWindow() { m_session.removeListener(m_sessionListener); }

void FinderWindow::createWidgets() {
    auto* banner = named(new QLabel(this), "bannerPicture", tr("Pfadsuche"));
    banner->setGeometry(8, 6, 482, 52);
    drawWhenShown(banner, [size = banner->size()](qreal ratio) { return finderBanner(size, ratio); });

    m_status = describedText(new QLabel(this), "statusLabel", tr("Status der Suche"));
    m_status->setGeometry(8, 62, 482, 20);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setFont(windowsFont(QStringLiteral("Arial"), 13, true));
    QPalette statusPalette = m_status->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::yellow);
    m_status->setPalette(statusPalette);

    m_gauge = named(new QProgressBar(this), "searchProgressBar", tr("Fortschritt der Suche"));
    m_gauge->setGeometry(8, 86, 482, 22);
    // The gauge is also the search's position: advanceSearch() reads its value back to find the
    // next one. QProgressBar ignores values outside its range, so the range has to reach the last
    // step.
    m_gauge->setRange(0, kFinderLastStep);
    m_gauge->setValue(0);
    m_gauge->setFormat(QStringLiteral("%p%"));
    m_gauge->setAlignment(Qt::AlignCenter);
    m_gauge->setTextVisible(true);

    auto* caption = describedText(new QLabel(tr("Gefundene Mohaa Versionen:"), this), "foundEditionsLabel",
                                  tr("Überschrift"));
    // Centres the caption on the pictures: 118 + 30 - 10 = 138, and with a height of 20 its middle
    // is at 148, as is that of a picture.
    caption->setGeometry(8, 118 + kIndicatorSize / 2 - 10, 256, 20);
    caption->setFont(windowsFont(QStringLiteral("Arial"), 13, true));
    QPalette captionPalette = caption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(captionPalette);

    for (GameEdition edition : kAllEditions) {
        const IndicatorControl& row = kIndicators[at(edition)];
        QLabel* indicator = named(new QLabel(this), row.name, tr(row.accessibleName));
        indicator->setGeometry(row.left, 118, kIndicatorSize, kIndicatorSize);
        drawWhenShown(indicator,
                      [edition](qreal ratio) { return editionEmblem(edition, kIndicatorSize, ratio); });
        // Stays hidden until the session reports the edition through the listener set in
        // connectSignals().
        indicator->hide();
        m_indicators[at(edition)] = indicator;
    }

    // Only set up here. beginSearch() starts it and a StopTimer step stops it; between the two
    // each timeout calls advanceSearch().
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("searchStepTimer"));
    m_timer->setInterval(kFinderStepMilliseconds);
}

void FinderWindow::connectSignals() {
    Dialogs& dialogs = m_services.dialogs;
    connect(m_timer, &QTimer::timeout, this, guarded(this, &FinderWindow::advanceSearch, dialogs));
    // The lookups do not touch the pictures themselves: the session reports an edition and the
    // listener shows its picture. The call is guarded here so that an exception from showing it
    // does not travel back into the session.
    m_sessionListener =
        m_session.addListener({[this, &dialogs](GameEdition edition) {
                                   runGuarded(dialogs, this, [this, edition] { showIndicator(edition); });
                               },
                               {}});
}

// The finder takes no part in the desktop's focus games: each showing starts
// its timeline.
void FinderWindow::showEvent(QShowEvent* event) {
    // The base class comes first, and the search is guarded because an exception must not leave an
    // event handler.
    QDialog::showEvent(event);
    runGuarded(m_services.dialogs, this, [this] { beginSearch(); });
}

void FinderWindow::beginSearch() {
    // From the start again when it looks in another installation.
    m_gauge->setValue(0);
    for (QLabel* indicator : m_indicators)
        indicator->hide();
    // Starting a timer that still runs restarts its interval, so a repeated search also begins
    // with a full step.
    m_timer->start();
    m_status->setText(QCoreApplication::translate("Files", kFinderSearchingStatus));
}

void FinderWindow::advanceSearch() {
    // The new value is set first and then read back, so the steps are those of the position now
    // shown. One position may have several steps, which run in the order they are listed, or none.
    m_gauge->setValue(nextFinderProgress(m_gauge->value()));
    for (const FinderStep& step : finderStepsAt(m_gauge->value()))
        runStep(step);
}

// Carries out one entry of the timeline. The order and timing of the search come from
// finderStepsAt(), not from here.
void FinderWindow::runStep(const FinderStep& step) {
    switch (step.action) {
        case FinderAction::SetStatus:
            // The wording is one of the core's marked texts, ending in a NUL.
            m_status->setText(QCoreApplication::translate(
                "Files", m_services.installation.layout().says(step.status).data()));
            break;
        case FinderAction::LookUpEdition:
            switch (step.edition) {
                case GameEdition::AlliedAssault:
                    lookUpAlliedAssault();
                    break;
                case GameEdition::Spearhead:
                    lookUpSpearhead();
                    break;
                case GameEdition::Breakthrough:
                    lookUpBreakthrough();
                    break;
            }
            break;
        case FinderAction::PlayCue:
            m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath(kFinderCue));
            break;
        case FinderAction::CloseStep:
            finishSearch();
            break;
        // Closing the window does not stop the timer, so the timeline has a step of its own for
        // it.
        case FinderAction::StopTimer:
            m_timer->stop();
            break;
    }
}

// This and the next two methods differ only in the edition. The result goes into the session, not
// back to the caller, and finishSearch() later asks the session whether anything was found.
void FinderWindow::lookUpAlliedAssault() {
    lookUpEdition(GameEdition::AlliedAssault, m_services.installation.editions(), m_session);
}
void FinderWindow::lookUpSpearhead() {
    lookUpEdition(GameEdition::Spearhead, m_services.installation.editions(), m_session);
}
void FinderWindow::lookUpBreakthrough() {
    lookUpEdition(GameEdition::Breakthrough, m_services.installation.editions(), m_session);
}

void FinderWindow::finishSearch() {
    if (m_session.nothingFound()) {
        m_status->setText(QCoreApplication::translate("Files", kNothingFoundStatus));
        // repaint() paints at once instead of through the event loop, so the message is on the
        // screen before the wait begins.
        repaint();
        m_services.wait.wait(kNothingFoundMilliseconds);
        // Emitted before done(), so slots connected directly run while the finder is still open.
        emit applicationEndRequested();
    }
    // done() is called directly because reject() is overridden to do nothing. The result is
    // Rejected whether or not something was found, so callers have to ask the session.
    done(QDialog::Rejected);
}

void FinderWindow::showIndicator(GameEdition edition) {
    QLabel* indicator = m_indicators[at(edition)];
    // The picture's accessible name, already translated, doubles as the spoken message.
    indicator->show();
    announce(this, indicator->accessibleName());
}

}  // namespace kornblitz
