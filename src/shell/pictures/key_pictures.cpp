// SPDX-License-Identifier: GPL-3.0-or-later
// Our own pictures for the key-binding panel and the voice dialogs, drawn in
// code so that they scale with the keys and need no image files.
#include "shell/pictures/key_pictures.h"

#include "shell/pictures/sharp_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace kornblitz {

namespace {

// Draws key symbols, a floppy disk, a mouse body and the voice dialog's scene with QPainter. The
// two icons pass drawnIcon a function that runs later with the size and ratio then needed, and
// scales a fixed design space to fit. keyPicture sets the pen and hands an inset rectangle to
// drawKeySymbol, which builds most symbols from the two arrow helpers. The two pixmap functions
// paint at once, in logical pixels of the size given. Later shapes cover earlier ones, so the
// order of the drawing calls matters.
const QColor kInk(20, 20, 20);

QPixmap transparentPixmap(const QSize& size, qreal devicePixelRatio) {
    return sharpPixmap(size, devicePixelRatio);
}

// A line from `from` to `to` with a filled head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal head) {
    // The shaft runs right up to the tip, and the head is then laid over its end.
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // With both points equal there is no direction to point in, and the division below would be by
    // zero.
    if (length <= 0)
        return;
    const QPointF unit = d / length;
    // The direction turned by a quarter, which makes the head work at any angle. From (0, 10) to
    // (0, 0) with a head of 4, unit is (0, -1), normal is (1, 0), base is (0, 4), and the head's
    // corners lie at (2.4, 4) and (-2.4, 4).
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    // The filled brush is for the head alone; restoring keeps shapes drawn afterwards as hollow as
    // the caller wants them.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{to, base + normal * head * 0.6, base - normal * head * 0.6});
    p.restore();
}

// The outlined upward arrow of Shift and Caps Lock.
void hollowArrowUp(QPainter& p, const QRectF& r) {
    const qreal cx = r.center().x();
    // Half the stem's width, as it is laid off to both sides of the centre: the stem takes 44 % of
    // the width.
    const qreal stem = r.width() * 0.22;
    const qreal shoulder = r.top() + r.height() * 0.5;
    // Clockwise from the tip; drawPolygon closes the outline itself. The inside takes the
    // painter's brush, so it stays hollow only while the caller has set none.
    p.drawPolygon(QPolygonF{{cx, r.top()},
                            {r.right(), shoulder},
                            {cx + stem, shoulder},
                            {cx + stem, r.bottom()},
                            {cx - stem, r.bottom()},
                            {cx - stem, shoulder},
                            {r.left(), shoulder}});
}

