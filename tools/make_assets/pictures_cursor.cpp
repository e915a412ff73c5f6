// The hub's own mouse pointer: a chequered-flag arrow, its hot spot at the top-left pixel.

#include "tools/make_assets/pictures_common.h"

namespace make_assets::pictures {

void makeCursor(const QDir& kuvat) {
    QImage image = newSprite(32, 32);
    QPainter painter(&image);
    prepare(painter);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 24);
    arrow.lineTo(7, 18.5);
    arrow.lineTo(11.5, 28);
    arrow.lineTo(15.5, 26);
    arrow.lineTo(11, 17);
    arrow.lineTo(19, 17);
    arrow.closeSubpath();

    // A soft shadow, the chequered body, then a dark outline that keeps it readable anywhere.
    painter.save();
    painter.translate(1.5, 1.5);
    painter.fillPath(arrow, QColor(0, 0, 0, 90));
    painter.restore();
    painter.save();
    painter.setClipPath(arrow);
    drawChecker(painter, QRectF(0, 0, 32, 32), 4, QColor(255, 224, 0), QColor(250, 250, 250));
    QLinearGradient shine(0, 0, 16, 28);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillPath(arrow, shine);
    painter.restore();
    painter.setPen(QPen(QColor(20, 20, 20), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.end();
    savePng(image, kuvat, QStringLiteral("osoitin.png"));
}

}  // namespace make_assets::pictures
