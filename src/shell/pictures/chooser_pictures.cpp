// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/chooser_pictures.h"

#include "models/player_model.h"
#include "shell/desktop/desktop.h"
#include "shell/pictures/sharp_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace kornblitz {

namespace {

// Draws the chooser's small pictures with QPainter calls: player portraits, an emblem, a skull
// warning and two button glyphs. For a portrait, the model's tag selects a row of colours and
// shapes from a constant table, and helper functions paint that row in fixed layers: uniform,
// dress, head, face, headgear, and the mark on top. The helpers share one painter and leave their
// pen and brush changed, so each sets what it needs before it draws. Their coordinates are fixed
// points on a 55 x 103 portrait, so moving one shape usually means moving those that touch it. The
// glyphs use a 16 x 16 design scaled to the size asked for.
enum class Headgear {
    Hair,
    M1Helmet,
    ParaHelmet,
    SovietHelmet,
    Stahlhelm,
    Beret,
    SideCap,
    PeakedCap,
    FlyingCap,
    Ushanka,
    SailorCap,
    // The one headgear painted behind the face: drawFigure draws it as an ellipse and skips
    // drawHeadgear, so a mark given with it is not drawn.
    Hood,
};

// Drawn on the headgear.
enum class Mark { None, Star, Spade, Diamond, Bar, Goggles, Net, Cord, Eagle, Badge, Headset, Camo, Band };

// Drawn on the uniform.
enum class Dress {
    Plain,
    Camo,
    SailorCollar,
    // Also puts glasses on the face, as drawFigure passes this case on to drawFace.
    LabCoat,
    Belt,
    Tabs,
    Fur,
    Bandolier,
    Stripes,
    Ribbons,
    IronCross,
    Tie,
    Scarf,
    Straps,
    Coat,
};

// The recipe for one portrait. The tag ties it to a PlayerModel. A colour beside Mark::None or
// Dress::Plain is a filler: it reaches a brush, but those cases paint nothing with it.
struct Look {
    const char* tag;
    // The soft hyphens mark where a long word may break, which lets drawFittedName wrap it at a
    // larger font size than the unbroken word would allow.
    const char* pictureName;  // with soft hyphens; nullptr: the display name's
    QRgb uniform;
    Headgear headgear;
    QRgb headgearColour;
    Mark mark;
    QRgb markColour;
    Dress dress;
    QRgb dressColour;
};

// Colours are kept as plain QRgb values so that the constant table can hold them. The drawing code
// converts them with QColor::fromRgb, which ignores the alpha byte and gives an opaque colour.
constexpr QRgb kWhite = qRgb(235, 235, 230);
constexpr QRgb kBlack = qRgb(28, 28, 30);
constexpr QRgb kRed = qRgb(190, 25, 30);
constexpr QRgb kGold = qRgb(215, 175, 60);
constexpr QRgb kSilver = qRgb(200, 200, 205);
constexpr QRgb kOliveDrab = qRgb(110, 100, 60);
constexpr QRgb kUsHelmet = qRgb(85, 95, 50);
constexpr QRgb kJumpSuit = qRgb(150, 135, 95);
constexpr QRgb kKhaki = qRgb(140, 122, 82);
constexpr QRgb kSovietKhaki = qRgb(125, 118, 78);
constexpr QRgb kNavy = qRgb(25, 30, 48);
constexpr QRgb kFieldGrey = qRgb(95, 100, 85);
constexpr QRgb kPanzerBlack = qRgb(32, 32, 35);
constexpr QRgb kPink = qRgb(230, 120, 170);
constexpr QRgb kTropical = qRgb(175, 155, 105);

// One row per portrait, by tag.
constexpr Look kLooks[] = {
    {"a1", nullptr, kKhaki, Headgear::Beret, qRgb(128, 0, 32), Mark::Badge, kGold, Dress::Tie,
     qRgb(90, 75, 50)},
    {"a2", nullptr, kOliveDrab, Headgear::M1Helmet, kUsHelmet, Mark::None, 0, Dress::Plain, 0},
    {"a3", nullptr, qRgb(100, 92, 58), Headgear::M1Helmet, qRgb(80, 90, 48), Mark::Diamond,
     qRgb(235, 125, 20), Dress::Belt, qRgb(60, 50, 30)},
    {"a4", nullptr, kJumpSuit, Headgear::M1Helmet, kUsHelmet, Mark::Net, qRgb(40, 45, 25), Dress::Bandolier,
     qRgb(70, 60, 35)},
    {"a5", nullptr, kJumpSuit, Headgear::M1Helmet, kUsHelmet, Mark::Diamond, kWhite, Dress::Plain, 0},
    {"a6", nullptr, kJumpSuit, Headgear::SideCap, qRgb(105, 95, 60), Mark::Badge, kSilver, Dress::Ribbons,
     kRed},
    {"a7", nullptr, qRgb(150, 130, 90), Headgear::ParaHelmet, qRgb(95, 90, 60), Mark::Net, qRgb(50, 50, 30),
     Dress::Camo, qRgb(100, 70, 45)},
    {"a8", nullptr, kOliveDrab, Headgear::M1Helmet, kUsHelmet, Mark::Spade, kWhite, Dress::Plain, 0},
    {"a9", nullptr, kOliveDrab, Headgear::M1Helmet, kUsHelmet, Mark::Bar, kWhite, Dress::Tie,
     qRgb(80, 70, 40)},
    {"a10", nullptr, qRgb(150, 130, 85), Headgear::Beret, qRgb(200, 180, 130), Mark::Badge, kSilver,
     Dress::Belt, qRgb(90, 80, 55)},
    {"a11", nullptr, qRgb(95, 90, 65), Headgear::Beret, kBlack, Mark::Badge, kSilver, Dress::Stripes, kWhite},
    {"a12", nullptr, qRgb(120, 115, 85), Headgear::SideCap, qRgb(90, 80, 55), Mark::None, 0, Dress::Straps,
     qRgb(80, 75, 50)},
    {"a13", nullptr, qRgb(125, 80, 45), Headgear::FlyingCap, qRgb(110, 70, 40), Mark::Goggles,
     qRgb(60, 40, 25), Dress::Fur, qRgb(225, 215, 190)},
    {"a14", nullptr, kOliveDrab, Headgear::M1Helmet, kUsHelmet, Mark::Spade, kWhite, Dress::Scarf,
     qRgb(215, 215, 205)},
    {"a15", nullptr, kSovietKhaki, Headgear::Ushanka, qRgb(120, 100, 70), Mark::Star, kRed, Dress::Bandolier,
     qRgb(70, 50, 30)},
    {"a16", nullptr, kNavy, Headgear::SailorCap, kBlack, Mark::None, 0, Dress::SailorCollar,
     qRgb(40, 70, 150)},
    {"a17", nullptr, kSovietKhaki, Headgear::PeakedCap, qRgb(120, 115, 75), Mark::Star, kRed, Dress::Tabs,
     qRgb(180, 30, 60)},
    {"a18", nullptr, kSovietKhaki, Headgear::SovietHelmet, qRgb(70, 85, 55), Mark::Star, kRed, Dress::Stripes,
     kRed},
    {"a19", nullptr, kNavy, Headgear::PeakedCap, kBlack, Mark::Badge, kGold, Dress::Stripes, kGold},
    {"ger1", nullptr, kWhite, Headgear::Hair, qRgb(170, 170, 170), Mark::None, 0, Dress::LabCoat,
     qRgb(60, 60, 70)},
    {"ger2", nullptr, kFieldGrey, Headgear::Stahlhelm, qRgb(85, 95, 80), Mark::None, 0, Dress::Plain, 0},
    {"ger3", nullptr, qRgb(100, 105, 90), Headgear::PeakedCap, kFieldGrey, Mark::Eagle, kSilver, Dress::Tabs,
     kSilver},
    {"ger4", "Waffen\u00ADschütze", qRgb(110, 105, 60), Headgear::Stahlhelm, qRgb(85, 95, 60), Mark::Camo,
     qRgb(120, 90, 50), Dress::Camo, qRgb(70, 90, 45)},
    {"ger5", nullptr, kTropical, Headgear::SideCap, kTropical, Mark::Eagle, qRgb(90, 75, 45), Dress::Belt,
     qRgb(110, 90, 55)},
    {"ger6", "Panzer\u00ADober\u00ADschütze", kPanzerBlack, Headgear::SideCap, kBlack, Mark::Eagle, kSilver,
     Dress::Stripes, kSilver},
    {"ger7", "Stuka\u00ADgeschwader", qRgb(90, 105, 125), Headgear::FlyingCap, qRgb(120, 90, 60),
     Mark::Goggles, qRgb(50, 50, 50), Dress::Tabs, qRgb(230, 200, 40)},
    {"ger8", nullptr, kPanzerBlack, Headgear::PeakedCap, kBlack, Mark::Headset, qRgb(70, 70, 70),
     Dress::IronCross, kRed},
    {"ger9", nullptr, qRgb(115, 110, 95), Headgear::SideCap, qRgb(100, 105, 90), Mark::None, 0, Dress::Straps,
     qRgb(70, 70, 60)},
    {"ger10", nullptr, kPanzerBlack, Headgear::Stahlhelm, qRgb(38, 38, 42), Mark::None, 0, Dress::Belt,
     qRgb(220, 220, 220)},
    {"ger11", nullptr, kPanzerBlack, Headgear::PeakedCap, kBlack, Mark::Cord, kSilver, Dress::Tie, kBlack},
    {"ger12", nullptr, kFieldGrey, Headgear::Stahlhelm, qRgb(85, 95, 80), Mark::Net, qRgb(50, 55, 40),
     Dress::Bandolier, qRgb(60, 55, 40)},
    {"ger13", "Panzer\u00ADschütze", kPanzerBlack, Headgear::Hair, qRgb(200, 170, 90), Mark::Headset,
     qRgb(60, 60, 60), Dress::Tabs, kPink},
    {"ger14", nullptr, kPanzerBlack, Headgear::Beret, kBlack, Mark::Badge, kSilver, Dress::Tabs, kPink},
    {"ger15", nullptr, kTropical, Headgear::PeakedCap, kTropical, Mark::Goggles, qRgb(90, 70, 40), Dress::Tie,
     qRgb(90, 75, 45)},
    {"ger16", nullptr, qRgb(90, 95, 80), Headgear::PeakedCap, kFieldGrey, Mark::Band, kRed, Dress::IronCross,
     kRed},
    {"ger17", nullptr, qRgb(105, 110, 95), Headgear::PeakedCap, qRgb(100, 105, 90), Mark::Cord, kGold,
     Dress::Tie, qRgb(60, 65, 55)},
    {"ger18", nullptr, qRgb(220, 220, 215), Headgear::Stahlhelm, qRgb(225, 225, 225), Mark::None, 0,
     Dress::Belt, qRgb(90, 90, 80)},
    {"ger19", "Krad\u00ADschützen", qRgb(95, 105, 90), Headgear::Stahlhelm, qRgb(85, 95, 80), Mark::Goggles,
     qRgb(50, 45, 35), Dress::Coat, qRgb(200, 200, 180)},
    {"ger20", nullptr, qRgb(225, 225, 220), Headgear::Hood, qRgb(238, 238, 238), Mark::None, 0, Dress::Fur,
     qRgb(170, 160, 140)},
};
// Stops the build when a model is added without a row, or the other way round. It compares only
// the counts: a misspelt tag still compiles and shows up as the first row's portrait.
static_assert(std::size(kLooks) == std::size(kPlayerModels));

constexpr QRgb kSkin = qRgb(235, 195, 160);
constexpr double kPi = 3.14159265358979323846;

// Searches the table from the start, so the first row wins if a tag is repeated. The tag must not
// be null, since strcmp reads it. The reference points into a constant table and stays valid.
const Look& lookOf(const PlayerModel& model) {
    for (const Look& look : kLooks) {
        if (std::strcmp(look.tag, model.tag) == 0)
            return look;
    }
    // An unknown tag still gets a portrait, that of the first row, so callers need no error path.
    return kLooks[0];
}

// Background of the strip at the top of a portrait. The comparison is exact and case-sensitive,
// and the grey at the end serves whatever is not listed, an empty string included.
QColor nationColour(const QString& nation) {
    if (nation == QLatin1String("US"))
        return {40, 70, 140};
    if (nation == QLatin1String("UK"))
        return {150, 30, 45};
    if (nation == QLatin1String("RA"))
        return {185, 20, 20};
    return {75, 75, 75};
}

// Picks an outline that stands out from its fill. A darker line would vanish on a nearly black
// one, so those get a fixed grey: qRgb(32, 32, 35) has lightness 33 and takes the grey, while
// qRgb(95, 100, 85) has 92 and is darkened.
QColor outlineOf(const QColor& colour) {
    return colour.lightness() > 60 ? colour.darker(170) : QColor(90, 90, 95);
}

// Head and shoulders outline, symmetrical about x = 27.5, the middle of the 55 wide portrait. It
// ends at y = 71, just above the name strip that starts at 72.
QPainterPath bodyPath() {
    QPainterPath body;
    body.moveTo(8, 71);
    body.lineTo(11, 55);
    body.cubicTo(12, 49, 20, 47, 27.5, 47);
    body.cubicTo(35, 47, 43, 49, 44, 55);
    body.lineTo(47, 71);
    body.closeSubpath();
    return body;
}

// Builds a helmet from the upper half of the ellipse in bounds and a flat brim below it. The lower
// half of bounds is never drawn; it only sets where the middle, and so the top of the brim, lies.
// For the M1 helmet, bounds run from y = 18 to 44, so the dome spans 18 to 31 and the brim 31 to
// 33.5, from x = 15 to 40.
QPainterPath dome(const QRectF& bounds, double brimLeft, double brimRight, double brimBottom) {
    QPainterPath path;
    const double middle = bounds.center().y();
    path.moveTo(brimLeft, middle);
    // Starts at the left end of the ellipse and sweeps clockwise over the top to the right end; a
    // positive sweep would draw the lower half instead.
    path.arcTo(bounds, 180, -180);
    path.lineTo(brimRight, middle);
    path.lineTo(brimRight, brimBottom);
    path.lineTo(brimLeft, brimBottom);
    path.closeSubpath();
    return path;
}

// Returns the silhouette that drawHeadgear fills and that drawMark and drawPatches use as a clip,
// so nets and camouflage follow a changed shape by themselves. The other marks sit at fixed points
// and have to be moved by hand.
QPainterPath headgearPath(Headgear headgear) {
    QPainterPath path;
    switch (headgear) {
        case Headgear::Hair:
            path.moveTo(18.5, 31);
            path.arcTo(QRectF(18.5, 22.5, 18, 17), 180, -180);
            path.closeSubpath();
            break;
        case Headgear::M1Helmet:
            path = dome(QRectF(17.5, 18, 20, 26), 15, 40, 33.5);
            break;
        case Headgear::ParaHelmet:
            // The brim is as wide as the dome, 18 to 37, so this helmet has straight sides and no
            // projecting rim.
            path = dome(QRectF(18, 19, 19, 24), 18, 37, 34);
            break;
        case Headgear::SovietHelmet:
            path = dome(QRectF(17, 17, 21, 28), 16, 39, 32.5);
            break;
        case Headgear::Stahlhelm:
            // Runs from the tip of the left flare over the dome to the right flare, then back
            // along the inside at x = 35.5 and 19.5, which leaves the face open between the two
            // sides.
            path.moveTo(14, 38);
            path.lineTo(18, 31);
            path.arcTo(QRectF(18, 18, 19, 26), 180, -180);
            path.lineTo(41, 38);
            path.lineTo(35.5, 36);
            path.lineTo(35.5, 31);
            path.lineTo(19.5, 31);
            path.lineTo(19.5, 36);
            path.closeSubpath();
            break;
        case Headgear::Beret:
            path.addEllipse(QRectF(16, 21, 25, 9));
            path.addEllipse(QRectF(30, 18.5, 11, 7));
            // The two ellipses overlap. The default odd-even rule would leave the shared area as a
            // hole, while the winding rule fills it. The peaked cap, ushanka and sailor cap need
            // it for the same reason.
            path.setFillRule(Qt::WindingFill);
            break;
        case Headgear::SideCap:
            path.addPolygon(QPolygonF({{18, 28}, {37, 28}, {35, 19}, {27.5, 22.5}, {20, 20}}));
            // addPolygon leaves the outline open; closing it lets the pen draw the last edge as
            // well.
            path.closeSubpath();
            break;
        case Headgear::PeakedCap:
            path.addEllipse(QRectF(14, 16, 27, 10));
            path.addRect(QRectF(19, 22.5, 17, 6.5));
            path.setFillRule(Qt::WindingFill);
            break;
        case Headgear::FlyingCap:
            // The flaps hang to y = 41 on both sides of the face, and the inner edge at 30.5 keeps
            // the forehead line above the eyes at 34.5.
            path.moveTo(18, 41);
            path.lineTo(18, 30);
            path.arcTo(QRectF(18, 20, 19, 20), 180, -180);
            path.lineTo(37, 41);
            path.lineTo(34, 41);
            path.lineTo(34, 30.5);
            path.lineTo(21, 30.5);
            path.lineTo(21, 41);
            path.closeSubpath();
            break;
        case Headgear::Ushanka:
            path.addRoundedRect(QRectF(15, 15.5, 25, 13.5), 4, 4);
            path.addRect(QRectF(14, 27, 6, 12));
            path.addRect(QRectF(35, 27, 6, 12));
            path.setFillRule(Qt::WindingFill);
            break;
        case Headgear::SailorCap:
            path.addEllipse(QRectF(15, 19, 25, 7));
            path.addRect(QRectF(19, 23, 17, 5));
            path.setFillRule(Qt::WindingFill);
            break;
        case Headgear::Hood:
            // The path stays empty because drawFigure paints the hood itself, before the face.
            break;
    }
    return path;
}

// Five-pointed star made of ten corners that alternate between the full radius and 0.45 of it, 36
// degrees apart. A radius of 3.2 puts the inner corners at 1.44. The pen and brush stay changed
// afterwards.
void drawStar(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        // With y growing downwards, minus 90 degrees points up, so the first corner is the top
        // tip.
        const double angle = -kPi / 2 + i * kPi / 5;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(star);
}

// Scatters seven blotches over an area and cuts them off at its edge. Nothing is random: the same
// variant and area give the same pattern on each call, and different variants keep helmet and
// uniform from matching. The area must not be empty, since its width and height are divisors.
void drawPatches(QPainter& painter, const QPainterPath& area, const QColor& colour, int variant) {
    // Save and restore take the clip off again; otherwise what is painted next would be cut to
    // this area.
    painter.save();
    painter.setClipPath(area);
    painter.setPen(Qt::NoPen);
    const QRectF box = area.boundingRect();
    for (int i = 0; i < 7; ++i) {
        // The remainder wraps each step back into the box. For the uniform, 39 wide from x = 8,
        // with variant 4, the last blotch has 6 * 7.3 + 4 * 3.1 = 56.2, which wraps to 17.2 and
        // lands at x = 25.2.
        const double x = box.left() + std::fmod(i * 7.3 + variant * 3.1, box.width());
        const double y = box.top() + std::fmod(i * 5.9 + variant * 1.7, box.height());
        // Odd blotches take the colour as given and even ones a darker shade, so one table colour
        // yields two tones.
        painter.setBrush(i % 2 ? colour : colour.darker(140));
        painter.drawEllipse(QRectF(x - 3, y - 2, 6.5, 4.5));
    }
    painter.restore();
}

// Paints the mark over headgear that is already drawn. It starts with no pen and the mark colour
// as brush, which the solid shapes use as they are; the line shapes set their own pen.
void drawMark(QPainter& painter, const Look& look, const QPainterPath& headgear) {
    const QColor colour = QColor::fromRgb(look.markColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (look.mark) {
        case Mark::None:
            break;
        case Mark::Star:
            // One unit lower on a peaked cap, so that the star sits on the band, which runs from y
            // = 22.5 to 29, and not across the crown's edge.
            drawStar(painter, {27.5, look.headgear == Headgear::PeakedCap ? 25.5 : 24.5}, 3.2, colour);
            break;
        case Mark::Spade: {
            QPainterPath spade;
            spade.moveTo(22, 21);
            spade.cubicTo(25.5, 24, 25, 27.5, 22, 26.5);
            spade.cubicTo(19, 27.5, 18.5, 24, 22, 21);
            spade.addRect(QRectF(21.5, 26, 1, 2.5));
            painter.drawPath(spade);
            break;
        }
        case Mark::Diamond:
            painter.drawPolygon(QPolygonF({{27.5, 21}, {30.5, 24.5}, {27.5, 28}, {24.5, 24.5}}));
            break;
        case Mark::Bar:
            painter.drawRect(QRectF(26.5, 19.5, 2, 9));
            break;
        case Mark::Goggles:
            // This pen draws the strap and then the lens frames. The strap comes first so that the
            // lenses cover it.
            painter.setPen(QPen(colour, 1.2));
            painter.drawLine(QPointF(17, 25.5), QPointF(38, 25.5));
            painter.setBrush(QColor(150, 190, 215));
            painter.drawEllipse(QRectF(20, 23, 6.5, 5));
            painter.drawEllipse(QRectF(29, 23, 6.5, 5));
            break;
        case Mark::Net:
            painter.save();
            painter.setClipPath(headgear);
            painter.setPen(QPen(colour, 0.8));
            // Each step adds two lines leaning opposite ways, which cross to form the mesh. The
            // lines run well past the helmet and rely on the clip to end at its outline.
            for (double x = 8; x < 48; x += 3.5) {
                painter.drawLine(QPointF(x, 14), QPointF(x + 12, 38));
                painter.drawLine(QPointF(x + 12, 14), QPointF(x, 38));
            }
            painter.restore();
            break;
        case Mark::Cord:
            painter.setPen(QPen(colour, 1.4));
            painter.drawLine(QPointF(19, 24.5), QPointF(36, 24.5));
            break;
        case Mark::Eagle:
            painter.setPen(QPen(colour, 1.1));
            painter.drawPolyline(QPolygonF({{23.5, 21}, {27.5, 23.5}, {31.5, 21}}));
            // A single point, made visible by the pen's width, serves as the body below the wings.
            painter.drawPoint(QPointF(27.5, 24.5));
            break;
        case Mark::Badge:
            painter.drawEllipse(QRectF(21, 23, 4, 4));
            break;
        case Mark::Headset:
            painter.setPen(QPen(colour, 1.5));
            painter.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, so this headband runs from 20 to 160
            // degrees, over the top of the head. The ear pieces below are drawn later and cover
            // its ends.
            painter.drawArc(QRectF(17, 21, 21, 20), 20 * 16, 140 * 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(15.5, 30, 5, 8));
            painter.drawEllipse(QRectF(34.5, 30, 5, 8));
            break;
        case Mark::Camo:
            drawPatches(painter, headgear, colour, 1);
            break;
        case Mark::Band:
            // Matches the width of the peaked cap's lower part, x = 19 to 36, and stays within its
            // height.
            painter.drawRect(QRectF(19, 23, 17, 5.5));
            break;
    }
}

// Fills the silhouette, adds the parts that have a colour of their own, such as the peak or the
// ribbons, and paints the mark last so that nothing hides it. It must run after drawFace, because
// the headgear covers the top of the head.
void drawHeadgear(QPainter& painter, const Look& look) {
    const QColor colour = QColor::fromRgb(look.headgearColour);
    const QPainterPath path = headgearPath(look.headgear);
    painter.setPen(QPen(outlineOf(colour), 0.8));
    painter.setBrush(colour);
    painter.drawPath(path);
    if (look.headgear == Headgear::PeakedCap) {
        painter.setBrush(QColor(20, 20, 20));
        painter.drawPolygon(QPolygonF({{18, 29}, {37, 29}, {34, 32}, {21, 32}}));
    } else if (look.headgear == Headgear::SailorCap) {
        painter.setPen(QPen(QColor(20, 20, 20), 1.3));
        painter.drawLine(QPointF(37, 27), QPointF(41, 41));
        painter.drawLine(QPointF(38.5, 27), QPointF(43, 39));
    }
    drawMark(painter, look, path);
}

void drawFace(QPainter& painter, bool glasses) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 25));
    // The eyes reach up to y = 33.6, just under the M1 helmet's brim at 33.5. A brim set lower
    // would start to cover them.
    painter.drawEllipse(QPointF(24, 34.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(31, 34.5), 0.9, 0.9);
    painter.setPen(QPen(QColor(150, 80, 70), 0.9));
    painter.drawLine(QPointF(25.5, 39.5), QPointF(29.5, 39.5));
    if (glasses) {
        painter.setPen(QPen(QColor(30, 30, 30), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(21.5, 32.5, 5, 4));
        painter.drawEllipse(QRectF(28.5, 32.5, 5, 4));
        painter.drawLine(QPointF(26.5, 34.5), QPointF(28.5, 34.5));
    }
}

// Paints the uniform's details. It starts with no pen and the dress colour as brush, and cases
// that only fill shapes depend on that. The neck and head are painted afterwards and cover
// whatever reaches under them.
void drawDress(QPainter& painter, const Look& look, const QPainterPath& body) {
    const QColor colour = QColor::fromRgb(look.dressColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (look.dress) {
        case Dress::Plain:
            break;
        case Dress::Camo:
            drawPatches(painter, body, colour, 4);
            break;
        case Dress::SailorCollar:
            painter.drawRect(QRectF(18, 47.5, 19, 8));
            painter.setPen(QPen(Qt::white, 0.9));
            painter.drawLine(QPointF(18.5, 50), QPointF(36.5, 50));
            painter.drawLine(QPointF(18.5, 53), QPointF(36.5, 53));
            break;
        case Dress::LabCoat:
            painter.setPen(QPen(colour, 1));
            painter.drawLine(QPointF(27.5, 48), QPointF(22, 61));
            painter.drawLine(QPointF(27.5, 48), QPointF(33, 61));
            painter.setPen(Qt::NoPen);
            // The lapels above needed a pen; with it switched off, the buttons are plain dots in
            // the brush colour set at the top.
            painter.drawEllipse(QPointF(27.5, 63), 1, 1);
            painter.drawEllipse(QPointF(27.5, 67), 1, 1);
            break;
        case Dress::Belt:
            painter.drawRect(QRectF(10, 62, 35, 3));
            painter.setBrush(QColor(190, 190, 190));
            painter.drawRect(QRectF(26, 61.5, 3, 4));
            break;
        case Dress::Tabs:
            painter.drawRect(QRectF(19.5, 48.5, 4.5, 3));
            painter.drawRect(QRectF(31, 48.5, 4.5, 3));
            break;
        case Dress::Fur:
            painter.setPen(QPen(colour.darker(130), 0.8));
            painter.drawRoundedRect(QRectF(16, 44.5, 23, 7), 3, 3);
            break;
        case Dress::Bandolier:
            painter.setPen(QPen(colour, 3.2));
            painter.drawLine(QPointF(15, 51), QPointF(41, 69));
            painter.setPen(QPen(QColor(200, 170, 80), 1.2));
            // Places five cartridges along the strap at t = 0.15, 0.35, 0.55, 0.75 and 0.95. The
            // factors 26 and 18 are the strap's own width and height, so the first lands at (18.9,
            // 53.7); they must change with the line's ends.
            for (double t = 0.15; t < 1; t += 0.2)
                painter.drawPoint(QPointF(15 + 26 * t, 51 + 18 * t));
            break;
        case Dress::Stripes:
            painter.setPen(QPen(colour, 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygonF({{12.5, 55}, {15.5, 58}, {18.5, 55}}));
            painter.drawPolyline(QPolygonF({{12.5, 58}, {15.5, 61}, {18.5, 58}}));
            break;
        case Dress::Ribbons:
            painter.drawRect(QRectF(30, 52, 8, 2.2));
            painter.setBrush(QColor(40, 80, 160));
            painter.drawRect(QRectF(30, 54.6, 8, 2.2));
            break;
        case Dress::IronCross:
            // The ribbon uses the dress colour set at the top, so it has to be drawn before the
            // brush and pen change for the cross.
            painter.drawRect(QRectF(31, 53, 7, 2.2));
            painter.setBrush(QColor(15, 15, 15));
            painter.setPen(QPen(QColor(230, 230, 230), 0.6));
            painter.drawPolygon(QPolygonF({{20.5, 51},
                                           {22.5, 51},
                                           {22.5, 53},
                                           {24.5, 53},
                                           {24.5, 55},
                                           {22.5, 55},
                                           {22.5, 57},
                                           {20.5, 57},
                                           {20.5, 55},
                                           {18.5, 55},
                                           {18.5, 53},
                                           {20.5, 53}}));
            break;
        case Dress::Tie:
            // The light shirt triangle goes down first, in a fixed colour, and the tie in the
            // dress colour lies on it.
            painter.setBrush(QColor(240, 240, 235));
            painter.drawPolygon(QPolygonF({{23.5, 47}, {31.5, 47}, {27.5, 55}}));
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF({{26.8, 48}, {28.2, 48}, {29, 56}, {27.5, 58}, {26, 56}}));
            break;
        case Dress::Scarf:
            painter.drawEllipse(QRectF(18.5, 45, 18, 6));
            painter.drawRect(QRectF(29, 49, 3.5, 9));
            break;
        case Dress::Straps:
            painter.setPen(QPen(colour, 2));
            painter.drawLine(QPointF(21, 48.5), QPointF(21, 71));
            painter.drawLine(QPointF(34, 48.5), QPointF(34, 71));
            painter.drawLine(QPointF(21, 58), QPointF(34, 58));
            break;
        case Dress::Coat:
            // Four rows of two buttons, at y = 52, 57, 62 and 67, which keeps the last row above
            // the body's lower edge at 71.
            for (double y = 52; y < 70; y += 5) {
                painter.drawEllipse(QPointF(23.5, y), 1, 1);
                painter.drawEllipse(QPointF(31.5, y), 1, 1);
            }
            break;
    }
}

// Paints from back to front, and the order is what makes the figure work: the neck covers the
// middle of the collar, the head covers the top of the neck, and the headgear covers the top of
// the head.
void drawFigure(QPainter& painter, const Look& look) {
    const QColor uniform = QColor::fromRgb(look.uniform);
    const QPainterPath body = bodyPath();
    painter.setPen(QPen(outlineOf(uniform), 0.8));
    painter.setBrush(uniform);
    painter.drawPath(body);
    drawDress(painter, look, body);

    // A hood has to surround the face, so it is painted before the head, whose smaller ellipse
    // leaves a rim of it visible all round.
    if (look.headgear == Headgear::Hood) {
        const QColor hood = QColor::fromRgb(look.headgearColour);
        painter.setPen(QPen(outlineOf(hood), 0.8));
        painter.setBrush(hood);
        painter.drawEllipse(QRectF(14, 19, 27, 31));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kSkin));
    painter.drawRect(QRectF(24, 42, 7, 6));
    painter.setPen(QPen(QColor(180, 140, 110), 0.6));
    painter.drawEllipse(QRectF(19, 24, 17, 20));
    drawFace(painter, look.dress == Dress::LabCoat);
    if (look.headgear != Headgear::Hood)
        drawHeadgear(painter, look);
}

// The largest size, from 9 px down, at which the name fits its box.
void drawFittedName(QPainter& painter, const QRectF& box, const QString& name) {
    // Tries 9, 8, 7 and 6 pixels. The last size is accepted whether or not the name fits, so the
    // loop cannot end without drawing.
    for (int pixels = 9; pixels >= 6; --pixels) {
        const QFont font = windowsFont(QStringLiteral("Arial"), pixels, true);
        // Measures with word wrap. A single word wider than the box makes the result wider than
        // the box too, which is how the code below detects it.
        const QRectF needed = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, name);
        if ((needed.width() <= box.width() && needed.height() <= box.height()) || pixels == 6) {
            painter.setFont(font);
            // Breaking inside words is the last resort, reached only at 6 pixels when a word is
            // still too wide. At larger sizes the width has already been found to fit.
            const int wrap = needed.width() <= box.width() ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
            painter.drawText(box, Qt::AlignCenter | wrap, name);
            return;
        }
    }
}

}  // namespace

