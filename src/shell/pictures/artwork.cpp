// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/artwork.h"

#include "shell/desktop/desktop.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <random>

namespace kornblitz {

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kGold(226, 190, 64);
const QColor kOlive(128, 128, 0);

// Transparent unless told otherwise, which keeps the corners around the logo, the glyphs and the
// round emblem clear. Pictures that cover their whole area pass a fill.
QPixmap blankPixmap(QSize size, qreal devicePixelRatio, const QColor& fill = Qt::transparent) {
    return sharpPixmap(size, devicePixelRatio, fill);
}

// Hints belong to the painter and not to the pixmap, so each picture calls this once, right after
// opening its painter.
void antialiased(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// The lightning bolt of the name, fitted into `box`.
void drawBolt(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& outline) {
    // Corners as fractions of the box, with y growing downwards, so one shape serves any size. In
    // the splash's box, 92 wide from x = 26 and starting at y = 14, the first corner lands at 26 +
    // 0.55 * 92 = 76.6 and 14.
    static constexpr QPointF kShape[] = {{0.55, 0.0},  {0.10, 0.55}, {0.42, 0.55}, {0.25, 1.0},
                                         {0.90, 0.38}, {0.56, 0.38}, {0.80, 0.0}};
    QPolygonF bolt;
    for (const QPointF& point : kShape)
        bolt << QPointF(box.left() + point.x() * box.width(), box.top() + point.y() * box.height());
    // The outline grows with the bolt but never gets thinner than 1: about 3.1 for the splash's 92
    // and 1.3 for the logo's 40.
    painter.setPen(QPen(outline, std::max(1.0, box.width() / 30.0)));
    painter.setBrush(fill);
    painter.drawPolygon(bolt);
}

// One ear of grain on its stalk.
void drawWheat(QPainter& painter, QPointF base, qreal height, qreal lean, const QColor& colour) {
    // The base stays put and `lean` moves the tip sideways; a negative value leans it to the left.
    const QPointF top(base.x() + lean, base.y() - height);
    painter.setPen(QPen(colour.darker(130), 1.2));
    painter.drawLine(base, top);
    // The ear is one dashed stroke: each dash with its round caps is a grain.
    const qreal grain = std::max(1.5, height / 14.0);
    QPen ear(colour, grain * 1.8, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths count in pen widths. A dash of 0.3 gains half a width from each round cap and
    // so covers 1.3, while the pattern repeats after 1.1: neighbouring grains overlap a little and
    // the ear has no gaps.
    ear.setDashPattern({0.3, 0.8});
    painter.setPen(ear);
    // The same 0.62 scales both lean and height, so this point lies exactly on the stalk and the
    // ear covers its upper 38 percent.
    const QPointF earBottom(base.x() + lean * 0.62, base.y() - height * 0.62);
    painter.drawLine(earBottom, top);
}

// The same text twice: first in translucent black, two units right and down, then in its colour on
// top. Swapping the two would lay the shadow over the letters.
void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour) {
    painter.setPen(QColor(0, 0, 0, 170));
    painter.drawText(box.translated(2, 2), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// --- Map slides ---------------------------------------------------------

enum class Motif {
    Coast,
    Ruins,
    SteelBridge,
    StoneBridge,
    WinterRuins,
    DesertTown,
    City,
    Harbour,
    SnowForest,
    Farmland,
    Hedgerows,
    Station
};

// What tells one slide from another: the scene and its three main colours. The values carry no
// alpha byte, and need none, since QColor ignores the alpha of a QRgb and makes the colour opaque.
struct SlideArt {
    Motif motif;
    QRgb skyTop;
    QRgb skyBottom;
    QRgb ground;
};

// The row number is the slide number that mapSlidePicture() looks up, so moving a row gives
// another slide its picture. The assertion below checks the count but not the order.
constexpr SlideArt kSlideArt[] = {
    {Motif::Coast, 0x3a7bd5, 0xbfe3ff, 0xd9c68c},        // Südfrankreich
    {Motif::Ruins, 0x5b5b5b, 0xb9a88a, 0x6b5a3a},        // Zerstörtest Dorf
    {Motif::SteelBridge, 0x50627a, 0xc9c3b0, 0x4f6b3a},  // Remagen
    {Motif::StoneBridge, 0x6d87a8, 0xe3d9c0, 0x5f7a45},  // Die Brücke
    {Motif::WinterRuins, 0x7b8791, 0xd5d9dc, 0xe9eef2},  // Stalingrad
    {Motif::DesertTown, 0x2f8fd8, 0xf5e1b0, 0xd8b878},   // Algier
    {Motif::City, 0x3d4a66, 0xd89a6a, 0x55524c},         // Die Stadt
    {Motif::Harbour, 0x46627f, 0xaec3d2, 0x4a4a48},      // Brest
    {Motif::SnowForest, 0x9fb4c7, 0xf0f4f7, 0xf7fafc},   // Verschneit
    {Motif::Farmland, 0x4f8fcf, 0xd8ecff, 0x7ea04a},     // Renan
    {Motif::Hedgerows, 0x6f8fa8, 0xdfe6da, 0x6e8f3e},    // Stlo
    {Motif::Station, 0x59616b, 0xc8b8a0, 0x4b4540},      // Bahnhof
};
static_assert(std::size(kSlideArt) == kMapSlideCount);

// `x` is the left wall, `groundY` the foot and `height` that of the walls alone; a pitched roof
// comes on top. A ruin uses neither `roof` nor `flatRoof`. The painter is left without a pen and
// with the window colour as its brush, so callers must set both again before drawing shapes of
// their own.
void drawHouse(QPainter& painter, qreal x, qreal groundY, qreal width, qreal height, const QColor& wall,
               const QColor& roof, bool ruined, bool flatRoof = false) {
    painter.setPen(QPen(wall.darker(160), 1));
    painter.setBrush(wall);
    if (ruined) {
        QPolygonF broken;
        // The walls stay upright at the sides while the top edge is broken, between 0.55 and 1.05
        // of the height.
        broken << QPointF(x, groundY) << QPointF(x, groundY - height)
               << QPointF(x + width * 0.3, groundY - height * 0.8)
               << QPointF(x + width * 0.45, groundY - height * 1.05)
               << QPointF(x + width * 0.7, groundY - height * 0.55)
               << QPointF(x + width, groundY - height * 0.7) << QPointF(x + width, groundY);
        painter.drawPolygon(broken);
    } else {
        painter.drawRect(QRectF(x, groundY - height, width, height));
        if (!flatRoof) {
            painter.setBrush(roof);
            QPolygonF top;
            // The eaves reach 2 beyond each wall, and the ridge rises by 0.45 of the width, so a
            // wide house gets a taller roof.
            top << QPointF(x - 2, groundY - height) << QPointF(x + width / 2, groundY - height - width * 0.45)
                << QPointF(x + width + 2, groundY - height);
            painter.drawPolygon(top);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ruined ? QColor(30, 30, 30) : QColor(60, 60, 70));
    // Windows scale with the width, and the loops fit in as many as there is room for. The
    // farmhouse, 34 by 20, has windows 5.7 wide: columns start at 4.5, 15.9 and 27.2 from the left
    // wall, and a second row would fall too near the ground, so it gets one row of three.
    const qreal window = std::max(3.0, width / 6);
    for (qreal wy = groundY - height + window; wy < groundY - window * 1.5; wy += window * 2.2)
        for (qreal wx = x + window * 0.8; wx < x + width - window; wx += window * 2)
            painter.drawRect(QRectF(wx, wy, window, window * 1.2));
}

// `x` is the middle of the trunk and `groundY` its foot. The trunk goes first so that the lowest
// tier, which ends at 0.9 of the height, covers its upper half.
void drawPine(QPainter& painter, qreal x, qreal groundY, qreal height, bool snowy) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 50, 30));
    painter.drawRect(QRectF(x - 1.5, groundY - height * 0.2, 3, height * 0.2));
    for (int layer = 0; layer < 3; ++layer) {
        // Tiers start 0.25 of the height apart but are 0.4 tall, so each lower one overlaps the
        // one above. For a height of 40 they start 0, 10 and 20 below the tip, with half widths of
        // 7.2, 10.4 and 13.6.
        const qreal top = groundY - height + layer * height * 0.25;
        const qreal half = height * (0.18 + layer * 0.08);
        QPolygonF tier;
        tier << QPointF(x, top) << QPointF(x - half, top + height * 0.4)
             << QPointF(x + half, top + height * 0.4);
        painter.setBrush(QColor(34, 80, 44));
        painter.drawPolygon(tier);
        if (snowy) {
            painter.setBrush(QColor(250, 252, 255));
            QPolygonF cap;
            // The cap ends 0.16 of the height below the tier's tip, before the next tier begins at
            // 0.25, so that tier cannot paint over it. At that depth the tier's half width is 0.4
            // of `half`; the cap's 0.45 lets the snow hang slightly over the edge.
            cap << QPointF(x, top) << QPointF(x - half * 0.45, top + height * 0.16)
                << QPointF(x + half * 0.45, top + height * 0.16);
            painter.drawPolygon(cap);
        }
    }
}

void drawHills(QPainter& painter, QSizeF size, qreal baseY, qreal amplitude, const QColor& colour,
               int variant) {
    // Seeded from the variant, so a slide keeps its skyline however often it is drawn. A seed of 0
    // is replaced by 1 in this generator, so variants 0 and 1 give the same random sequence.
    std::minstd_rand random(static_cast<unsigned>(variant));
    std::uniform_real_distribution<qreal> jitter(-amplitude, amplitude);
    QPainterPath path(QPointF(0, size.height()));
    path.lineTo(0, baseY);
    // One curve for every 40 units. A quadratic curve gets only part of the way to its control
    // point, and the end points are damped to 0.4, so the ridge stays within 0.7 of the amplitude
    // around baseY. The last curve runs past the right edge, to 320 for a width of 273, so no gap
    // opens there before the outline is closed.
    for (qreal x = 0; x <= size.width() + 40; x += 40)
        path.quadTo(x + 20, baseY + jitter(random), x + 40, baseY + jitter(random) * 0.4);
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

// Fills the area, then strews ripples over it. Ripples count from the picture's left edge and not
// from the area's, which suits the callers since their areas start at x = 0. The white ripple pen
// stays set afterwards, so the callers replace it before they draw on.
void drawWater(QPainter& painter, const QRectF& area, const QColor& colour) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, colour.lighter(120));
    gradient.setColorAt(1, colour.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(area);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (qreal y = area.top() + 4; y < area.bottom(); y += 6)
        for (qreal x = std::fmod(y * 7, 30.0); x < area.right(); x += 30)
            painter.drawLine(QPointF(x, y), QPointF(x + 10, y));
}

// Puffs climb to the right, growing and fading as they go. In a plume of six the last has i = 5:
// alpha 60, radius 20, 30 to the right and 50 up. The count must stay at 11 or below, as the
// twelfth puff would get a negative alpha.
void drawSmoke(QPainter& painter, QPointF from, int puffs) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        painter.setBrush(QColor(60, 60, 60, 120 - i * 12));
        const qreal r = 5 + i * 3;
        painter.drawEllipse(QPointF(from.x() + i * 6, from.y() - i * 10), r, r * 0.8);
    }
}