void drawKeySymbol(QPainter& p, KeyPicture picture, const QRectF& r) {
    const qreal w = r.width();
    const qreal h = r.height();
    // Taken from the shorter side so that the head fits a wide key as well as a tall one: 26 x 10
    // gives 2.5.
    const qreal head = std::min(w, h) * 0.25;
    const QPointF c = r.center();
    switch (picture) {
        case KeyPicture::None:
            break;
        case KeyPicture::ArrowUp:
            arrow(p, {c.x(), r.bottom()}, {c.x(), r.top()}, head);
            break;
        case KeyPicture::ArrowDown:
            arrow(p, {c.x(), r.top()}, {c.x(), r.bottom()}, head);
            break;
        case KeyPicture::ArrowLeft:
            arrow(p, {r.right(), c.y()}, {r.left(), c.y()}, head);
            break;
        case KeyPicture::ArrowRight:
            arrow(p, {r.left(), c.y()}, {r.right(), c.y()}, head);
            break;
        case KeyPicture::Backspace:
            arrow(p, {r.right(), c.y()}, {r.left(), c.y()}, head);
            break;
        // Two opposite arrows, each ending at a bar. The bars reach at most 0.15 of the height up
        // and down from their arrows, thus 0.10 to 0.40 and 0.60 to 0.90, and never meet.
        case KeyPicture::Tab: {
            const qreal upper = r.top() + h * 0.25;
            const qreal lower = r.top() + h * 0.75;
            arrow(p, {r.right() - 2, upper}, {r.left(), upper}, head * 0.8);
            p.drawLine(QPointF(r.left(), upper - head * 0.6), QPointF(r.left(), upper + head * 0.6));
            arrow(p, {r.left() + 2, lower}, {r.right(), lower}, head * 0.8);
            p.drawLine(QPointF(r.right(), lower - head * 0.6), QPointF(r.right(), lower + head * 0.6));
            break;
        }
        case KeyPicture::Enter: {
            // The bend lies at 0.65 of the height; the stroke falls to it from the top right and
            // then turns left.
            const QPointF corner(r.right(), c.y() + h * 0.15);
            p.drawLine(QPointF(r.right(), r.top()), corner);
            arrow(p, corner, {r.left(), corner.y()}, head);
            break;
        }
        case KeyPicture::CapsLock:
            // The arrow ends at 0.72 of the height, which leaves a gap above the bar at the
            // bottom. The bar is about as wide as the stem: 0.30 against 0.44 * 0.7 = 0.308 of the
            // width.
            hollowArrowUp(p, QRectF(r.left() + w * 0.15, r.top(), w * 0.7, h * 0.72));
            p.drawLine(QPointF(c.x() - w * 0.15, r.bottom()), QPointF(c.x() + w * 0.15, r.bottom()));
            break;
        case KeyPicture::Shift:
            hollowArrowUp(p, QRectF(r.left() + w * 0.1, r.top(), w * 0.8, h));
            break;
        case KeyPicture::Windows: {
            // The panes are sized by the width alone: at 20 wide the gap is 3.6, a pane 8.2, and
            // the second column starts at 11.8. The block is thus as tall as it is wide, and (h -
            // w) / 2 centres it vertically.
            const qreal gap = w * 0.18;
            const qreal half = (w - gap) / 2;
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            for (int i = 0; i < 4; ++i) {
                // i % 2 is the column and i / 2, an integer division, the row.
                const qreal x = r.left() + (i % 2) * (half + gap);
                const qreal y = r.top() + (i / 2) * (half + gap) + (h - w) / 2;
                p.drawRect(QRectF(x, y, half, half));
            }
            p.restore();
            break;
        }
        case KeyPicture::ContextMenu: {
            const QRectF menu(r.left() + w * 0.1, r.top(), w * 0.6, h * 0.85);
            p.drawRect(menu);
            for (int i = 1; i <= 3; ++i) {
                // Entries at a quarter, half and three quarters of the menu's height.
                const qreal y = menu.top() + menu.height() * i / 4;
                p.drawLine(QPointF(menu.left() + 3, y), QPointF(menu.right() - 3, y));
            }
            p.save();
            p.setBrush(p.pen().color());
            // The mouse pointer's tip lies inside the menu, whose right edge is at 0.7 of the
            // width; its body reaches out to 0.94 and down to the bottom edge.
            const QPointF tip(r.left() + w * 0.62, r.top() + h * 0.55);
            p.drawPolygon(QPolygonF{tip, tip + QPointF(0, h * 0.45), tip + QPointF(w * 0.32, h * 0.32)});
            p.restore();
            break;
        }
        case KeyPicture::PageUp:
            p.drawLine(QPointF(r.left() + w * 0.2, r.top()), QPointF(r.right() - w * 0.2, r.top()));
            // Stops 2 short of the bar, so that tip and bar stay apart.
            arrow(p, {c.x(), r.bottom()}, {c.x(), r.top() + 2}, head);
            break;
        case KeyPicture::PageDown:
            p.drawLine(QPointF(r.left() + w * 0.2, r.bottom()), QPointF(r.right() - w * 0.2, r.bottom()));
            arrow(p, {c.x(), r.top()}, {c.x(), r.bottom() - 2}, head);
            break;
    }
}

// The floppy disk, designed at 16 x 16.
void drawFloppyDisk(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(38, 62, 120);
    // Width 1 on coordinates ending in .5 covers whole pixels at 16 x 16: the edge at 1.5 fills 1
    // to 2.
    p.setPen(QPen(body.darker(150), 1));
    p.setBrush(body);
    QPainterPath shape;
    shape.moveTo(1.5, 1.5);
    shape.lineTo(12.5, 1.5);
    shape.lineTo(14.5, 3.5);
    shape.lineTo(14.5, 14.5);
    shape.lineTo(1.5, 14.5);
    shape.closeSubpath();
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(4, 1.5, 7, 4.5));  // shutter
    // The body's colour again, so that the slot looks like a hole in the shutter.
    p.setBrush(body);
    p.drawRect(QRectF(8.5, 2.2, 1.6, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));  // label
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawLine(QPointF(4.5, 10.5), QPointF(11.5, 10.5));
    p.drawLine(QPointF(4.5, 12.5), QPointF(11.5, 12.5));
}

}  // namespace

