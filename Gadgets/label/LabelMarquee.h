#pragma once

#include <QObject>
#include <QPropertyAnimation>
#include <QTimer>

class QPainter;
class QRectF;

namespace Corvane::Gadgets {

class LabelTextLayout;

// The marquee of a label's text too wide for its box: while it scrolls, two
// copies of the whole text a loop apart move through the box without end,
// mirrored right to left, and every second the label hears that its text
// still scrolls. It follows the pointer over the text.
class LabelMarquee : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal position READ position WRITE setPosition)

public:
    // layout: the fit of the label's text, which tells whether and how long
    // the marquee runs.
    explicit LabelMarquee(const LabelTextLayout& layout);

    // How far the loop has moved, from 0 to -1 (one whole loop).
    qreal position() const { return m_position; }
    void setPosition(qreal position);
    bool isScrolling() const { return m_scrolling; }
    // Starts or stops the marquee; a text that fits never scrolls.
    void setScrolling(bool scrolling);
    bool isPointerOver() const { return m_pointerOver; }
    void setPointerOver(bool over);
    // The pointer moved over or off the text: a too wide text scrolls while
    // it is over it.
    void followPointer(bool over);
    // Whether the label shows the marquee instead of its elided text.
    bool isShown() const;
    void paint(QPainter* painter, const QRectF& box, const QString& text) const;

signals:
    void repaintNeeded();
    void stillScrolling();

private:
    const LabelTextLayout& m_layout;
    QPropertyAnimation m_animation;
    QTimer m_noticeTimer;
    qreal m_position = 0.0;
    bool m_scrolling = false;
    bool m_pointerOver = false;
};

} // namespace Corvane::Gadgets
