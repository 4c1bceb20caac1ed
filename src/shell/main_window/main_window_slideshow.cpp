// SPDX-License-Identifier: GPL-3.0-or-later
// The map slideshow: a picture every ten seconds with its name, shown and
// hidden by itself, also under the key-binding panel.
#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/desktop.h"
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/windows/error_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace kornblitz {

namespace {

constexpr int kSlideMilliseconds = 10000;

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

// The slideshow shows and hides its own pictures, also under the panel;
// while the panel covers them, their accessible side says they are not
// showing, the rest is that of a label.
constexpr const char* kCoveredProperty = "coveredByPanel";

class SlideshowLabelAccessible final : public QAccessibleWidget {
public:
    explicit SlideshowLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, label->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText) {
    }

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

void MainWindow::createSlideshow() {
    Dialogs& dialogs = m_services.dialogs;
    auto* frame = named(new QFrame(this), "mapFrame", tr("Kartenbilder"));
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
    m_slideCaption = describedText(new OutlinedCaption(tr(kMapSlides[0].caption), this), "mapCaptionLabel",
                                   tr("Kartenname"));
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

bool MainWindow::coverSlideshowPart(QWidget* control, bool covered) {
    if (control != m_slideCaption && std::find(m_slides.begin(), m_slides.end(), control) == m_slides.end())
        return false;
    setCoveredByPanel(static_cast<QLabel*>(control), covered);
    return true;
}

}  // namespace kornblitz
