/*
 * A frameless top-level frame built from a title bar stacked over a content widget. The content
 * widget holds the grid that derived windows fill and, below it, the resize handle in the bottom
 * corner. While resizable, the window and its content widget track the mouse, and the event filter
 * hands the content widget's moves to mouseMoveEvent in window coordinates. A move with no button
 * down picks the edges under the pointer and sets the cursor. A left press starts resizing, each
 * move then changes the geometry by the pointer's travel, and a release stops it.
 */
#include "windows/BaseWindow.h"

#include "theme/ThemeProvider.h"
#include "windows/CustomTitleBar.h"

#include "utilities/Localization/LanguageSettings.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace Corvane::Gadgets {

// Pointer positions up to 3 px from an edge count as on that edge.
int BaseWindow::s_mouseResizeOffset = 3;

BaseWindow::BaseWindow(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);

    m_titleBar = new CustomTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("content"));
    m_contentLayout = new QGridLayout;
    m_resizeHandle = new QLabel(m_contentWidget);
    // The label never takes the mouse, so a press on the handle reaches the widget beneath it.
    m_resizeHandle->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setSpacing(0);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(m_titleBar);
    windowLayout->addWidget(m_contentWidget);

    auto* contentBox = new QVBoxLayout(m_contentWidget);
    // The content box's default margins and spacing move to the inner grid, so the handle sits
    // flush in the corner while the content keeps the usual spacing.
    const QMargins defaultMargins = contentBox->contentsMargins();
    const int defaultSpacing = contentBox->spacing();
    contentBox->setContentsMargins(0, 0, 0, 0);
    contentBox->setSpacing(0);
    m_contentLayout->setContentsMargins(defaultMargins);
    m_contentLayout->setSpacing(defaultSpacing);
    contentBox->addLayout(m_contentLayout);
    contentBox->addWidget(m_resizeHandle, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_titleBar, &CustomTitleBar::dragged, this, &BaseWindow::onTitleBarDragged);
    connect(m_titleBar, &CustomTitleBar::minimizeClicked, this, &BaseWindow::showMinimized);
    connect(m_titleBar, &CustomTitleBar::maximizeClicked, this, &BaseWindow::onTitleBarMaximizeClicked);
    connect(m_titleBar, &CustomTitleBar::restoreClicked, this, &BaseWindow::onTitleBarRestoreClicked);
    connect(m_titleBar, &CustomTitleBar::closeClicked, this, &BaseWindow::close);

    resetResizeHandlePixmap();
    // m_resizable starts false, so this call does not return early and turns tracking, the filter
    // and the handle on.
    setResizable(true);
}

void BaseWindow::setResizable(bool resizable)
{
    if (resizable == m_resizable)
        return;
    m_resizable = resizable;
    // Tracking sends moves with no button down as well, which the cursor changes need.
    setMouseTracking(resizable);
    m_contentWidget->setMouseTracking(resizable);
    if (resizable)
        m_contentWidget->installEventFilter(this);
    else
        m_contentWidget->removeEventFilter(this);
    m_resizeHandle->setVisible(resizable);
}

// Turning translucency on also keeps Qt from clearing the window before it
// paints; turning it off does not give the clearing back.
void BaseWindow::setTranslucent(bool translucent)
{
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground, translucent);
    update();
}

void BaseWindow::switchLayoutDirection(const QString& locale)
{
    const Qt::LayoutDirection direction = locale == Corvane::Utilities::Localization::LanguageSettings::ARABIC_LOCALE
                                              ? Qt::RightToLeft
                                              : Qt::LeftToRight;
    if (direction == layoutDirection())
        return;
    setLayoutDirection(direction);
    // The handle pixmap depends on the direction, so it is rendered again for the new one.
    resetResizeHandlePixmap();
}

void BaseWindow::resetResizeHandlePixmap()
{
    QPixmap handle;
    ThemeProvider::renderElement(handle, ThemeProvider::WINDOW_FRAME, ThemeProvider::RESIZE_HANDLE);
    // In right to left the handle sits in the opposite corner, so its picture is mirrored
    // horizontally.
    if (layoutDirection() == Qt::RightToLeft && !handle.isNull())
        handle = handle.transformed(QTransform().scale(-1, 1), Qt::SmoothTransformation);
    m_resizeHandle->setPixmap(handle);
}

void BaseWindow::onTitleBarDragged(QPoint newPos)
{
    move(newPos);
}

