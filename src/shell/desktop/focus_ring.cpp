// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/focus_ring.h"

#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/window_fit.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kornblitz {

namespace {

// Keeps a two-band ring around the control that has the keyboard focus. showFocusRings() listens
// to the application's focus changes: it releases the control that lost the focus, then has
// ringFor() find or make the ring in the new control's window content, where it is reused as the
// focus moves. follow() picks the inner colour and watches the control and the widgets around it;
// place() lays the ring anew when one of them moves, resizes, shows or hides.
const QString kRingName = QStringLiteral("focusRing");
constexpr int kWidth = 2 * kFocusRingBand;

// Expects sRGB channels from 0 to 1 and undoes their gamma before weighting them. The weights add
// up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The mean colour of the control just inside its edge, where the ring meets it.
QColor faceColour(QWidget* control) {
    const QImage image = control->grab().toImage();
    // Takes 7 pixels off each dimension: a 20 by 10 image leaves x 3 to 15 and y 3 to 5. An image
    // of 7 pixels or fewer either way leaves nothing to sample, and the palette answers instead.
    const QRect inner = image.rect().adjusted(3, 3, -4, -4);
    if (inner.width() <= 0 || inner.height() <= 0)
        return control->palette().color(control->backgroundRole());
    double red = 0, green = 0, blue = 0;
    int count = 0;
    const auto add = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        red += pixel.redF();
        green += pixel.greenF();
        blue += pixel.blueF();
        ++count;
    };
    for (int x = inner.left(); x <= inner.right(); ++x) {
        add(x, inner.top());
        add(x, inner.bottom());
    }
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        add(inner.left(), y);
        add(inner.right(), y);
    }
    // A non-empty rectangle adds at least four samples, so count is not zero here. Corners count
    // twice.
    return QColor::fromRgbF(static_cast<float>(red / count), static_cast<float>(green / count),
                            static_cast<float>(blue / count));
}

// Follows its control through moves, resizes and hiding of the control and
// of everything between it and the window's content, where the ring lives
// above all other controls. It takes no mouse and no focus, and is not
// offered to screen readers: the focus itself is announced.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setObjectName(kRingName);
        setAccessibleName(QStringLiteral("Fokusrahmen"));
        keepFromScreenReaders(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // An explicit hide keeps the ring out of sight when its parent is shown, until place()
        // shows it.
        hide();
    }

    void follow(QWidget* control) {
        // The old chain is let go first, or widgets around the former control would go on
        // triggering place().
        for (const QPointer<QWidget>& watched : std::as_const(m_watched)) {
            if (watched)
                watched->removeEventFilter(this);
        }
        m_watched.clear();
        m_control = control;
        // mapTo() in place() needs the ring's parent to be an ancestor of the control; any other
        // control is treated like null.
        if (!control || !parentWidget()->isAncestorOf(control)) {
            m_control = nullptr;
            hide();
            return;
        }
        // Stops below the ring's parent, whose own moves carry ring and control alike.
        for (QWidget* widget = control; widget && widget != parentWidget(); widget = widget->parentWidget()) {
            widget->installEventFilter(this);
            m_watched.append(widget);
        }
        const QColor face = faceColour(control);
        // On a white face yellow reaches about 1.3 and black 21, so the band turns black; on a
        // black face yellow wins with about 16.6 to 1.
        m_inner = contrastRatio(kFocusRingColour, face) >= contrastRatio(kFocusRingInnerDark, face)
                      ? kFocusRingColour
                      : kFocusRingInnerDark;
        place();
    }

    QWidget* control() const { return m_control; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place();
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kFocusRingColour);
        painter.fillRect(rect().adjusted(kFocusRingBand, kFocusRingBand, -kFocusRingBand, -kFocusRingBand),
                         m_inner);
    }

private:
    void place() {
        if (!m_control || !m_control->isVisible()) {
            hide();
            return;
        }
        const QRect around = QRect(m_control->mapTo(parentWidget(), QPoint(0, 0)), m_control->size())
                                 .adjusted(-kWidth, -kWidth, kWidth, kWidth);
        setGeometry(around);
        // Cuts out the middle, which paintEvent() fills too. An 80 by 24 control gets an 88 by 32
        // ring with an 80 by 24 opening.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth))));
        raise();
        show();
        // A new inner colour needs a repaint even where the geometry stays the same.
        update();
    }

    QPointer<QWidget> m_control;
    QList<QPointer<QWidget>> m_watched;
    QColor m_inner = kFocusRingInnerDark;
};

FocusRing* ringFor(QWidget* control, bool make) {
    QWidget* holder = windowContent(control->window());
    // FocusRing declares no meta-object of its own, so the name is what singles it out here.
    auto* ring = holder->findChild<FocusRing*>(kRingName, Qt::FindDirectChildrenOnly);
    if (!ring && make)
        ring = new FocusRing(holder);
    return ring;
}

}  // namespace

bool isFocusRing(const QWidget* widget) { return dynamic_cast<const FocusRing*>(widget) != nullptr; }

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void showFocusRings() {
    static const bool installed = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* before, QWidget* now) {
            if (before) {
                // A ring that already follows another control is left alone.
                if (FocusRing* ring = ringFor(before, false); ring && ring->control() == before)
                    ring->follow(nullptr);
            }
            if (now && !now->isWindow())
                ringFor(now, true)->follow(now);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace kornblitz
