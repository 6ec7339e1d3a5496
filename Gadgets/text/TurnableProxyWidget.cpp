#include "text/TurnableProxyWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

namespace Corvane::Gadgets {

TurnableProxyWidget::TurnableProxyWidget(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags)
{
}

void TurnableProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!this->widget() || painter->deviceTransform().type() != QTransform::TxProject) {
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    const QRect exposed = (option->exposedRect & rect()).toAlignedRect();
    if (!exposed.isEmpty())
        paintPicture(painter, exposed);
}

// The widget's exposed part, drawn flat as the proxy would draw it, then
// drawn through the painter's transformation where the proxy would put it.
void TurnableProxyWidget::paintPicture(QPainter* painter, const QRect& exposed) const
{
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap picture((QSizeF(exposed.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget()->render(&picture, QPoint(), QRegion(exposed));
    painter->drawPixmap(exposed.topLeft(), picture);
}

} // namespace Corvane::Gadgets
