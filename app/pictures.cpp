/*
 * Paints the pictures with QPainter at run time instead of loading image files. Icons and logos
 * pass through painted(), which prepares a transparent square and hands a painter and the side
 * length to a paint function. Those functions measure in fractions of the side, so one drawing
 * serves every size. The splash has a fixed canvas and is built up from back to front. QPixmap
 * needs a running QGuiApplication, so no picture may be requested before one exists.
 */
#include "app/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <functional>

namespace talvek {

namespace {

const QColor kNeedles(0x2e, 0x6b, 0x3a);
const QColor kBark(0x6b, 0x47, 0x2c);

using Painting = std::function<void(QPainter&, double side)>;

QPixmap painted(int side, const Painting& paint) {
    QPixmap pm(side, side);
    // A new pixmap has undefined content, so it must be filled before painting; transparency lets
    // the button background show around the drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, side);
    return pm;
}

// Each size is painted afresh rather than scaled from one pixmap, which keeps thin strokes clear.
// QIcon later picks the size that suits the request; the start window asks for 24 pixels.
QIcon iconFrom(const Painting& paint) {
    QIcon icon;
    for (int side : {16, 24, 32, 48}) icon.addPixmap(painted(side, paint));
    return icon;
}

/// A pine whose foot stands at (x, foot), height h.
void pine(QPainter& p, double x, double foot, double h, const QColor& needles = kNeedles) {
    const double w = h * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(kBark);
    // The trunk reaches 0.2 h above the foot while the lowest tier begins at 0.15 h, so the
    // needles painted next hide its upper end.
    p.drawRect(QRectF(x - h * 0.035, foot - h * 0.2, h * 0.07, h * 0.2));
    p.setBrush(needles);
    for (int tier = 0; tier < 3; ++tier) {
        // The bases lie 0.15, 0.40 and 0.65 of h above the foot, and the widths shrink to 100, 75
        // and 50 percent of w. Each tier is taller than the step between bases, so the tiers
        // overlap without gaps.
        const double base = foot - h * (0.15 + 0.25 * tier);
        const double half = w * (1.0 - 0.25 * tier) / 2;
        p.drawPolygon(QPolygonF({QPointF(x - half, base), QPointF(x + half, base), QPointF(x, base - h * 0.45)}));
    }
}

void paintOptions(QPainter& p, double s) {
    // Three sliders: the options that set up a simulation.
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    const double knobs[] = {0.3, 0.7, 0.45};
    for (int i = 0; i < 3; ++i) {
        const double y = s * (0.22 + 0.28 * i);
        p.drawLine(QPointF(s * 0.12, y), QPointF(s * 0.88, y));
    }
    // The knobs come in a second pass with their own pen, so they cover the lines. Both loops must
    // use the same heights: 0.22, 0.50 and 0.78 of the side.
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x6e), s * 0.04));
    p.setBrush(QColor(0x4a, 0x86, 0xc8));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(s * knobs[i], s * (0.22 + 0.28 * i)), s * 0.11, s * 0.11);
}

void paintSimulation(QPainter& p, double s) {
    // A small and a grown pine: the stand grows through the simulation.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xb8, 0x5a));
    p.drawRect(QRectF(0, s * 0.88, s, s * 0.12));
    // Both feet stand at 0.9, slightly below the grass edge at 0.88, so the trunks do not seem to
    // float.
    pine(p, s * 0.28, s * 0.9, s * 0.45);
    pine(p, s * 0.68, s * 0.9, s * 0.85);
}

void paintHelp(QPainter& p, double s) {
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x6e), s * 0.06));
    p.setBrush(QColor(0x4a, 0x86, 0xc8));
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // A pixel size ties the glyph to the icon side whatever the screen resolution. Side 16 gives
    // int(10.56) = 10; the floor of 8 takes over only at sides of 12 or less.
    f.setPixelSize(qMax(8, int(s * 0.66)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s * 1.02), Qt::AlignCenter, QStringLiteral("?"));
}

void paintExit(QPainter& p, double s) {
    // An open door with an arrow leaving through it.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x22), s * 0.05));
    p.setBrush(QColor(0xc9, 0x9a, 0x6a));
    p.drawRect(QRectF(s * 0.12, s * 0.08, s * 0.42, s * 0.84));
    p.setPen(QPen(QColor(0xb0, 0x22, 0x22), s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(s * 0.4, s * 0.5), QPointF(s * 0.88, s * 0.5));
    // The head's tip is the end of the shaft at (0.88, 0.5), so the two must move together. A
    // polyline is not filled, so the door's brush has no effect on it.
    p.drawPolyline(QPolygonF({QPointF(s * 0.72, s * 0.34), QPointF(s * 0.88, s * 0.5), QPointF(s * 0.72, s * 0.66)}));
}

// The sun is placed from the width and height alone, so r must start at the origin; the hills,
// stand and name rely on the same rule.
void paintSky(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x7f, 0xb2, 0xe5));
    sky.setColorAt(1, QColor(0xf3, 0xe6, 0xc4));
    p.fillRect(r, sky);
    QRadialGradient sun(QPointF(r.width() * 0.8, r.height() * 0.22), r.height() * 0.12);
    sun.setColorAt(0, QColor(0xff, 0xf4, 0xc8));
    // The outer stop is the same colour with alpha 0. Beyond the radius the gradient continues
    // that last stop, so filling the whole rectangle leaves the rest of the sky unchanged.
    sun.setColorAt(1, QColor(0xff, 0xf4, 0xc8, 0));
    p.fillRect(r, sun);
}