// Paints a scene over the sky from back to front, so the order of the calls decides what hides
// what. Places are mostly fractions of the size, but many widths and counts are fixed units chosen
// to fill the slide's 273 by 161; another size would need them adjusted. The helpers do not
// restore pen or brush, which is why the cases set them again after calling one.
void drawMotif(QPainter& painter, const SlideArt& art, QSizeF size, int variant) {
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor ground(art.ground);
    // A generator apart from the one in drawHills(), so changing the hills does not move the
    // houses or trees. Adding 17 keeps the seed for variant 0 away from zero.
    std::minstd_rand random(static_cast<unsigned>(variant) * 7919u + 17u);
    std::uniform_real_distribution<qreal> unit(0, 1);

    switch (art.motif) {
        case Motif::Coast:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 236, 150));
            painter.drawEllipse(QPointF(w * 0.8, h * 0.2), 12, 12);
            drawHills(painter, size, h * 0.42, 10, QColor(110, 120, 80), variant);
            // Painted after the hills, whose shape reaches down to the bottom edge: the water cuts
            // them off at half height. The houses come later and stand at 0.47, just above the
            // shoreline.
            drawWater(painter, QRectF(0, h * 0.5, w, h * 0.5), QColor(40, 110, 170));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            painter.drawPolygon(QPolygonF({QPointF(0, h), QPointF(0, h * 0.75), QPointF(w * 0.45, h * 0.85),
                                           QPointF(w, h * 0.95), QPointF(w, h)}));
            for (int i = 0; i < 4; ++i)
                drawHouse(painter, w * 0.05 + i * 22, h * 0.47, 18, 14, QColor(238, 228, 205),
                          QColor(190, 90, 60), false);
            break;
        case Motif::Ruins:
        case Motif::WinterRuins: {
            const bool winter = art.motif == Motif::WinterRuins;
            drawHills(painter, size, h * 0.62, 6, ground.darker(115), variant);
            for (int i = 0; i < 6; ++i) {
                const qreal bw = 28 + unit(random) * 18;
                // Winter buildings are 50 to 90 tall, the others 28 to 48. Width and height are
                // drawn from the generator in separate statements, which fixes which number goes
                // to which.
                const qreal bh = (winter ? 50 : 28) + unit(random) * (winter ? 40 : 20);
                // In winter all six are ruined; otherwise the even ones are, and whole houses
                // stand between them.
                drawHouse(painter, 8 + i * 45, h * 0.78, bw, bh,
                          winter ? QColor(150, 150, 150) : QColor(170, 150, 120), QColor(120, 70, 50),
                          i % 2 == 0 || winter);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            // Starts exactly at the houses' foot line and covers the hills below it.
            painter.drawRect(QRectF(0, h * 0.78, w, h * 0.22));
            drawSmoke(painter, QPointF(w * 0.35, h * 0.45), 6);
            drawSmoke(painter, QPointF(w * 0.75, h * 0.5), 5);
            break;
        }
        case Motif::SteelBridge:
        case Motif::StoneBridge: {
            drawHills(painter, size, h * 0.5, 14, ground.darker(120), variant);
            drawWater(painter, QRectF(0, h * 0.68, w, h * 0.32), QColor(60, 90, 110));
            const qreal deck = h * 0.6;
            painter.setPen(Qt::NoPen);
            if (art.motif == Motif::SteelBridge) {
                painter.setBrush(QColor(70, 60, 55));
                // The towers start 30 above the deck and are 50 tall, so they reach 20 below it,
                // past the waterline.
                painter.drawRect(QRectF(w * 0.05, deck - 30, 16, 50));
                painter.drawRect(QRectF(w * 0.88, deck - 30, 16, 50));
                painter.setPen(QPen(QColor(50, 50, 55), 2));
                painter.setBrush(Qt::NoBrush);
                QPainterPath arch(QPointF(w * 0.1, deck));
                // The control point lies midway between the ends, so x advances evenly along the
                // curve and the verticals can follow it by a plain parabola in x. At 0.15 of the
                // width the squared term is 0.766, which leaves a vertical of 22.5 * 0.234, about
                // 5.3; at 0.1 and 0.9 it would be zero.
                arch.quadTo(w * 0.5, deck - 45, w * 0.9, deck);
                painter.drawPath(arch);
                // The arch is a quadratic curve: its crown lies half way to the control point.
                for (qreal x = w * 0.15; x < w * 0.88; x += 12)
                    painter.drawLine(QPointF(x, deck),
                                     QPointF(x, deck - 22.5 * (1 - std::pow((x - w * 0.5) / (w * 0.4), 2))));
                painter.drawLine(QPointF(0, deck), QPointF(w, deck));
            } else {
                painter.setBrush(QColor(160, 145, 120));
                painter.drawRect(QRectF(0, deck - 6, w, 8));
                for (int i = 0; i < 4; ++i) {
                    // The opening is cut out of the block and not painted over it, so that the
                    // water already drawn shows through the arch.
                    QPainterPath pier;
                    const qreal x = w * (0.05 + i * 0.25);
                    pier.addRect(QRectF(x, deck, w * 0.22, h - deck));
                    QPainterPath opening;
                    // At 1.3 times the drop to the bottom edge, the ellipse runs out of the
                    // picture, so the arch stays open below and never closes into an oval.
                    opening.addEllipse(QRectF(x + w * 0.02, deck + 6, w * 0.18, (h - deck) * 1.3));
                    painter.drawPath(pier.subtracted(opening));
                }
            }
            break;
        }
        case Motif::DesertTown:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 245, 200));
            painter.drawEllipse(QPointF(w * 0.15, h * 0.2), 14, 14);
            painter.setBrush(ground);
            painter.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
            // Rows and heights alternate at different paces, feet by 0 or 6 and heights by 18, 26
            // or 34, so the pattern repeats only after six houses. The last one ends at 4 + 7 * 34
            // + 28 = 270, just inside the slide.
            for (int i = 0; i < 8; ++i)
                drawHouse(painter, 4 + i * 34, h * 0.72 + (i % 2) * 6, 28, 18 + (i % 3) * 8,
                          QColor(245, 242, 232), Qt::white, false, true);
            painter.setBrush(QColor(240, 236, 225));
            painter.drawEllipse(QRectF(w * 0.55, h * 0.32, 34, 30));
            // Overlaps the lower part of the ellipse in the same colour, so the two merge into a
            // dome on its block.
            painter.drawRect(QRectF(w * 0.55, h * 0.45, 34, 22));
            painter.drawRect(QRectF(w * 0.78, h * 0.2, 8, 45));
            painter.setPen(QPen(QColor(90, 70, 40), 3));
            painter.drawLine(QPointF(w * 0.3, h * 0.72), QPointF(w * 0.32, h * 0.42));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(40, 110, 50));
            // The leaves spread to both sides of the middle one and droop by 3 a step: the
            // outermost sit 14 to the side and 6 lower.
            for (int leaf = 0; leaf < 5; ++leaf)
                painter.drawEllipse(QPointF(w * 0.32 + (leaf - 2) * 7, h * 0.42 + std::abs(leaf - 2) * 3), 9,
                                    3);
            break;
        case Motif::City:
            // Houses stand 31 apart and are 29 wide, so the ninth runs slightly over the right
            // edge and the row fills the slide. Every third roof is flat, beginning with the
            // second house.
            for (int i = 0; i < 9; ++i)
                drawHouse(painter, i * 31, h * 0.86, 29, 40 + unit(random) * 45, QColor(120 + i * 6, 105, 95),
                          QColor(80, 60, 60), false, i % 3 == 1);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(70, 65, 70));
            painter.drawPolygon(QPolygonF(
                {QPointF(w * 0.62, h * 0.1), QPointF(w * 0.58, h * 0.4), QPointF(w * 0.66, h * 0.4)}));
            painter.drawRect(QRectF(w * 0.58, h * 0.4, w * 0.08, h * 0.46));
            painter.setBrush(ground);
            painter.drawRect(QRectF(0, h * 0.86, w, h * 0.14));
            break;
        case Motif::Harbour:
            drawWater(painter, QRectF(0, h * 0.62, w, h * 0.38), QColor(50, 75, 95));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            // Laid over the water's upper edge, from 0.55 to 0.65 of the height, so that the quay
            // has a front standing in the water.
            painter.drawRect(QRectF(0, h * 0.55, w * 0.45, h * 0.1));
            for (int i = 0; i < 3; ++i)
                drawHouse(painter, 4 + i * 36, h * 0.55, 32, 24 + i * 6, QColor(130, 120, 110),
                          QColor(70, 60, 60), false);
            painter.setPen(QPen(QColor(40, 40, 40), 3));
            painter.drawLine(QPointF(w * 0.5, h * 0.62), QPointF(w * 0.5, h * 0.15));
            painter.drawLine(QPointF(w * 0.5, h * 0.18), QPointF(w * 0.72, h * 0.3));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60, 62, 68));
            // Comes after the crane, so the hull hides whatever of it lies behind.
            painter.drawPolygon(QPolygonF({QPointF(w * 0.58, h * 0.66), QPointF(w * 0.98, h * 0.66),
                                           QPointF(w * 0.93, h * 0.8), QPointF(w * 0.62, h * 0.8)}));
            painter.drawRect(QRectF(w * 0.72, h * 0.55, w * 0.1, h * 0.11));
            drawSmoke(painter, QPointF(w * 0.78, h * 0.5), 4);
            break;
        case Motif::SnowForest:
            drawHills(painter, size, h * 0.55, 12, QColor(225, 232, 240), variant);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            painter.drawRect(QRectF(0, h * 0.8, w, h * 0.2));
            for (int i = 0; i < 11; ++i)
                drawPine(painter, 10 + i * 25 + unit(random) * 8, h * (0.78 + unit(random) * 0.12),
                         40 + unit(random) * 35, true);
            painter.setBrush(Qt::white);
            // Last of all, so that the flakes also fall in front of the trees.
            for (int flake = 0; flake < 60; ++flake)
                painter.drawEllipse(QPointF(unit(random) * w, unit(random) * h), 1.2, 1.2);
            break;
        case Motif::Farmland:
        case Motif::Hedgerows: {
            drawHills(painter, size, h * 0.5, 12, ground.lighter(115), variant);
            // The nearer range is darker and lower; the next variant gives it a skyline of its
            // own, or it would repeat the one behind it.
            drawHills(painter, size, h * 0.65, 8, ground, variant + 1);
            painter.setPen(QPen(QColor(50, 80, 30), art.motif == Motif::Hedgerows ? 4 : 1));
            for (int i = 0; i < 6; ++i) {
                const qreal y = h * 0.7 + i * 8;
                painter.drawLine(QPointF(0, y), QPointF(w, y + (i % 2 ? 10 : -6)));
            }
            if (art.motif == Motif::Hedgerows) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(150, 140, 125));
                painter.drawRect(QRectF(w * 0.7, h * 0.25, 14, 40));
                painter.drawPolygon(QPolygonF({QPointF(w * 0.7 - 2, h * 0.25), QPointF(w * 0.7 + 7, h * 0.1),
                                               QPointF(w * 0.7 + 16, h * 0.25)}));
                drawHouse(painter, w * 0.58, h * 0.5, 26, 18, QColor(180, 170, 150), QColor(90, 80, 80),
                          true);
            } else {
                drawHouse(painter, w * 0.2, h * 0.6, 34, 20, QColor(225, 215, 190), QColor(150, 60, 40),
                          false);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(40, 90, 40));
                painter.drawEllipse(QPointF(w * 0.12, h * 0.52), 10, 14);
                painter.drawEllipse(QPointF(w * 0.75, h * 0.5), 12, 16);
            }
            break;
        }
        case Motif::Station: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            painter.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
            painter.setBrush(QColor(110, 100, 90));
            painter.drawRect(QRectF(0, h * 0.62, w * 0.55, h * 0.08));
            painter.setBrush(QColor(80, 70, 65));
            painter.drawPolygon(QPolygonF({QPointF(0, h * 0.3), QPointF(w * 0.6, h * 0.3),
                                           QPointF(w * 0.55, h * 0.38), QPointF(0, h * 0.38)}));
            // Still in the roof's colour: the posts run from its lower edge at 0.38 to the
            // platform at 0.62.
            for (qreal x = 10; x < w * 0.55; x += 30)
                painter.drawRect(QRectF(x, h * 0.38, 3, h * 0.24));
            painter.setPen(QPen(QColor(160, 160, 165), 2));
            painter.drawLine(QPointF(0, h * 0.84), QPointF(w, h * 0.84));
            painter.drawLine(QPointF(0, h * 0.92), QPointF(w, h * 0.92));
            painter.setPen(QPen(QColor(90, 70, 50), 2));
            // The sleepers are slanted strokes laid over both rails, from 0.82 to 0.95. The engine
            // is painted after the track and so stands in front of it.
            for (qreal x = 2; x < w; x += 9)
                painter.drawLine(QPointF(x, h * 0.82), QPointF(x - 3, h * 0.95));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 32, 35));
            painter.drawRect(QRectF(w * 0.55, h * 0.6, w * 0.3, h * 0.2));
            painter.drawRect(QRectF(w * 0.8, h * 0.48, w * 0.1, h * 0.32));
            painter.drawRect(QRectF(w * 0.6, h * 0.5, 8, h * 0.1));
            painter.setBrush(QColor(150, 30, 30));
            for (int wheel = 0; wheel < 4; ++wheel)
                painter.drawEllipse(QPointF(w * 0.6 + wheel * 18, h * 0.82), 6, 6);
            drawSmoke(painter, QPointF(w * 0.62, h * 0.45), 6);
            break;
        }
    }
}