void BaseWindow::onTitleBarMaximizeClicked()
{
    // The maximised window cannot be resized; restoring turns resizing on again only where it was
    // on before.
    m_resizableBeforeMaximize = m_resizable;
    setResizable(false);
    showMaximized();
}

void BaseWindow::onTitleBarRestoreClicked()
{
    showNormal();
    if (m_resizableBeforeMaximize) {
        setResizable(true);
        m_resizableBeforeMaximize = false;
    }
}

void BaseWindow::findEdges(const QPoint& position, const QPoint& globalPosition)
{
    // A hidden handle gives an empty rectangle, which contains no point.
    const QRect handle = m_resizeHandle->isVisible() ? m_resizeHandle->geometry() : QRect();
    const bool overHandle = handle.contains(m_contentWidget->mapFromGlobal(globalPosition));
    // Window coordinates: with a width of 400, x 398 lies 1 px from the last column 399 and counts
    // as the right edge. There is no top edge: the title bar takes that side.
    m_leftEdge = qAbs(position.x()) <= s_mouseResizeOffset;
    m_rightEdge = qAbs(position.x() - (width() - 1)) <= s_mouseResizeOffset || overHandle;
    m_bottomEdge = qAbs(position.y() - (height() - 1)) <= s_mouseResizeOffset || overHandle;
}

void BaseWindow::updateResizeCursor()
{
    // Bottom alone gives a vertical cursor, left or right alone a horizontal one, bottom with left
    // or right a diagonal one, and no edge the arrow.
    if (!m_leftEdge && !m_rightEdge)
        setCursor(m_bottomEdge ? Qt::SizeVerCursor : Qt::ArrowCursor);
    else if (!m_bottomEdge)
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(m_leftEdge ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
}

void BaseWindow::resizeBy(const QPoint& position)
{
    // The pointer's travel since the last press or step, in window coordinates.
    const int dx = position.x() - m_lastMousePosition.x();
    const int dy = position.y() - m_lastMousePosition.y();
    QRect geometry = this->geometry();
    if (m_leftEdge)
        geometry.setLeft(geometry.left() + dx);
    if (m_rightEdge)
        geometry.setRight(geometry.right() + dx);
    if (m_bottomEdge)
        geometry.setBottom(geometry.bottom() + dy);
    setGeometry(geometry);
    // Resizing from the left moves the window with the pointer, so its x in
    // the window stays where it was.
    m_lastMousePosition = m_leftEdge ? QPoint(m_lastMousePosition.x(), position.y()) : position;
}

bool BaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_contentWidget) {
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            // The content widget's event is in its own coordinates; going through the global
            // position gives the window coordinates that findEdges measures against.
            const QPointF position = mapFromGlobal(move->globalPosition());
            QMouseEvent mapped(QEvent::MouseMove, position, move->globalPosition(), move->button(),
                               move->buttons(), move->modifiers());
            mouseMoveEvent(&mapped);
        } else if (event->type() == QEvent::Leave) {
            setCursor(Qt::ArrowCursor);
        }
    }
    // The event is not consumed, so the content widget still gets its move.
    return QFrame::eventFilter(watched, event);
}

void BaseWindow::mousePressEvent(QMouseEvent* event)
{
    if (!m_resizable) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_lastMousePosition = event->position().toPoint();
    // Any press records the point, but only the left button starts a resize.
    m_resizing = event->button() == Qt::LeftButton;
}

void BaseWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_resizable) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_resizing = false;
    // Releasing ends any resize and puts the arrow back, even over an edge, until the next move.
    setCursor(Qt::ArrowCursor);
}

void BaseWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_resizable) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    if (m_resizing) {
        resizeBy(position);
        return;
    }
    findEdges(position, event->globalPosition().toPoint());
    updateResizeCursor();
}

void BaseWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Escape is handled here.
    if (event->key() == Qt::Key_Escape)
        close();
}

void BaseWindow::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    // The signal follows the base handling on every close event that reaches the window.
    emit dialogClosed();
}

void BaseWindow::paintEvent(QPaintEvent* event)
{
    // The black ground goes under the frame and the style sheet before they are drawn.
    if (!testAttribute(Qt::WA_TranslucentBackground))
        QPainter(this).fillRect(event->rect(), Qt::black);
    QFrame::paintEvent(event);
}

} // namespace Corvane::Gadgets