void paintHills(QPainter& p, const QRectF& r) {
    QPainterPath far;
    far.moveTo(0, r.height() * 0.62);
    far.cubicTo(r.width() * 0.3, r.height() * 0.48, r.width() * 0.55, r.height() * 0.6, r.width(), r.height() * 0.5);
    // The curve is closed down to the bottom corners to make a fillable area; the nearer ground
    // then covers everything from 0.78 of the height.
    far.lineTo(r.width(), r.height());
    far.lineTo(0, r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9d, 0xb8, 0x8a));
    p.drawPath(far);
    p.setBrush(QColor(0x6f, 0x96, 0x52));
    p.drawRect(QRectF(0, r.height() * 0.78, r.width(), r.height() * 0.22));
}

void paintStand(QPainter& p, const QRectF& r) {
    // Two rows of an even-aged stand: same height, the far row paler.
    for (int i = 0; i < 14; ++i)
        pine(p, r.width() * (0.04 + 0.072 * i), r.height() * 0.8, r.height() * 0.3, QColor(0x4f, 0x7d, 0x55));
    // The near row is painted last and larger, so it overlaps the far one. Its trees run from 0.07
    // to 0.95 of the width, the far row's from 0.04 to 0.976.
    for (int i = 0; i < 9; ++i) pine(p, r.width() * (0.07 + 0.11 * i), r.height() * 0.97, r.height() * 0.46);
}

void paintName(QPainter& p, const QRectF& r) {
    QFont title(QStringLiteral("Liberation Serif"));
    title.setBold(true);
    title.setPixelSize(int(r.height() * 0.13));
    p.setFont(title);
    const QRectF band(0, r.height() * 0.06, r.width(), r.height() * 0.18);
    p.setPen(QColor(0, 0, 0, 70));
    // The translucent copy, shifted by 3 pixels, must come before the dark text, or the shadow
    // would lie over the letters.
    p.drawText(band.translated(3, 3), Qt::AlignCenter, QStringLiteral("Talvek"));
    p.setPen(QColor(0x1d, 0x3b, 0x22));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Talvek"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(int(r.height() * 0.04));
    p.setFont(sub);
    p.drawText(QRectF(0, r.height() * 0.24, r.width(), r.height() * 0.07), Qt::AlignCenter,
               QStringLiteral("Crescimento e produção de povoamentos regulares de pinheiro"));
}

void paintLogo(QPainter& p, double s, int index) {
    p.setPen(QPen(QColor(0x2e, 0x4a, 0x33), s * 0.04));
    p.setBrush(QColor(0xee, 0xf3, 0xe8));
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.12, s * 0.12);
    p.setPen(Qt::NoPen);
    // Index 3 is handled by the default branch, so any index outside 0 to 2 also yields the rings.
    switch (index) {
    case 0:  // one pine
        pine(p, s * 0.5, s * 0.86, s * 0.72);
        break;
    case 1: {  // growth curve
        QPainterPath curve;
        curve.moveTo(s * 0.15, s * 0.82);
        curve.cubicTo(s * 0.45, s * 0.8, s * 0.5, s * 0.25, s * 0.85, s * 0.2);
        p.setPen(QPen(kNeedles, s * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        break;
    }
    case 2:  // diameter classes
        p.setBrush(kNeedles);
        for (int k = 0; k < 5; ++k) {
            // Bar heights are symmetric around k = 2: 0.275, 0.475, 0.65, 0.475 and 0.275 of the
            // side. Subtracting h from 0.84 puts all bars on one base line.
            const double h = s * (0.15 + 0.5 * (k == 2 ? 1.0 : k == 1 || k == 3 ? 0.65 : 0.25));
            p.drawRect(QRectF(s * (0.16 + 0.14 * k), s * 0.84 - h, s * 0.11, h));
        }
        break;
    default:  // growth rings
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k <= 4; ++k) {
            p.setPen(QPen(kBark, s * 0.035));
            p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.09 * k, s * 0.09 * k);
        }
        break;
    }
}

}  // namespace

QIcon optionsIcon() { return iconFrom(paintOptions); }
QIcon simulationIcon() { return iconFrom(paintSimulation); }
QIcon helpIcon() { return iconFrom(paintHelp); }
QIcon exitIcon() { return iconFrom(paintExit); }

QPixmap splashPicture() {
    QPixmap pm(1200, 800);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, pm.width(), pm.height());
    // The sky covers the whole canvas and so replaces its undefined initial content; it has to be
    // painted first.
    paintSky(p, r);
    paintHills(p, r);
    paintStand(p, r);
    paintName(p, r);
    return pm;
}

QPixmap logoPicture(int index, int side) {
    // The lambda carries the index, because painted() passes only a painter and the side.
    return painted(side, [index](QPainter& p, double s) { paintLogo(p, s, index); });
}

}  // namespace talvek
