// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tpfaddialog1.h"

#include "files/sound_directory.h"
#include "host/blocking_wait.h"
#include "host/cue_player.h"
#include "shell/artwork.h"
#include "shell/desktop.h"
#include "shell/error_box.h"
#include "shell/focus_order.h"
#include "shell/tform1.h"
#include "shell/window_fit.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace kornblitz {

namespace {

// One edition's emblem in the indicator row: object name, accessible name and left edge in pixels.
struct IndicatorControl {
    const char* name;
    const char* accessibleName;
    int left;
};

// Allied Assault, Spearhead, Breakthrough: left to right.
constexpr IndicatorControl kIndicators[] = {
    {"Image2", "Allied Assault gefunden", 272},
    {"Image4", "Spearhead gefunden", 344},
    {"Image3", "Breakthrough gefunden", 416},
};
// createWidgets indexes the table by edition value, so a further edition needs a row at the
// matching position.
static_assert(std::size(kIndicators) == 3);

// Object names by field index. The positions have to match FinderField, since m_fields is filled
// from this list and read through at().
constexpr const char* kFieldNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
static_assert(std::size(kFieldNames) == 5);

constexpr int kIndicatorSize = 60;

// These turn enum values into indices for kIndicators, m_indicators and m_fields, which therefore
// depend on the enumerators counting up from 0.
int at(GameEdition edition) { return static_cast<int>(edition); }
int at(FinderField field) { return static_cast<int>(field); }

}  // namespace

TPfadDialog1::TPfadDialog1(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("MOHAA Pathfinder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 498, 196);
    setBackground(this, Qt::black);
    // connectSignals needs the timer and the fields made here, and the focus chain is built from
    // the finished content.
    createWidgets();
    connectSignals();
    centreOnScreen(this);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

void TPfadDialog1::createWidgets() {
    auto* banner = named(new QLabel(this), "Image1", QStringLiteral("Pfadsuche"));
    banner->setGeometry(8, 6, 482, 52);
    // The size is copied into the lambda, which may run after this method has returned and its
    // locals are gone.
    drawWhenShown(banner, [size = banner->size()](qreal ratio) { return finderBanner(size, ratio); });

    m_status = describedText(new QLabel(this), "Label1", QStringLiteral("Status der Suche"));
    m_status->setGeometry(8, 62, 482, 20);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setFont(windowsFont(QStringLiteral("Arial"), 13, true));
    QPalette statusPalette = m_status->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::yellow);
    m_status->setPalette(statusPalette);

    m_gauge = named(new QProgressBar(this), "CGauge1", QStringLiteral("Fortschritt der Suche"));
    m_gauge->setGeometry(8, 86, 482, 22);
    // The gauge doubles as the clock of the timeline: its value is the current step, from 0 to
    // kFinderLastStep.
    m_gauge->setRange(0, kFinderLastStep);
    // A fresh QProgressBar holds a value below its minimum, so the timeline needs this explicit
    // start at 0.
    m_gauge->setValue(0);
    m_gauge->setFormat(QStringLiteral("%p%"));
    m_gauge->setAlignment(Qt::AlignCenter);
    m_gauge->setTextVisible(true);

    auto* caption = describedText(new QLabel(QStringLiteral("Gefundene Mohaa Versionen:"), this), "Label2",
                                  QStringLiteral("Überschrift"));
    // Centres the 20 pixel high caption on the emblems: 118 + 60 / 2 - 10 = 138, so both have
    // their middle at 148.
    caption->setGeometry(8, 118 + kIndicatorSize / 2 - 10, 256, 20);
    caption->setFont(windowsFont(QStringLiteral("Arial"), 13, true));
    QPalette captionPalette = caption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(captionPalette);

    for (GameEdition edition : kAllEditions) {
        const IndicatorControl& row = kIndicators[at(edition)];
        QLabel* indicator = named(new QLabel(this), row.name, QString::fromUtf8(row.accessibleName));
        indicator->setGeometry(row.left, 118, kIndicatorSize, kIndicatorSize);
        drawWhenShown(indicator,
                      [edition](qreal ratio) { return editionEmblem(edition, kIndicatorSize, ratio); });
        // Hidden until ShowIndicator is called for the edition.
        indicator->hide();
        m_indicators[at(edition)] = indicator;
    }

    // The paths read from the registry; never shown.
    for (int i = 0; i < 5; ++i) {
        // The hidden edits pass data on: a changed text emits textChanged, which connectSignals
        // ties to the field's own change method.
        m_fields[i] = named(new QLineEdit(this), kFieldNames[i], QStringLiteral("Gefundener Pfad"));
        m_fields[i]->hide();
    }

    // The timer is configured but not running yet; FormActivate starts it.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kFinderStepMilliseconds);
}

void TPfadDialog1::connectSignals() {
    Dialogs& dialogs = m_services.dialogs;
    connect(m_timer, &QTimer::timeout, this, guarded(this, &TPfadDialog1::Timer1Timer, dialogs));
    using Handler = void (TPfadDialog1::*)();
    // The handlers stand in field order, so that changes[i] belongs to m_fields[i]. A swapped
    // entry would publish the wrong field.
    const Handler changes[] = {&TPfadDialog1::Edit1Change, &TPfadDialog1::Edit2Change,
                               &TPfadDialog1::Edit3Change, &TPfadDialog1::Edit4Change,
                               &TPfadDialog1::Edit5Change};
    // QLineEdit emits textChanged for a real change of text, so writing the same path twice in a
    // row publishes it once.
    for (int i = 0; i < 5; ++i)
        connect(m_fields[i], &QLineEdit::textChanged, this, guarded(this, changes[i], dialogs));
}

// The finder takes no part in the desktop's focus games: each showing starts
// its timeline.
void TPfadDialog1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormActivate is called directly here, not through a signal, so runGuarded takes the place
    // that guarded has in the connections above.
    runGuarded(m_services.dialogs, this, [this] { FormActivate(); });
}

