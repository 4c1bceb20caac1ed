// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/sharp_picture.h"

#include <QEvent>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>

#include <map>
#include <utility>

namespace kornblitz {

namespace {

// Turns drawing functions into pictures that fit the pixel ratio they are shown at. The icon
// engine sends its three ways of being asked through drawn(), which calls the function once per
// size and ratio and keeps the result; a clone starts with an empty store. For labels, an event
// filter calls the function on showing or on a change of screen. sharpPixmap supplies the blank
// canvas.
class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<QPixmap(QSize, qreal)> draw) : m_draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->drawPixmap(rect, drawn(rect.size(), painter->device()->devicePixelRatioF(), mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return drawn(size, 1.0, mode);
    }

    // Qt asks for the size in device pixels, with the ratio it is for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (scale <= 0)
            scale = 1.0;
        // Back to logical pixels: 24 x 24 at a scale of 1.5 becomes 16 x 16 drawn at ratio 1.5.
        return drawn((QSizeF(size) / scale).toSize(), scale, mode);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new DrawnIconEngine(m_draw); }

private:
    QPixmap drawn(QSize size, qreal ratio, QIcon::Mode mode) {
        size = size.expandedTo(QSize(1, 1));
        // A new key inserts a null pixmap, which marks the picture as not drawn yet.
        QPixmap& picture = m_drawn[{{size.width(), size.height()}, ratio}];
        if (picture.isNull())
            picture = m_draw(size, ratio);
        if (mode != QIcon::Disabled)
            return picture;
        // Made anew each time from the stored picture; only the normal look is kept.
        QPixmap faded = sharpPixmap(size, ratio);
        QPainter painter(&faded);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, picture);
        return faded;
    }

    std::function<QPixmap(QSize, qreal)> m_draw;
    std::map<std::pair<std::pair<int, int>, qreal>, QPixmap> m_drawn;
};

class DrawWhenShown final : public QObject {
public:
    DrawWhenShown(QLabel* label, std::function<QPixmap(qreal)> draw)
        : QObject(label), m_draw(std::move(draw)) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
            auto* label = static_cast<QLabel*>(watched);
            const qreal ratio = label->devicePixelRatioF();
            const QPixmap current = label->pixmap();
            // A picture already at this ratio stays, so showing the label again costs no drawing.
            if (current.isNull() || !qFuzzyCompare(current.devicePixelRatio(), ratio))
                label->setPixmap(m_draw(ratio));
        }
        // The label must still handle the event itself.
        return false;
    }

private:
    std::function<QPixmap(qreal)> m_draw;
};

}  // namespace

QPixmap sharpPixmap(QSize size, qreal devicePixelRatio, const QColor& fill) {
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    // Rounded to whole device pixels, at least one each way: 57 x 105 at 1.25 gives 71 x 131.
    QPixmap pixmap((QSizeF(size) * devicePixelRatio).toSize().expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(fill);
    return pixmap;
}

QIcon drawnIcon(std::function<QPixmap(QSize size, qreal devicePixelRatio)> draw) {
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

void drawWhenShown(QLabel* label, std::function<QPixmap(qreal devicePixelRatio)> draw) {
    // Owned by the label as its child, and deleted with it.
    new DrawWhenShown(label, std::move(draw));
}

}  // namespace kornblitz
