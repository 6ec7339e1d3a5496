#pragma once

#include <QRectF>
#include <QString>

class QFont;

namespace Corvane::Gadgets {

// How a label's one line of text fits its box: shown whole when it fits;
// too wide, it shows elided at the end and scrolls as a marquee over its
// whole width and a gap, slower the wider it is.
class LabelTextLayout
{
public:
    // How the label measures, elides and draws its text: the name as typed,
    // an ampersand being a character like any other, never a mnemonic.
    static constexpr int TEXT_FLAGS = Qt::TextSingleLine;
    // The gap between the end of the text and its next copy in the marquee.
    static constexpr qreal SCROLL_GAP = 16.0;
    // Milliseconds the marquee takes per pixel of its loop.
    static constexpr qreal SCROLL_SLOWNESS = 16.0;

    void fit(const QString& text, const QFont& font, const QRectF& box);

    QString shownText() const { return m_shownText; }
    bool isScrollNeeded() const { return m_scrollNeeded; }
    // The marquee's loop, or the text's width when it fits.
    qreal scrollWidth() const { return m_scrollWidth; }
    // The marquee's loop time in milliseconds; 0 when the text fits.
    int scrollDuration() const { return m_scrollDuration; }

private:
    QString m_shownText;
    bool m_scrollNeeded = false;
    qreal m_scrollWidth = 0.0;
    int m_scrollDuration = 0;
};

} // namespace Corvane::Gadgets
