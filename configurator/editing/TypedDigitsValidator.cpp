/*
 * Checks typed text against a digit limit, reading each script's digits as ASCII through
 * TypedNumber::asciiDigits, while the editor keeps the text as typed.
 */
#include "editing/TypedDigitsValidator.h"

#include "editing/TypedNumber.h"

namespace Corvane::Configurator::EditDelegates {

TypedDigitsValidator::TypedDigitsValidator(int maxDigits, QObject* parent)
    : QValidator(parent)
    , m_maxDigits(maxDigits)
{
}

QValidator::State TypedDigitsValidator::validate(QString& input, int& /*position*/) const
{
    const QString digits = TypedNumber::asciiDigits(input);
    // Direction marks are dropped before counting, so they never use up m_maxDigits; with a limit
    // of 3, "١٢٣" reads as "123" and passes.
    if (digits.size() > m_maxDigits)
        return Invalid;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    // Empty text is Acceptable too; Intermediate is never returned.
    return Acceptable;
}

} // namespace Corvane::Configurator::EditDelegates
