/*
 * Paints a printer icon in code, back to front, so that later shapes cover parts of earlier ones.
 */
#include "shell/print_picture.h"

#include <QPainter>
#include <QPixmap>

namespace talvek {

QIcon printerPicture() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));  // paper in
    p.setBrush(QColor(0x70, 0x78, 0x80));
    // Starts at 8.5 while the paper ends at 9.5, so the sheet seems to enter the body.
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));  // page out
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    // Without a pen the light gets no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xaf, 0x50));
    p.drawEllipse(QPointF(18.5, 11), 1, 1);  // power light
    return QIcon(pm);
}

}  // namespace talvek
