#pragma once

#include "windows/OverlapHover.h"

#include <QGraphicsView>

#include <functional>
#include <memory>
#include <optional>

class QImage;

namespace Corvane::Sentrel {

// The view of a scene window: frameless, translucent, without scroll bars,
// showing the scene from its top-left corner. Where the desktop shows no
// translucent windows (X11 without a compositing manager) a partly
// transparent pixel shows black: there the view draws every pixel either
// opaque or not at all, so that soft edges, shadows and fades need no
// blending with the desktop and the window's shape can follow exactly what
// is drawn.
class SceneView : public QGraphicsView
{
    Q_OBJECT
    // Read by the scene's controls that open windows of their own (the
    // dragged carousel icon), so that they draw as the view does.
    Q_PROPERTY(bool drawsOpaqueOnly READ drawsOpaqueOnly WRITE setDrawsOpaqueOnly)

public:
    explicit SceneView(QGraphicsScene* scene, QWidget* parent = nullptr);

    bool drawsOpaqueOnly() const { return m_opaqueOnly; }
    void setDrawsOpaqueOnly(bool opaqueOnly);

    // The pointer's global position: that of the last press or double
    // click where it is there still, at the window system's precision,
    // else the point given. The cursor tells whole device-independent
    // pixels only, coarser than the screen's pixels at a fractional device
    // pixel ratio.
    QPointF exactPointer(const QPoint& global) const;

    // Where controls of the scene are drawn over others, the pointer hovers
    // the one a press reaches (OverlapHover).
    void setOverlapHover(OverlapHover::Overlapping overlapping, OverlapHover::OnTopAt onTopAt);

    // Each pixel of a premultiplied image becomes opaque in its own colour
    // when it is at least OPAQUE_FROM opaque, else clear.
    static void makeOpaqueOrClear(QImage& image);
    static constexpr int OPAQUE_FROM = 100;

    // The screen's device pixels under the viewport. One rule decides what
    // is drawn, where a press goes and which pixels the window's shape
    // holds: the scene is drawn on whole device pixels of the screen's grid,
    // whatever part of the viewport is drawn, and a pixel belongs to what
    // draws it (drawsPixel).
    qreal pixelRatio() const;
    // The device pixels that hold any part of a rectangle of the viewport.
    QRect devicePixelsOf(const QRectF& area) const;
    // The device pixel that holds a point of the viewport.
    QPoint devicePixelAt(const QPointF& point) const;
    // The scene in the device pixels area of the viewport, as the view
    // draws them: an image of area's size whose first pixel is area's top
    // left one (drawn opaque or not at all when the view draws so).
    QImage drawDevicePixels(const QRect& area);
    // Whether a pixel of such a picture is drawn: at all, or opaque where
    // the view draws opaque only.
    bool drawsPixel(QRgb pixel) const;
    // Whether the item, drawn by itself as the view draws it, draws the
    // device pixel of the viewport.
    bool itemDrawsPixel(QGraphicsItem* item, const QPoint& pixel);

Q_SIGNALS:
    // The view switched between drawing translucent and opaque only.
    void drawsOpaqueOnlyChanged(bool opaqueOnly);
    // Drawing opaque only: the device pixels of the viewport just drawn,
    // and those of them drawn opaque, so that the window's shape can follow
    // at once.
    void drawnOpaque(const QRegion& area, const QRegion& drawn);
    // The viewport has drawn the scene (the last part of a window's frame).
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rememberPress(const QMouseEvent* event);
    // The pointer's place in the window at the window system's precision:
    // the corner of the device pixel it is on, as the view draws it.
    QPointF exactInWindow(const QMouseEvent* event) const;
    // Where the scene is to look for what the pointer reaches, with the
    // buttons held and no item grabbing it (or on the release of the last
    // button), for it to find the control drawn in the pointer's device
    // pixel (OverlapHover); none where it finds it at the point the event
    // carries.
    std::optional<OverlapHover::Target> overlapTarget(const QMouseEvent* event, Qt::MouseButtons buttons) const;
    // Delivers the event, or the same at the target.
    void deliverAt(QMouseEvent* event, const std::optional<OverlapHover::Target>& target,
                   const std::function<void(QMouseEvent*)>& deliver);
    // The scene hears that the pointer has left every item.
    void leaveScene();
    // The scene lets go of the pointer: a hidden window hears neither the
    // pointer's leave nor the release of a press that hid it.
    void letGoOfPointer();
    void paintOpaque(QPaintEvent* event);

    bool m_opaqueOnly = false;
    std::optional<QPointF> m_pressPosition;
    std::unique_ptr<OverlapHover> m_overlapHover;
};

} // namespace Corvane::Sentrel
