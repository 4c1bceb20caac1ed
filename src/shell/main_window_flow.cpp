// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up flow of the main window, the key-binding panel's moves, closing,
// the map slideshow and the web links.
#include "files/sound_directory.h"
#include "host/blocking_wait.h"
#include "host/browser.h"
#include "host/cue_player.h"
#include "shell/accessible_roles.h"
#include "shell/artwork.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/error_box.h"
#include "shell/focus_order.h"
#include "shell/focus_ring.h"
#include "shell/main_window.h"
#include "shell/model_chooser.h"
#include "shell/finder_window.h"
#include "shell/window_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace kornblitz {

namespace {

constexpr const char* kModsAndSkinsAddress = "https://www.moddb.com/games/medal-of-honor-allied-assault";
constexpr const char* kHlswHomeAddress = "https://www.hlsw.org/";

constexpr QPoint kPanelShown(312, -104);
constexpr QPoint kPanelHidden(312, -865);
constexpr QPoint kModelChooserPosition(274, 354);

constexpr int kSlideMilliseconds = 10000;
constexpr int kFinderDelayMilliseconds = 500;
constexpr int kClosingMilliseconds = 3000;

struct MapSlide {
    const char* picture;
    const char* caption;
};

constexpr MapSlide kMapSlides[] = {
    {"southernFranceMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Südfrankreich")},
    {"destroyedVillageMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Zerstörtest Dorf")},
    {"remagenMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Remagen")},
    {"bridgeMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Die Brücke")},
    {"stalingradMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Stalingrad")},
    {"algiersMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Algier")},
    {"cityMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Die Stadt")},
    {"brestMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Brest")},
    {"snowyMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Verschneit")},
    {"renanMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Renan")},
    {"stloMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Stlo")},
    {"stationMapPicture", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Bahnhof")},
};
static_assert(std::size(kMapSlides) == kMapSlideCount);

struct ShellButton {
    const char* name;
    const char* caption;  // leading blanks make room for the glyph
    QRect geometry;
    Glyph glyph;
    bool onPanel;
    void (MainWindow::*handler)();
};

constexpr ShellButton kShellButtons[] = {
    {"showBindPanelButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Tastatur Binds Maker"), QRect(952, 728, 169, 25), Glyph::Keyboard, false,
     &MainWindow::showBindPanel},
    {"modelChooserButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Spielerskins Auswahl"), QRect(952, 696, 169, 25), Glyph::Models, false,
     &MainWindow::openModelChooser},
    {"quitButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "    Beenden"), QRect(1320, 696, 169, 57), Glyph::Exit, false, &MainWindow::quitProgram},
    {"hideBindPanelButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "     zurück"), QRect(976, 784, 169, 57), Glyph::Back, true,
     &MainWindow::hideBindPanel},
    {"modsAndSkinsLinkButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", " Mods / Skins"), QRect(1064, 488, 137, 41), Glyph::Download, false,
     &MainWindow::openModsAndSkinsLink},
    {"hlswHomeLinkButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "  HLSW Home"), QRect(1064, 536, 137, 41), Glyph::Home, false,
     &MainWindow::openHlswHomeLink},
};
static_assert(std::size(kShellButtons) == 6);

// The slideshow shows and hides its own pictures, also under the panel;
// while the panel covers them, their accessible side says they are not
// showing, the rest is that of a label.
constexpr const char* kCoveredProperty = "coveredByPanel";

class SlideshowLabelAccessible final : public QAccessibleWidget {
public:
    explicit SlideshowLabelAccessible(QLabel* label)
        : QAccessibleWidget(label,
                            label->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty())
            result = static_cast<const QLabel*>(widget())->text();
        return result;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->property(kCoveredProperty).toBool())
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface* slideshowLabelAccessible(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kCoveredProperty).isValid())
        return new SlideshowLabelAccessible(label);
    return nullptr;
}

// Before the first label's interface is made: interfaces are made once.
void markSlideshowLabel(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(slideshowLabelAccessible);
        // The corrections every control gets wrap this interface too.
        installAccessibleCorrections();
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kCoveredProperty, false);
}

