/*
 * Wraps the list of a controller's open favourite windows. Look-ups select windows by device id,
 * and sub-devices are matched by showsSubDevice(). Changes such as names, theme and transparency
 * are pushed to every matching window. Static helpers convert between a window and its stored
 * settings: settingsOf() rounds the position it belongs at, while storedPosition() and
 * storedScalePercent() bring stored values back into range before place() uses them.
 */
#include "pagekit/FavoriteWindows.h"

#include "windows/FavoriteWindow.h"

#include "favorite/FavoriteControl.h"
#include "hosting/BaseQMLWrapper.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Sentrel::Controllers {

using Devices::UserDeviceSettings;

namespace {

// Rounds to the nearest integer, halves away from zero.
int roundAway(double value)
{
    // For example, 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(value));
}

int nearDesktop(int coordinate)
{
    // The limit is 1048576, so a stored x of 2000000 becomes 1048576 and -2000000 becomes
    // -1048576.
    constexpr int limit = 1 << 20;
    return std::clamp(coordinate, -limit, limit);
}

} // namespace

QList<FavoriteWindow*> FavoriteWindows::takeAll()
{
    QList<FavoriteWindow*> windows;
    // Swapping leaves the member list empty in one step, before the caller works on any window.
    windows.swap(m_windows);
    return windows;
}

QList<FavoriteWindow*> FavoriteWindows::of(int deviceId) const
{
    QList<FavoriteWindow*> windows;
    for (FavoriteWindow* window : m_windows)
        if (window->deviceId() == deviceId)
            windows.append(window);
    return windows;
}

bool FavoriteWindows::has(int deviceId, int subDeviceId) const
{
    return std::any_of(m_windows.cbegin(), m_windows.cend(), [=](const FavoriteWindow* window) {
        return window->deviceId() == deviceId && showsSubDevice(window, subDeviceId);
    });
}

FavoriteWindow* FavoriteWindows::withControl(const QObject* control) const
{
    for (FavoriteWindow* window : m_windows)
        if (window->favoriteControl() == control)
            return window;
    return nullptr;
}

void FavoriteWindows::setName(int deviceId, int subDeviceId, const QString& name) const
{
    // of() returns a copy, so the loop does not walk the member list itself.
    for (FavoriteWindow* window : of(deviceId)) {
        if (showsSubDevice(window, subDeviceId)) {
            window->favoriteControl()->setLabelText(name);
            window->setWindowTitle(name);
        }
    }
}

void FavoriteWindows::themeChanged() const
{
    for (FavoriteWindow* window : m_windows) {
        window->themeChanged();
        window->favoriteControl()->updateCachedData();
        window->favoriteControl()->update();
    }
}

void FavoriteWindows::setTransparency(int transparency) const
{
    for (FavoriteWindow* window : m_windows)
        window->setTransparency(transparency);
}

bool FavoriteWindows::showsSubDevice(const FavoriteWindow* window, int subDeviceId)
{
    const int shown = window->subDeviceId();
    // Examples: shown 0 and asked -1 match; shown 3 and asked 3 match; shown 3 and asked 0 do not
    // match, nor do shown 0 and asked 3.
    return (shown <= 0 && subDeviceId <= 0) || (shown > 0 && shown == subDeviceId);
}

Gadgets::FavoriteControl* FavoriteWindows::controlOf(const FavoriteWindow* window)
{
    return window->favoriteControl();
}

UserDeviceSettings::Favorite FavoriteWindows::settingsOf(FavoriteWindow* window, int pageType)
{
    // The stored place is where the window belongs, not necessarily where it is on screen right
    // now.
    const QPointF position = window->belongingPosition();
    return UserDeviceSettings::Favorite(window->deviceId(), window->subDeviceId(), pageType, roundAway(position.x()),
                                        roundAway(position.y()), window->scalePercent(),
                                        Corvane::Utilities::WidgetUtilities::isWidgetOnTop(window), 1.0);
}

void FavoriteWindows::place(FavoriteWindow* window, const QPoint& point, bool placeHotSpot)
{
    if (!placeHotSpot) {
        // The window may be pushed onto a screen, but the point it belongs at stays the requested
        // one.
        window->moveOnScreen(point);
        window->belongAt(point);
        return;
    }
    // The hot spot is rounded, scaled and rounded again. With hot spot (20.4, 10.6), scale 0.5 and
    // point (100, 100): 20 × 0.5 = 10 and 11 × 0.5 = 5.5 → 6, so the window moves to (90, 94).
    const QPointF hotSpot = window->hotSpot();
    const double scale = window->currentScale();
    window->moveTo(QPoint(point.x() - roundAway(roundAway(hotSpot.x()) * scale),
                          point.y() - roundAway(roundAway(hotSpot.y()) * scale)));
}

int FavoriteWindows::storedScalePercent(double scale)
{
    // A NaN scale falls back to the default scale, converted to a percent.
    if (std::isnan(scale))
        return int(100 * Corvane::Utilities::InitSettings::DEFAULT_FAVORITE_SCALE);
    // Clamped, then truncated: 150 gives 100, -5 gives 0 and 42.9 gives 42.
    return int(std::clamp(scale, 0.0, 100.0));
}

QPoint FavoriteWindows::storedPosition(const UserDeviceSettings::Favorite& favorite)
{
    return QPoint(nearDesktop(favorite.x), nearDesktop(favorite.y));
}

} // namespace Corvane::Sentrel::Controllers