QIcon keyPicture(KeyPicture picture, const QSize& size) {
    // Both values are captured by copy because the icon draws after this call has returned. The
    // design size is a divisor below, so neither side may be zero.
    return drawnIcon([picture, design = size](QSize shown, qreal ratio) {
        QPixmap pixmap = transparentPixmap(shown, ratio);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on everything is in design units, the pen included: a 32 x 32 design shown at
        // 48 x 48 is scaled by 1.5, and the 1.6 pen comes out 2.4 wide.
        p.scale(shown.width() / qreal(design.width()), shown.height() / qreal(design.height()));
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Leaves room for the strokes, whose round ends reach 0.8 beyond their points.
        const qreal margin = 3;
        drawKeySymbol(p, picture,
                      QRectF(margin, margin, design.width() - 2 * margin, design.height() - 2 * margin));
        return pixmap;
    });
}

QIcon floppyDiskIcon() {
    return drawnIcon([](QSize shown, qreal ratio) {
        QPixmap pixmap = transparentPixmap(shown, ratio);
        QPainter p(&pixmap);
        p.scale(shown.width() / 16.0, shown.height() / 16.0);
        drawFloppyDisk(p);
        return pixmap;
    });
}

QPixmap mousePicture(const QSize& size, qreal devicePixelRatio) {
    QPixmap pixmap = transparentPixmap(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 wide and reaches 1 beyond this rectangle, so the inset of 1.5 keeps it from
    // being cut off at the edges.
    const QRectF body(1.5, 1.5, size.width() - 3, size.height() - 3);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(205, 205, 210));
    shade.setColorAt(0.5, QColor(240, 240, 244));
    shade.setColorAt(1, QColor(180, 180, 186));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(shade);
    p.drawRoundedRect(body, body.width() * 0.45, body.height() * 0.3);
    // The cable leaves the mouse at the top.
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    p.drawLine(QPointF(body.center().x(), 0), QPointF(body.center().x(), 2));
    return pixmap;
}

QPixmap voiceDialogPicture(const QSize& size, qreal devicePixelRatio) {
    QPixmap pixmap = sharpPixmap(size, devicePixelRatio, Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(70, 78, 60));
    sky.setColorAt(1, QColor(28, 30, 24));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // A soldier's helmet seen from the side.
    const QRectF dome(w * 0.15, h * 0.62, w * 0.7, h * 0.2);
    // The highlight sits a fifth of the dome's width left of its centre, as if lit from that side.
    QRadialGradient steel(dome.center() - QPointF(dome.width() * 0.2, 0), dome.width() * 0.6);
    steel.setColorAt(0, QColor(132, 140, 96));
    steel.setColorAt(1, QColor(62, 68, 40));
    p.setPen(QPen(QColor(20, 22, 14), 2));
    p.setBrush(steel);
    QPainterPath helmet;
    helmet.moveTo(dome.left(), dome.bottom());
    // The arc's ellipse is twice as high as the dome, so that its upper half fills it. It starts
    // at the left end, where moveTo stands, and the negative sweep goes clockwise over the top to
    // the right end.
    helmet.arcTo(QRectF(dome.left(), dome.top(), dome.width(), dome.height() * 2), 180, -180);
    helmet.closeSubpath();
    p.drawPath(helmet);
    // The brim is wider than the dome and is drawn later, covering the dome's straight lower edge.
    p.drawRoundedRect(QRectF(w * 0.08, dome.bottom() - 4, w * 0.84, 9), 4, 4);

    // A speech bubble with the waves of the radio around it.
    const QRectF bubble(w * 0.2, h * 0.16, w * 0.6, h * 0.24);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each ring lies 12 further out and is fainter: opacity 230, 170, 110.
        p.setPen(QPen(QColor(230, 200, 60, 230 - i * 60), 4, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring = bubble.adjusted(-12.0 - 12 * i, -12.0 - 12 * i, 12.0 + 12 * i, 12.0 + 12 * i);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: -35 to 35 is
        // the right side, 145 to 215 the left.
        p.drawArc(ring, -35 * 16, 70 * 16);
        p.drawArc(ring, 145 * 16, 70 * 16);
    }
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(245, 240, 220));
    QPainterPath speech;
    speech.addRoundedRect(bubble, 14, 14);
    QPainterPath tail;
    // The tail starts 2 inside the bubble so that united() merges both into one outline without a
    // line between them. At a height of 200 the bubble ends at 80, the tail's tip is at 112 and
    // the dome begins at 124.
    tail.moveTo(bubble.left() + bubble.width() * 0.35, bubble.bottom() - 2);
    tail.lineTo(bubble.left() + bubble.width() * 0.3, dome.top() - h * 0.06);
    tail.lineTo(bubble.left() + bubble.width() * 0.55, bubble.bottom() - 2);
    tail.closeSubpath();
    p.drawPath(speech.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(bubble.center().x() + i * bubble.width() * 0.22, bubble.center().y()), 7, 7);
    return pixmap;
}

}  // namespace kornblitz