// The glyphs are square, with a side taken from the shorter edge of the box and at least 1, so an
// empty box still yields a valid pixmap.
QPixmap glyphPixmap(Glyph glyph, QSize box, qreal devicePixelRatio) {
    const int size = std::max(1, std::min(box.width(), box.height()));
    QPixmap pixmap = blankPixmap(QSize(size, size), devicePixelRatio);
    QPainter painter(&pixmap);
    antialiased(painter);
    // From here on the coordinates are on a grid of 20 by 20, and pens scale along with it: at a
    // side of 16 the factor is 0.8 and the ink pen of 1.5 becomes 1.2.
    painter.scale(size / 20.0, size / 20.0);
    const QColor ink(40, 40, 40);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
        case Glyph::Keyboard:
            painter.setBrush(QColor(230, 230, 230));
            painter.drawRoundedRect(QRectF(1.5, 5, 17, 10), 2, 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            // Five keys at a pitch of 3 end at 3.5 + 4 * 3 + 1.8 = 17.3, inside the case, whose
            // right edge is at 18.5.
            for (int row = 0; row < 2; ++row)
                for (int key = 0; key < 5; ++key)
                    painter.drawRect(QRectF(3.5 + key * 3, 7 + row * 3, 1.8, 1.8));
            painter.drawRect(QRectF(6, 12.6, 8, 1.4));
            break;
        case Glyph::Models:
            painter.setBrush(QColor(85, 107, 47));
            painter.drawEllipse(QPointF(10, 6), 3.5, 3.5);
            painter.drawRoundedRect(QRectF(4, 10.5, 12, 8), 3, 3);
            painter.setBrush(QColor(70, 80, 40));
            painter.drawRect(QRectF(5.5, 1.5, 9, 2.2));
            break;
        case Glyph::Exit:
            painter.setBrush(QColor(150, 110, 70));
            painter.drawRect(QRectF(3, 2, 9, 16));
            painter.setPen(QPen(QColor(190, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(9, 10), QPointF(18, 10));
            // The tip of the head repeats the end point of the shaft, so both must be moved
            // together. The same goes for the arrow of Back.
            painter.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(18, 10), QPointF(15, 13)}));
            break;
        case Glyph::Back:
            painter.setPen(QPen(QColor(30, 90, 160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(4, 10), QPointF(17, 10));
            painter.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(4, 10), QPointF(9, 15)}));
            break;
        case Glyph::Download:
            painter.setPen(QPen(QColor(30, 120, 50), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(10, 2), QPointF(10, 12));
            painter.drawPolyline(QPolygonF({QPointF(6, 8.5), QPointF(10, 12.5), QPointF(14, 8.5)}));
            painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(
                QPolygonF({QPointF(3, 13), QPointF(3, 17.5), QPointF(17, 17.5), QPointF(17, 13)}));
            break;
        case Glyph::Home:
            painter.setBrush(QColor(200, 70, 50));
            painter.drawPolygon(QPolygonF({QPointF(10, 2.5), QPointF(2, 10), QPointF(18, 10)}));
            painter.setBrush(QColor(235, 225, 200));
            painter.drawRect(QRectF(4.5, 10, 11, 7.5));
            painter.setBrush(ink);
            painter.drawRect(QRectF(8.5, 12.5, 3, 5));
            break;
    }
    return pixmap;
}

}  // namespace

