/*
 * Places a gadget by its hot spot on the screens' available areas and tells when those areas
 * change. Each call reads the geometries afresh through m_screens, so nothing is cached and a
 * changed screen is seen at the next call; screensChanged only tells callers that it is time to
 * ask again.
 */
#include "windows/ScreenPlacement.h"

#include "utilities/WidgetUtilities.h"

#include <QGuiApplication>
#include <QScreen>

namespace Corvane::Sentrel {

using Corvane::Utilities::WidgetUtilities;

ScreenPlacement::ScreenPlacement(QObject* parent, ScreenGeometries screens)
    : QObject(parent)
    , m_screens(screens ? std::move(screens) : ScreenGeometries(&WidgetUtilities::screenGeometries))
{
    for (const QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // The new screen is watched before the signal goes out, so a change of its available area
    // right after is heard too.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        Q_EMIT screensChanged();
    });
    // Queued: listeners hear of the removal once control is back in the event loop, not from
    // within the removal itself.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenPlacement::screensChanged, Qt::QueuedConnection);
}

void ScreenPlacement::watch(const QScreen* screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenPlacement::screensChanged);
}

QPoint ScreenPlacement::placed(const QPoint& position, const QPoint& hotSpotOffset) const
{
    // The hot spot is moved and the offset taken back off, so the top-left moves with it: position
    // (-20, 20) with hotSpotOffset (10, 10) puts the hot spot at (-10, 30); if the nearest allowed
    // point is (0, 30), the gadget goes to (-10, 20).
    return WidgetUtilities::nearestPointOnScreen(m_screens(false), m_screens(true), position + hotSpotOffset)
           - hotSpotOffset;
}

std::optional<QPoint> ScreenPlacement::rescued(const QPoint& hotSpot) const
{
    const QList<QRect> screens = m_screens(false);
    const QList<QRect> available = m_screens(true);
    if (WidgetUtilities::isPointOnScreen(screens, available, hotSpot))
        return std::nullopt;
    // The screen is found among the full geometries and its available area taken at the same
    // index, both lists being in the same order; an index outside the available list gives none.
    const int index = WidgetUtilities::screenIndexAt(screens, hotSpot);
    if (index < 0 || index >= available.size())
        return std::nullopt;
    return available.at(index).topLeft();
}

} // namespace Corvane::Sentrel
