/*
 * Animates the position property from 0 to -1 in an endless loop, and paints the text at that
 * position. The label drives it through followPointer or setScrolling. Each animation step goes
 * through setPosition, which asks for a repaint, and while the marquee scrolls a one-second timer
 * emits stillScrolling. The layout must already hold the current text fit, because whether the
 * text scrolls, and for how long, is read from it on every start.
 */
#include "label/LabelMarquee.h"

#include "label/LabelTextLayout.h"

#include "utilities/MathTools.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Corvane::Gadgets {

using Corvane::Utilities::MathTools;

namespace {

constexpr int STILL_SCROLLING_INTERVAL = 1000;

} // namespace

LabelMarquee::LabelMarquee(const LabelTextLayout& layout)
    : m_layout(layout)
    , m_animation(this, "position")
{
    // The loop runs forever; its zero duration is replaced by the layout's scroll duration when
    // setScrolling starts it.
    m_animation.setLoopCount(-1);
    m_animation.setDuration(0);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(-1.0);
    m_noticeTimer.setInterval(STILL_SCROLLING_INTERVAL);
    connect(&m_noticeTimer, &QTimer::timeout, this, &LabelMarquee::stillScrolling);
}

void LabelMarquee::setPosition(qreal position)
{
    // Changes within MathTools::EPS are ignored so no repaint is asked for, and values outside 0
    // to -1 are clamped.
    if (std::abs(position - m_position) <= MathTools::EPS)
        return;
    m_position = std::clamp(position, -1.0, 0.0);
    emit repaintNeeded();
}

void LabelMarquee::setScrolling(bool scrolling)
{
    const bool running = m_animation.state() == QAbstractAnimation::Running;
    if (m_layout.isScrollNeeded()) {
        if (scrolling) {
            m_scrolling = true;
            // Only a stopped animation is started, so the duration is read from the layout only on
            // a fresh start, and a repeated request only keeps the flag set.
            if (m_animation.state() == QAbstractAnimation::Stopped) {
                m_animation.setDuration(m_layout.scrollDuration());
                m_animation.start();
                m_noticeTimer.start();
                emit repaintNeeded();
            }
            return;
        }
        m_scrolling = false;
        if (running) {
            m_animation.stop();
            emit repaintNeeded();
        }
    } else if (running) {
        m_animation.stop();
    }
    m_noticeTimer.stop();
}

void LabelMarquee::setPointerOver(bool over)
{
    m_pointerOver = over;
}

void LabelMarquee::followPointer(bool over)
{
    if (!m_layout.isScrollNeeded())
        return;
    m_pointerOver = over;
    if (!m_scrolling && m_pointerOver)
        setScrolling(true);
    else if (m_scrolling && !m_pointerOver)
        setScrolling(false);
}

bool LabelMarquee::isShown() const
{
    return m_layout.isScrollNeeded() && m_pointerOver;
}

void LabelMarquee::paint(QPainter* painter, const QRectF& box, const QString& text) const
{
    // Two copies of the whole text a loop apart make an endless loop.
    const qreal direction = QApplication::layoutDirection() == Qt::RightToLeft ? -1.0 : 1.0;
    const qreal loop = m_layout.scrollWidth();
    QRectF copy = box;
    copy.setWidth(loop);
    // Example: loop 200 and position -0.25 move the first copy 50 left (50 right in
    // right-to-left), and the second copy sits one loop further, at 150 (or -150).
    copy.translate(loop * m_position * direction, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | LabelTextLayout::TEXT_FLAGS;
    painter->drawText(copy, flags, text);
    copy.translate(direction * loop, 0);
    painter->drawText(copy, flags, text);
}

} // namespace Corvane::Gadgets