// Layers from back to front: sky, glow, grain, bolt, then the lettering, which must come last to
// stay readable.
QPixmap drawSplashPicture(qreal devicePixelRatio) {
    const QSize size(497, 211);
    QPixmap pixmap = blankPixmap(size, devicePixelRatio, kOlive);
    QPainter painter(&pixmap);
    antialiased(painter);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(44, 48, 18));
    sky.setColorAt(0.55, QColor(128, 128, 0));
    sky.setColorAt(1, QColor(196, 170, 80));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    QRadialGradient glow(QPointF(410, 150), 160);
    glow.setColorAt(0, QColor(255, 230, 140, 160));
    // The same colour with alpha 0, not another one: beyond its radius a gradient goes on with its
    // last stop, so the rest of the picture is left as it was.
    glow.setColorAt(1, QColor(255, 230, 140, 0));
    painter.fillRect(QRect(QPoint(0, 0), size), glow);

    // A fixed seed, so the field of grain looks the same each time the splash is drawn, at any
    // pixel ratio.
    std::minstd_rand random(1944);
    std::uniform_real_distribution<qreal> unit(0, 1);
    for (int i = 0; i < 90; ++i) {
        const qreal x = unit(random) * size.width();
        // The stalks are rooted 4 below the lower edge, which hides their feet. Taking 0.4 off a
        // number between 0 and 1 makes most lean to the right, from -4 to 6.
        drawWheat(painter, QPointF(x, size.height() + 4), 34 + unit(random) * 26, (unit(random) - 0.4) * 10,
                  QColor(214, 178, 70).darker(100 + static_cast<int>(unit(random) * 40)));
    }

    drawBolt(painter, QRectF(26, 14, 92, 170), QColor(255, 236, 120), QColor(70, 50, 0));
    painter.setFont(windowsFont(QStringLiteral("Arial Black"), 58, true));
    drawShadowedText(painter, QRectF(124, 24, 360, 90), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kornblitz"), QColor(255, 250, 235));
    painter.setFont(windowsFont(QStringLiteral("Arial"), 15, true));
    drawShadowedText(painter, QRectF(128, 108, 360, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Artwork", "cfg-Werkzeug für Medal of Honor  AA | SH | BT"),
                     QColor(250, 236, 190));
    painter.setFont(windowsFont(QStringLiteral("Arial"), 12, true));
    // Aligned right in a box that ends at 486, so the version keeps 11 clear of the edge however
    // long it grows.
    drawShadowedText(painter, QRectF(0, 186, 486, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("V ") + QString::fromLatin1(kVersion), QColor(255, 255, 255));
    return pixmap;
}

// `configName` goes into the second line as it is, so the caller has to wait until the right name
// is known.
QPixmap logoPicture(qreal devicePixelRatio, const QString& configName) {
    const QSize size(297, 81);
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    antialiased(painter);
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, QColor(28, 28, 24));
    background.setColorAt(1, QColor(82, 84, 36));
    painter.setPen(QPen(kGold, 1));
    painter.setBrush(background);
    // A pen of width 1 straddles its path; the inset of a half keeps the whole border inside the
    // pixmap and, at a pixel ratio of 1, on whole pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    // Stalks 7 apart, from 200 to 291, in four heights from 22 to 37 that repeat. They are painted
    // before the text, which may run across them.
    for (int i = 0; i < 14; ++i)
        drawWheat(painter, QPointF(200 + i * 7, 80), 22 + (i % 4) * 5, 3, QColor(150, 126, 50));
    drawBolt(painter, QRectF(10, 8, 40, 65), QColor(255, 226, 90), QColor(80, 55, 0));
    painter.setFont(windowsFont(QStringLiteral("Arial Black"), 30, true));
    drawShadowedText(painter, QRectF(58, 6, 235, 44), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("KORNBLITZ"), kGold);
    painter.setFont(windowsFont(QStringLiteral("Arial"), 11, true));
    drawShadowedText(painter, QRectF(60, 50, 230, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     configName + QStringLiteral("  \u00b7  AA | SH | BT"), QColor(220, 220, 210));
    return pixmap;
}

// All measures follow from the height: the rose takes a square at the left and the text begins
// beyond it. At a height of 60 the ring has a radius of 25 around x = 36 and ends at 61, and the
// title starts at 74. The height must be above 10 or no radius is left.
QPixmap finderBanner(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap = blankPixmap(size, devicePixelRatio, Qt::black);
    QPainter painter(&pixmap);
    antialiased(painter);
    QLinearGradient background(0, 0, size.width(), 0);
    background.setColorAt(0, QColor(60, 62, 20));
    background.setColorAt(0.6, QColor(20, 20, 10));
    background.setColorAt(1, Qt::black);
    painter.fillRect(QRect(QPoint(0, 0), size), background);

    // A compass rose: the finder goes looking for the game.
    const QPointF centre(size.height() / 2.0 + 6, size.height() / 2.0);
    const qreal radius = size.height() / 2.0 - 5;
    painter.setPen(QPen(kGold, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Without saving and restoring, the moves and turns would add up, and the second needle
        // would already be off the centre.
        painter.save();
        painter.translate(centre);
        painter.rotate(quarter * 90);
        // The unturned needle points up, so the red one marks north.
        painter.setBrush(quarter == 0 ? QColor(200, 40, 30) : kGold);
        painter.drawPolygon(QPolygonF({QPointF(0, -radius + 2), QPointF(-4, 0), QPointF(4, 0)}));
        painter.restore();
    }
    painter.setFont(windowsFont(QStringLiteral("Arial Black"), 24, true));
    // The title sits at the bottom of the upper 62 percent and the line below at the top of the
    // rest, so the two stay together at any height.
    drawShadowedText(painter, QRectF(size.height() + 14, 0, size.width(), size.height() * 0.62),
                     Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Artwork", "Pfadsuche"),
                     kGold);
    painter.setFont(windowsFont(QStringLiteral("Arial"), 11, true));
    drawShadowedText(
        painter, QRectF(size.height() + 16, size.height() * 0.62, size.width(), size.height() * 0.38),
        Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("Allied Assault  \u00b7  Spearhead  \u00b7  Breakthrough"), QColor(210, 210, 200));
    return pixmap;
}

QPixmap editionEmblem(GameEdition edition, int size, qreal devicePixelRatio) {
    // Indexed by the enumerator's value, so the colours must keep the order of GameEdition, and a
    // further edition needs a further colour here.
    static const std::array<QColor, 3> kColours = {QColor(85, 107, 47), QColor(62, 86, 120),
                                                   QColor(136, 60, 38)};
    QPixmap pixmap = blankPixmap(QSize(size, size), devicePixelRatio);
    QPainter painter(&pixmap);
    antialiased(painter);
    const QColor colour = kColours[static_cast<std::size_t>(edition)];
    QRadialGradient face(QPointF(size * 0.4, size * 0.35), size * 0.6);
    face.setColorAt(0, colour.lighter(150));
    face.setColorAt(1, colour.darker(130));
    // Half of the ring's width lies outside the ellipse, and the margin has to hold it: for a size
    // of 56 the pen is 3.1 wide and the margin 4.
    painter.setPen(QPen(kGold, std::max(2.0, size / 18.0)));
    painter.setBrush(face);
    const qreal margin = size / 14.0;
    painter.drawEllipse(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));

    QPolygonF star;
    // Despite its name this is the star's centre, in the upper part of the emblem above the
    // letters.
    const QPointF top(size / 2.0, size * 0.24);
    for (int corner = 0; corner < 10; ++corner) {
        // Ten corners 36 degrees apart, in turn on the outer and the inner radius, make five
        // points. The start at minus 90 degrees turns the first one up. For a size of 100 the
        // centre is (50, 24), the first corner (50, 14) and the second, 4 away, about (52.4,
        // 20.8).
        const qreal radius = (corner % 2 ? 0.04 : 0.1) * size;
        const qreal angle = -kPi / 2 + corner * kPi / 5;
        star << QPointF(top.x() + radius * std::cos(angle), top.y() + radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawPolygon(star);
    painter.setFont(windowsFont(QStringLiteral("Arial Black"), size * 3 / 10, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, size * 0.3, size, size * 0.5), Qt::AlignCenter,
                     QString::fromLatin1(editionInfo(edition).editionCode));
    return pixmap;
}

// Sky first, then the scene, then the frame. Numbers past the table start over, so 12 takes the
// colours and scene of slide 0; the number itself still goes on as the variant, so its random
// parts can differ.
QPixmap mapSlidePicture(int slide, qreal devicePixelRatio) {
    const QSize size(273, 161);
    const SlideArt& art = kSlideArt[static_cast<std::size_t>(slide) % std::size(kSlideArt)];
    QPixmap pixmap = blankPixmap(size, devicePixelRatio, Qt::black);
    QPainter painter(&pixmap);
    antialiased(painter);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(art.skyTop));
    // The lower colour is reached at 0.7 of the height and holds from there down; much of that
    // part is covered by ground or water anyway.
    sky.setColorAt(0.7, QColor(art.skyBottom));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    drawMotif(painter, art, QSizeF(size), slide);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 2));
    // drawMotif() leaves its last brush set, and with it the frame's rectangle would be filled and
    // hide the slide.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return pixmap;
}

QIcon glyphIcon(Glyph glyph) {
    // The glyph is captured by value because the drawing function may outlive this call; size and
    // pixel ratio are handed in when a picture is wanted.
    return drawnIcon([glyph](QSize size, qreal ratio) { return glyphPixmap(glyph, size, ratio); });
}

namespace {

// The icon's PNGs, each read only when a size is asked for and not kept: the
// window system takes a copy of every size for every window, and holding all
// eight decoded for the whole run would cost more than reading them again.
class ResourceIconEngine final : public QIconEngine {
public:
    // `files` must not be empty: pixmap() steps back from the end of the map when no file is large
    // enough. applicationIcon() sees to that before it creates an engine.
    explicit ResourceIconEngine(std::map<int, QString> files) : m_files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // `rect` is in logical units while pixmap() counts device pixels, so 16 by 16 at a ratio
        // of 2 fetches a picture of 32, which is drawn into the 16 without losing detail.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // At least 1, so an empty size cannot ask for a side of zero.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The smallest that is large enough, else the largest there is.
        auto file = m_files.lower_bound(side);
        if (file == m_files.end())
            file = std::prev(m_files.end());
        // Read as PNG and nothing else: left to guess, the reader would load
        // every image format plugin first.
        QImageReader reader(file->second, "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImage(reader.read());
        // Compares the picture's real width and not the number in its name. With files of 16, 32
        // and 48, a side of 24 shrinks the 32 and a side of 64 enlarges the 48. A failed read
        // gives a null picture, which stays null through the scaling.
        if (picture.width() != side)
            picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // Smallest first, as the map is sorted by side. No file is opened for this.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : m_files)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // Copies the paths and no picture data; the caller owns the new engine.
    QIconEngine* clone() const override { return new ResourceIconEngine(m_files); }

private:
    // Side in pixels to resource path. The order of the keys matters, as pixmap() finds both the
    // next larger and the largest file by it.
    std::map<int, QString> m_files;
};

}  // namespace

// Rendered from the same SVG as the desktop's icon when the program is built.
QIcon applicationIcon() {
    // No name filter: a wildcard would load the regular expression library
    // for the rest of the run.
    std::map<int, QString> files;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString& file : sizes.entryList(QDir::Files)) {
        // The key is the part of the name before its first dot, so "48.png" is filed under 48. A
        // name that is no number counts as 0, and a lookup, starting at 1, passes it over as long
        // as there is another file.
        if (file.endsWith(QLatin1String(".png")))
            files[QFileInfo(file).baseName().toInt()] = sizes.filePath(file);  // "<side>.png"
    }
    // Without pictures the result is a null icon, and no engine gets an empty map.
    if (files.empty())
        return {};
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new ResourceIconEngine(std::move(files)));
}

}  // namespace kornblitz