// Composes a 55 x 103 portrait: the nation strip at the top, the figure, and the name strip over
// the bottom. The display name is expected to hold a two-letter nation, then a separator, then the
// name.
QPixmap portraitPicture(const PlayerModel& model, qreal devicePixelRatio) {
    const Look& look = lookOf(model);
    const QString displayName = QString::fromUtf8(model.displayName);
    // A shorter display name is taken whole; an empty one gives a grey strip without text.
    const QString nation = displayName.left(2);
    // The table's name takes precedence. Otherwise everything after the first separator is used,
    // later separators included: "US - One - Two" gives "One - Two". A display name without the
    // separator gives an empty name.
    const QString name = look.pictureName ? QString::fromUtf8(look.pictureName)
                                          : displayName.section(QStringLiteral(" - "), 1);
    const bool allied = model.side == ModelSide::Allied;

    QPixmap picture =
        sharpPixmap(QSize(55, 103), devicePixelRatio, allied ? QColor(30, 48, 62) : QColor(60, 38, 34));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(QRectF(0, 0, 55, 13), nationColour(nation));
    painter.setPen(Qt::white);
    painter.setFont(windowsFont(QStringLiteral("Arial"), 10, true));
    painter.drawText(QRectF(0, 0, 55, 13), Qt::AlignCenter, nation);

    drawFigure(painter, look);

    // Painted after the figure so that the name stays readable. At alpha 190 of 255 the strip lets
    // about a quarter of the background through.
    painter.fillRect(QRectF(0, 72, 55, 31), QColor(0, 0, 0, 190));
    painter.setPen(QColor(255, 230, 0));
    drawFittedName(painter, QRectF(1, 72, 53, 30), name);
    return picture;
}