// The first tick comes one interval after the start, so the searching status is set before any
// step runs.
void TPfadDialog1::FormActivate() {
    m_timer->start();
    m_status->setText(QString::fromUtf8(kFinderSearchingStatus));
}

// One tick of the timeline. The gauge moves first and the steps are then fetched for its new
// value: if it goes from 4 to 5, the steps of 5 run.
void TPfadDialog1::Timer1Timer() {
    m_gauge->setValue(NextFinderProgress(m_gauge->value()));
    for (const FinderStep& step : FinderStepsAt(m_gauge->value()))
        runStep(step);
}

// Carries out one entry of the timeline. The lookups go through the button methods, whose numbers
// do not follow the edition order: Button4 is Allied Assault, Button1 Spearhead and Button3
// Breakthrough.
void TPfadDialog1::runStep(const FinderStep& step) {
    switch (step.action) {
        case FinderAction::SetStatus:
            m_status->setText(QString::fromUtf8(step.status));
            break;
        case FinderAction::LookUpEdition:
            switch (step.edition) {
                case GameEdition::AlliedAssault:
                    Button4Click();
                    break;
                case GameEdition::Spearhead:
                    Button1Click();
                    break;
                case GameEdition::Breakthrough:
                    Button3Click();
                    break;
            }
            break;
        case FinderAction::PlayCue:
            m_services.cues.PlayCue(m_services.layout.soundCuePath(kFinderCue));
            break;
        case FinderAction::CloseStep:
            Button2Click();
            break;
        case FinderAction::StopTimer:
            m_timer->stop();
            break;
    }
}

// The dialog passes itself as the FinderWindow, so a lookup reaches its fields and emblems through
// the private overrides at the end of the class.
void TPfadDialog1::Button4Click() { LookUpEdition(GameEdition::AlliedAssault, m_services.registry, *this); }
void TPfadDialog1::Button1Click() { LookUpEdition(GameEdition::Spearhead, m_services.registry, *this); }
void TPfadDialog1::Button3Click() { LookUpEdition(GameEdition::Breakthrough, m_services.registry, *this); }

// Ends the finder. When nothing was found, the status says so for kNothingFoundMilliseconds and
// the owner is asked to end the program; in both cases the dialog then closes as rejected.
void TPfadDialog1::Button2Click() {
    if (NothingFound(*this)) {
        m_status->setText(QString::fromUtf8(kNothingFoundStatus));
        // setText merely schedules a paint, which could come too late for the wait that follows,
        // so the new status is painted at once.
        repaint();
        m_services.wait.Wait(kNothingFoundMilliseconds);
        emit applicationEndRequested();
    }
    // done() is called directly because reject() is overridden to do nothing and would leave the
    // window open.
    done(QDialog::Rejected);
}

// The five change methods differ in the field they name; PublishEditionPath gets the dialog itself
// to read from and write to.
void TPfadDialog1::Edit1Change() { PublishEditionPath(FinderField::Edit1, *this, m_services.layout); }
void TPfadDialog1::Edit2Change() { PublishEditionPath(FinderField::Edit2, *this, m_services.layout); }
void TPfadDialog1::Edit3Change() { PublishEditionPath(FinderField::Edit3, *this, m_services.layout); }
void TPfadDialog1::Edit4Change() { PublishEditionPath(FinderField::Edit4, *this, m_services.layout); }
void TPfadDialog1::Edit5Change() { PublishEditionPath(FinderField::Edit5, *this, m_services.layout); }

std::string TPfadDialog1::FieldText(FinderField field) const {
    return m_fields[at(field)]->text().toStdString();
}

// A changed text runs the field's change method before setText returns, so its path is published
// while the caller is still at work.
void TPfadDialog1::SetFieldText(FinderField field, const std::string& text) {
    m_fields[at(field)]->setText(QString::fromStdString(text));
}

void TPfadDialog1::ShowIndicator(GameEdition edition) { m_indicators[at(edition)]->show(); }

// Writes to the main window's path control for the edition, not to a widget of this dialog.
void TPfadDialog1::SetPathDisplay(GameEdition edition, const std::string& path) {
    m_main.pathDisplay(edition)->setText(QString::fromStdString(path));
}

void TPfadDialog1::SetGameRoot(const std::string& root) { m_main.setGameRoot(root); }

}  // namespace kornblitz
