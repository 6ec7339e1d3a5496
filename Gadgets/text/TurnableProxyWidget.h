#pragma once

#include <QGraphicsProxyWidget>

namespace Corvane::Gadgets {

// A proxy item for a widget on a face that turns in depth (a card being
// flipped, a carousel turning). Under a perspective transformation Qt
// clips the widget it renders by mapping the painter's device region back
// into the widget's coordinates; near edge-on that region has no bound, and
// Qt's region code gives up on it without freeing what it took. So a turned
// widget is drawn into a picture of its own first, at the device's pixel
// ratio, and the picture is drawn turned. Flat, it is drawn as Qt draws it.
class TurnableProxyWidget : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    explicit TurnableProxyWidget(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintPicture(QPainter* painter, const QRect& exposed) const;
};

} // namespace Corvane::Gadgets
