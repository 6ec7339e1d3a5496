#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>

// Pictures of a dragged icon, for the tests of its window.
namespace DraggedIcons {

// A dragged icon as the carousel paints it: a red disc faded to a third,
// in a picture a fifth larger, with a faint halo around the disc.
inline QPixmap fadedIcon(qreal devicePixelRatio = 1.0)
{
    QPixmap pixmap(QSize(48, 48) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0, 5));
    painter.drawEllipse(QRectF(2, 2, 44, 44));
    painter.setOpacity(0.33);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRectF(8, 8, 32, 32));
    painter.end();
    return pixmap;
}

} // namespace DraggedIcons
