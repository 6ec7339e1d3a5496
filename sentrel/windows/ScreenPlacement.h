#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QScreen;

namespace Corvane::Sentrel {

// Keeps a gadget's hot spot on a screen, off the panels: on the available
// area of the screen nearest to it. The gadget itself may hang off the
// screen. Tells when the screens or their panels change.
class ScreenPlacement : public QObject
{
    Q_OBJECT

public:
    // The screens' geometries, or their available areas, in the same order.
    using ScreenGeometries = std::function<QList<QRect>(bool available)>;

    // screens: the desktop's screens by default.
    explicit ScreenPlacement(QObject* parent, ScreenGeometries screens = {});

    // Where a gadget asked to move its top-left to position goes, its hot
    // spot lying hotSpotOffset from its top-left: there when the hot spot
    // lands on an available area, else as near as the hot spot may come.
    QPoint placed(const QPoint& position, const QPoint& hotSpotOffset) const;
    // Where a gadget whose hot spot has come off the available areas goes
    // (the screens changed under it): the top-left of the nearest screen's
    // available area. None while the hot spot lies on one.
    std::optional<QPoint> rescued(const QPoint& hotSpot) const;

Q_SIGNALS:
    // A screen came or went, or a screen's available area changed.
    void screensChanged();

private:
    void watch(const QScreen* screen);

    ScreenGeometries m_screens;
};

} // namespace Corvane::Sentrel
