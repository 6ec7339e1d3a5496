/*
 * Wraps a non-empty text in Unicode first-strong isolate and pop directional isolate marks, but
 * only when the application lays out right to left.
 */
#include "text/DirectionIsolate.h"

#include <QGuiApplication>

namespace Corvane::Gadgets {

namespace {

constexpr char16_t FIRST_STRONG_ISOLATE = 0x2068;
constexpr char16_t POP_DIRECTIONAL_ISOLATE = 0x2069;

} // namespace

QString DirectionIsolate::inSentence(const QString& text)
{
    if (text.isEmpty() || !QGuiApplication::isRightToLeft())
        return text;
    return QChar(FIRST_STRONG_ISOLATE) + text + QChar(POP_DIRECTIONAL_ISOLATE);
}

} // namespace Corvane::Gadgets
