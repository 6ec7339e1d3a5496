#include "label/LabelTextLayout.h"

#include <QFont>
#include <QFontMetricsF>

namespace Corvane::Gadgets {

void LabelTextLayout::fit(const QString& text, const QFont& font, const QRectF& box)
{
    const QFontMetricsF metrics(font);
    // No text takes no room: its font is not measured, which spares loading
    // one while a new label has only its default font.
    const QRectF bounds = text.isEmpty() ? QRectF() : metrics.boundingRect(box, TEXT_FLAGS, text);
    m_scrollNeeded = bounds.width() > box.width();
    if (m_scrollNeeded) {
        m_shownText = metrics.elidedText(text, Qt::ElideRight, box.width(), TEXT_FLAGS);
        m_scrollWidth = bounds.width() + SCROLL_GAP;
        m_scrollDuration = int(SCROLL_SLOWNESS * m_scrollWidth);
    } else {
        m_shownText = text;
        m_scrollDuration = 0;
        m_scrollWidth = bounds.width();
    }
}

} // namespace Corvane::Gadgets
