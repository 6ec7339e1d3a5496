/*
 * Holds a text to paint together with its font, two colours, alignment and opacity, all fixed at
 * construction except the text, which setText replaces.
 */
#include "controls/TextPaintData.h"

namespace Corvane::Gadgets::Models {

TextPaintData::TextPaintData(const QString& text, const QString& fontName, int fontSize, int fontWeight,
                             const QColor& fontColor, const QColor& secondFontColor, Qt::Alignment alignment,
                             double opacity)
    : m_text(text)
    , m_fontName(fontName)
    , m_fontSize(fontSize)
    , m_fontWeight(fontWeight)
    , m_fontColor(fontColor)
    , m_secondFontColor(secondFontColor)
    , m_alignment(alignment)
    , m_opacity(opacity)
{
}

} // namespace Corvane::Gadgets::Models