// Screen readers keep the showing state they were last told: a shown label
// under the panel is announced as hidden, also right after the slideshow
// showed it.
void announceSlideshowLabel(QLabel* label) {
    if (!label->isVisible())
        return;
    QAccessibleEvent event(label, label->property(kCoveredProperty).toBool() ? QAccessible::ObjectHide
                                                                              : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void setCoveredByPanel(QLabel* label, bool covered) {
    if (label->property(kCoveredProperty).toBool() == covered)
        return;
    label->setProperty(kCoveredProperty, covered);
    announceSlideshowLabel(label);
}

// The slide caption: white type in a dark outline, readable on snow and pale
// sky as on dark ground. Still a label, read by its text.
class OutlinedCaption final : public QLabel {
public:
    OutlinedCaption(const QString& text, QWidget* parent) : QLabel(parent) {
        markSlideshowLabel(this);
        setText(text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr qreal kOutline = 2.5;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = contentsRect();
        // The letters stand centred on their own height, so that the outline
        // fits the label above and below them.
        QPainterPath glyphs;
        glyphs.addText(QPointF(0, 0), font(), text());
        const QRectF inked = glyphs.boundingRect();
        glyphs.translate(box.left() + kOutline - inked.left(), box.center().y() - inked.center().y());
        painter.strokePath(glyphs,
                           QPen(QColor(0, 0, 0), 2 * kOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(glyphs, palette().color(QPalette::WindowText));
    }
};

}  // namespace

void MainWindow::createShellControls() {
    auto* logo = named(new QLabel(this), "kornblitzLogoPicture", tr("Kornblitz Logo"));
    logo->setGeometry(8, 8, 297, 81);
    // Drawn when shown, by then the installation is chosen.
    drawWhenShown(logo, [this](qreal ratio) {
        return logoPicture(ratio, QString::fromStdString(m_services.layout.configName));
    });

    Dialogs& dialogs = m_services.dialogs;
    for (const ShellButton& row : kShellButtons) {
        const QString caption = tr(row.caption);
        auto* button =
            named(new QPushButton(caption, row.onPanel ? m_panel : this), row.name, caption.trimmed());
        button->setGeometry(row.geometry);
        button->setIcon(glyphIcon(row.glyph));
        connect(button, &QPushButton::clicked, this, guarded(this, row.handler, dialogs));
        if (row.handler == &MainWindow::showBindPanel)
            m_bindPanelOpener = button;
    }

    auto* frame = named(new QFrame(this), "MapFrame", tr("Kartenbilder"));
    frame->setGeometry(640, 584, 289, 177);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    for (int i = 0; i < kMapSlideCount; ++i) {
        const QString caption = tr(kMapSlides[i].caption);
        auto* slide = new QLabel(this);
        markSlideshowLabel(slide);
        named(slide, kMapSlides[i].picture, tr("Kartenbild %1").arg(caption));
        slide->setGeometry(648, 592, 273, 161);
        slide->setScaledContents(true);
        slide->setVisible(i == 0);
        drawWhenShown(slide, [i](qreal ratio) { return mapSlidePicture(i, ratio); });
        m_slides[static_cast<std::size_t>(i)] = slide;
    }
    m_slideCaption = describedText(new OutlinedCaption(tr(kMapSlides[0].caption), this),
                                   "mapCaptionLabel", tr("Kartenname"));
    m_slideCaption->setGeometry(651, 735, 166, 14);
    m_slideCaption->setFont(windowsFont(QStringLiteral("Arial"), 11, true));
    QPalette captionPalette = m_slideCaption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    m_slideCaption->setPalette(captionPalette);

    m_slideTimer = new QTimer(this);
    m_slideTimer->setObjectName(QStringLiteral("slideTimer"));
    m_slideTimer->setInterval(kSlideMilliseconds);
    connect(m_slideTimer, &QTimer::timeout, this, guarded(this, &MainWindow::showNextSlide, dialogs));
    m_slideTimer->start();

    m_finderTimer = new QTimer(this);
    m_finderTimer->setObjectName(QStringLiteral("finderTimer"));
    m_finderTimer->setInterval(kFinderDelayMilliseconds);
    connect(m_finderTimer, &QTimer::timeout, this, guarded(this, &MainWindow::openFinder, dialogs));

    // Where the desktop has no notification area (a bare X server) there is
    // simply no icon.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon = new QSystemTrayIcon(applicationIcon(), this);
        m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
        m_trayIcon->setToolTip(QStringLiteral("Kornblitz"));
        m_trayIcon->show();
    }
}

void MainWindow::startFinderTimer() { m_finderTimer->start(); }

void MainWindow::openFinder() {
    m_finderTimer->stop();
    if (m_finder)
        m_finder->exec();
}

void MainWindow::showNextSlide() {
    std::size_t current = 0;
    while (current < m_slides.size() && m_slides[current]->isHidden())
        ++current;
    const std::size_t next = current < m_slides.size() ? (current + 1) % m_slides.size() : 0;
    m_slideCaption->setText(tr(kMapSlides[next].caption));
    m_slides[next]->show();
    announceSlideshowLabel(m_slides[next]);
    if (current < m_slides.size() && current != next)
        m_slides[current]->hide();
}

void MainWindow::showBindPanel() {
    m_services.cues.playCue(m_services.layout.soundCuePath("hit2.wav"));
    m_panel->move(kPanelShown);
    m_panel->raise();
    followPanel();
    for (QWidget* stop : panelTabStops()) {
        if (stop->isEnabled() && stop->isVisibleTo(m_panel)) {
            stop->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void MainWindow::hideBindPanel() {
    m_services.cues.playCue(m_services.layout.soundCuePath("apply.wav"));
    m_panel->move(kPanelHidden);
    followPanel();
    m_bindPanelOpener->setFocus(Qt::OtherFocusReason);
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
}

void MainWindow::followPanel() {
    QWidget* content = m_panel->parentWidget();
    const QRect panelArea = m_panel->geometry();
    const bool inView = panelArea.intersects(content->rect());
    if (m_panel->isHidden() == inView)
        m_panel->setVisible(inView);
    coverUnderPanel(content, inView ? panelArea : QRect());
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
        if (child == m_slideCaption || std::find(m_slides.begin(), m_slides.end(), child) != m_slides.end()) {
            setCoveredByPanel(static_cast<QLabel*>(child), covered);
            continue;
        }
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

void MainWindow::openModelChooser() {
    m_services.cues.playCue(m_services.layout.soundCuePath("hit2.wav"));
    ModelChooser* modelChooser = companion(m_companions.modelChooser);
    if (!modelChooser)
        return;
    modelChooser->move(kModelChooserPosition);
    modelChooser->exec();
}

void MainWindow::quitProgram() { close(); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // On the key-binding panel Escape goes back, by the same button.
        if (m_panel->isVisible())
            if (auto* back = m_panel->findChild<QAbstractButton*>(QStringLiteral("hideBindPanelButton")))
                back->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainWindow::reject() {
    if (!m_closed) {
        m_closed = true;
        runGuarded(m_services.dialogs, this, [this] { closeProgram(); });
    }
    QDialog::reject();
}

// The cue goes on playing through the wait; the window stays on screen.
void MainWindow::closeProgram() {
    m_services.cues.playCue(m_services.layout.soundCuePath("Exp_Dirt_01.wav"));
    m_services.wait.wait(kClosingMilliseconds);
    emit applicationEndRequested();
}

void MainWindow::openModsAndSkinsLink() {
    m_services.cues.playCue(m_services.layout.soundCuePath("alert.wav"));
    openLink(kModsAndSkinsAddress);
}

void MainWindow::openHlswHomeLink() {
    m_services.cues.playCue(m_services.layout.soundCuePath("launch.wav"));
    openLink(kHlswHomeAddress);
}

// Without a browser the click would do nothing visible; the box gives the
// address to copy instead.
void MainWindow::openLink(const char* address) {
    if (!m_services.browser.openUrl(address))
        m_services.dialogs.showUnopenedLink(this, QString::fromUtf8(address));
}


}  // namespace kornblitz
