/*
 * Hosts a favourite control in a floating window that opens without taking focus, takes its
 * default size from the control's renderer and bounds its scale by the centre button's on-screen
 * size. Drags on the centre button move the window, and drags on the resize button scale it. Any
 * change to a screen's geometry, a screen's removal or a mouse release pushes the window back
 * inside its screen's available area. That check counts both the control's current bounds and the
 * room its ring takes once open.
 */
#include "windows/FavoriteWindow.h"
#include "desktop/AvailableArea.h"

#include "scenes/FavoriteScene.h"

#include "controls/SvgContentButton.h"
#include "controls/SvgButton.h"
#include "favorite/FavoriteControl.h"
#include "label/Label.h"
#include "theme/RendererContainer.h"
#include "utilities/InitSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace Corvane::Sentrel {

using Corvane::Utilities::InitSettings;
using Gadgets::FavoriteControl;

FavoriteWindow::FavoriteWindow(int deviceId, int subDeviceId, QWidget* parent,
                               std::unique_ptr<Gadgets::Gestures::CursorPositionProvider> cursor)
    : BaseSceneWindow(std::make_unique<FavoriteScene>(), parent, std::move(cursor))
    , m_favoriteControl(qobject_cast<FavoriteControl*>(mainControl()))
    , m_deviceId(deviceId)
    , m_subDeviceId(subDeviceId)
{
    // A favourite shows with a user time of 0: made or shown again (at a
    // start, a project switch, a favourite added), it takes no keyboard
    // from the gadget and asks for no attention; a click on it still gives
    // it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (m_favoriteControl)
        m_favoriteControl->updateCachedData();
    setDefaultSize(rendererDefaultSize());
    updateScaleRange();
    setDefaultScale();
    // The base already routes the control's drags to onElementDrag, which
    // this class overrides; a second connection would handle each drag twice.
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    // Screens added later are watched the same way as those present now.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &FavoriteWindow::watchScreen);
    // Queued: the screen is still listed while it is being removed.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &FavoriteWindow::keepInsideAvailableArea,
            Qt::QueuedConnection);
}

void FavoriteWindow::watchScreen(QScreen* screen)
{
    // Either geometry change may leave the favourite partly outside the area, so both run the
    // keeping again.
    connect(screen, &QScreen::geometryChanged, this, &FavoriteWindow::keepInsideAvailableArea);
    connect(screen, &QScreen::availableGeometryChanged, this, &FavoriteWindow::keepInsideAvailableArea);
}

void FavoriteWindow::keepInsideAvailableArea()
{
    if (!m_favoriteControl)
        return;
    keepBelongingPositionWhile([this] {
        if (AvailableArea::ofScreenAt(globalHotSpot()).isEmpty())
            moveOnScreen(customPosition());
        // Read again because moveOnScreen may have moved the hot spot onto another screen; if it
        // is still on none, the window is left where it is.
        const QRect area = AvailableArea::ofScreenAt(globalHotSpot());
        if (area.isEmpty())
            return;
        const QPoint shift = AvailableArea::shiftInside(extentOnDesktop(), area);
        // A null shift means the extent already lies inside the area, so no move is made.
        if (!shift.isNull())
            moveTo(customPosition() + shift);
    });
}

QRect FavoriteWindow::extentOnDesktop() const
{
    if (!m_favoriteControl)
        return QRect();
    // Both rectangles are in scene coordinates; toAlignedRect rounds the mapped rectangle outward
    // to whole pixels, so no fractional edge is lost.
    const QRectF extent = m_favoriteControl->totalSceneBounds(true) | openRingSceneBounds();
    return mapSceneToGlobal(extent).toAlignedRect();
}

QRectF FavoriteWindow::openRingSceneBounds() const
{
    const FavoriteControl* control = m_favoriteControl;
    QRectF area = control->boundsOnElement(FavoriteControl::EDITOR_PLACEHOLDER_ID);
    for (const QString& id : {FavoriteControl::CLOSE_PLACEHOLDER_EXPANDED_ID,
                              FavoriteControl::REFRESH_PLACEHOLDER_EXPANDED_ID,
                              FavoriteControl::RESIZE_PLACEHOLDER_EXPANDED_ID})
        area |= control->boundsOnElement(id);
    // The label keeps its size, centred and top-aligned in its place.
    const QRectF labelPlace = control->boundsOnElement(FavoriteControl::LABEL_PLACEHOLDER_EXPANDED_ID);
    // Without a label the size is empty, and QRectF's union ignores the resulting zero-size
    // rectangle.
    const QSizeF label = control->label() ? control->label()->totalBounds().size() : QSizeF();
    // For a place centred at x 50 and a label 30 wide, the label spans x 35 to 65, starting at the
    // place's top edge.
    area |= QRectF(labelPlace.center().x() - label.width() / 2, labelPlace.y(), label.width(), label.height());
    return control->mapRectToScene(area);
}

void FavoriteWindow::handleRelease(void* pressConsumer)
{
    // Taken before the base handling of the release runs, so it reflects the press that is now
    // ending.
    const bool dropped = isMovedSincePress();
    BaseSceneWindow::handleRelease(pressConsumer);
    keepInsideAvailableArea();
    // Dropped by the user, it belongs where it shows, within the screen.
    if (dropped)
        belongWhereShown();
}

FavoriteWindow::~FavoriteWindow()
{
    delete m_favoriteControl;
}

QSize FavoriteWindow::rendererDefaultSize() const
{
    // Any missing link yields an invalid QSize, which themeChanged skips.
    if (!m_favoriteControl || !m_favoriteControl->rendererContainer()
        || !m_favoriteControl->rendererContainer()->renderer())
        return QSize();
    return m_favoriteControl->rendererContainer()->renderer()->defaultSize();
}

QPointF FavoriteWindow::hotSpot() const
{
    return m_favoriteControl ? m_favoriteControl->hotspot() : QPointF();
}

void FavoriteWindow::onElementDrag(Gadgets::SvgElement* element, QGraphicsSceneMouseEvent* event)
{
    if (!element || !m_favoriteControl)
        return;
    if (element == m_favoriteControl->centerButton())
        handleMoving();
    else if (element == m_favoriteControl->resizeButton())
        handleResizing(event);
}

void FavoriteWindow::themeChanged()
{
    const QSize size = rendererDefaultSize();
    if (size.isValid() && size != defaultSize()) {
        setDefaultSize(size);
        setScale(scalePercent(), true);
    }
}

void FavoriteWindow::updateScaleRange()
{
    const QRectF bounds = m_favoriteControl && m_favoriteControl->centerButton()
                              ? m_favoriteControl->centerButton()->boundingRect()
                              : QRectF();
    const int w = int(std::lround(bounds.width()));
    const int h = int(std::lround(bounds.height()));
    // A missing or zero-size centre button falls back to the base range rather than dividing by
    // zero. Example: a 100×50 button with minimums of 40 and 30 gives a minimum scale of max(0.4,
    // 0.6) = 0.6, so both sides reach their limits.
    if (w != 0 && h != 0) {
        setMinScale(std::max(double(InitSettings::favouriteMinWidth()) / w,
                             double(InitSettings::favouriteMinHeight()) / h));
        setMaxScale(std::min(double(InitSettings::favouriteMaxWidth()) / w,
                             double(InitSettings::favouriteMaxHeight()) / h));
    } else {
        BaseSceneWindow::updateScaleRange();
    }
}

} // namespace Corvane::Sentrel