// A lightning bolt in a ring between two lines of text, 57 x 105, two units more each way than a
// portrait. The ring is centred on x = 28.5, half the width.
QPixmap emblemPicture(qreal devicePixelRatio) {
    QPixmap picture = sharpPixmap(QSize(57, 105), devicePixelRatio, QColor(98, 98, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(255, 220, 0);
    painter.setPen(QPen(yellow, 2));
    painter.setBrush(QColor(40, 40, 0));
    painter.drawEllipse(QRectF(5.5, 28, 46, 46));
    painter.setPen(Qt::NoPen);
    painter.setBrush(yellow);
    painter.drawPolygon(QPolygonF({{32, 33}, {19, 53}, {27, 53}, {23, 69}, {38, 46}, {30, 46}, {35, 33}}));
    painter.setPen(yellow);
    painter.setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    painter.drawText(QRectF(0, 4, 57, 18), Qt::AlignCenter, QStringLiteral("MOHAA"));
    painter.drawText(QRectF(0, 80, 57, 18), Qt::AlignCenter, QStringLiteral("Kornblitz"));
    return picture;
}

// Paints the border, then the crossed bones, then the skull with its holes in black on top. The
// bone brush and the missing pen set for the knobs carry over to the skull, so that order matters
// there as well.
QPixmap skullWarningPicture(qreal devicePixelRatio) {
    QPixmap picture = sharpPixmap(QSize(105, 105), devicePixelRatio, Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor bone(240, 235, 215);

    painter.setPen(QPen(QColor(255, 220, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 100, 100), 10, 10);

    // The bones and their knobs keep clear of the border's inner edge (at 4
    // and 101): the lowest knobs reach down to 94.
    painter.setPen(QPen(bone, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 60), QPointF(83, 85));
    painter.drawLine(QPointF(83, 60), QPointF(22, 85));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bone);
    for (const QPointF& end : {QPointF(22, 60), QPointF(83, 85), QPointF(83, 60), QPointF(22, 85)}) {
        // Moves the two knobs outwards from the bone's end, to the left on the left half and to
        // the right on the other. The end at (22, 60) gets knobs centred on (19, 56) and (19, 64).
        const double dx = end.x() < 50 ? -3 : 3;
        painter.drawEllipse(end + QPointF(dx, -4), 5, 5);
        painter.drawEllipse(end + QPointF(dx, 4), 5, 5);
    }

    painter.drawEllipse(QRectF(27, 10, 51, 46));
    // The jaw overlaps the cranium and, being painted after the bones, hides the parts of them
    // that reach above y = 68.
    painter.drawRoundedRect(QRectF(37, 46, 31, 22), 6, 6);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(36, 27, 13, 14));
    painter.drawEllipse(QRectF(56, 27, 13, 14));
    painter.drawPolygon(QPolygonF({{52.5, 44}, {49, 51}, {56, 51}}));
    painter.setPen(QPen(Qt::black, 1.5));
    // Five lines at x = 43 to 63 mark the gaps between the teeth, and end above the jaw's lower
    // edge.
    for (double x = 43; x < 64; x += 5)
        painter.drawLine(QPointF(x, 57), QPointF(x, 66));
    return picture;
}

namespace {

// The glyphs are designed at 16 x 16 and drawn square at the size asked for.
int glyphSide(QSize size) { return std::max(1, std::min(size.width(), size.height())); }

QPixmap drawOkGlyph(QSize size, qreal devicePixelRatio) {
    // The shorter edge decides, so 32 x 24 gives a 24 x 24 glyph. A zero or negative size becomes
    // 1, which keeps the pixmap and the scale below from being empty.
    const int side = glyphSide(size);
    QPixmap glyph = sharpPixmap(QSize(side, side), devicePixelRatio);
    QPainter painter(&glyph);
    // From here on coordinates are in the 16 x 16 design, and pen widths scale along: at side 24
    // the factor is 1.5 and the 2.6 wide tick becomes 3.9.
    painter.scale(side / 16.0, side / 16.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 160, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
    painter.end();
    return glyph;
}

QPixmap drawSaveGlyph(QSize size, qreal devicePixelRatio) {
    const int side = glyphSide(size);
    QPixmap glyph = sharpPixmap(QSize(side, side), devicePixelRatio);
    QPainter painter(&glyph);
    painter.scale(side / 16.0, side / 16.0);
    painter.setRenderHint(QPainter::Antialiasing);
    // At width 1, an edge at 1.5 covers exactly the units from 1 to 2, so the outline stays crisp
    // at side 16.
    painter.setPen(QPen(QColor(20, 40, 90), 1));
    painter.setBrush(QColor(50, 80, 160));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(4, 2, 8, 5));
    painter.setBrush(QColor(30, 30, 40));
    painter.drawRect(QRectF(4.5, 10, 7, 4.5));
    painter.end();
    return glyph;
}

}  // namespace

// Hands over the drawing function instead of a finished pixmap, so the glyph can be drawn anew for
// each size and pixel ratio rather than stretched.
QIcon okGlyph() { return drawnIcon(drawOkGlyph); }

QIcon saveGlyph() { return drawnIcon(drawSaveGlyph); }

}  // namespace kornblitz
