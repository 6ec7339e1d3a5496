/*
 * Checks, key by key, that typed text can still grow into a dotted IPv4 address once
 * TypedNumber::ipAddress has put it in ASCII form; the input itself is left unchanged.
 */
#include "editing/TypedIpValidator.h"

#include "editing/TypedNumber.h"

#include <QStringList>

namespace Corvane::Configurator::EditDelegates {

TypedIpValidator::TypedIpValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State TypedIpValidator::validate(QString& input, int& /*position*/) const
{
    const QString address = TypedNumber::ipAddress(input);
    const QStringList numbers = address.split(u'.');
    if (numbers.size() > 4)
        return Invalid;
    for (const QString& number : numbers) {
        // Empty numbers pass here: "192,,1" becomes "192..1", three numbers, and is Acceptable
        // until the commit check.
        if (number.size() > 3)
            return Invalid;
        for (const QChar c : number) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
    }
    return Acceptable;
}

} // namespace Corvane::Configurator::EditDelegates
