#include "editing/TypedNumber.h"

#include <QLocale>

namespace Corvane::Configurator::EditDelegates {

namespace {

bool isDirectionMark(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x202A && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069);
}

bool isNumberSeparator(QChar c, const QLocale& locale)
{
    // Arabic comma, decimal and thousands marks; the ideographic full stop.
    static const QString marks = QStringLiteral(".,\u060C\u066B\u066C\u3002");
    return marks.contains(c) || locale.decimalPoint() == QString(c) || locale.groupSeparator() == QString(c);
}

} // namespace

QString TypedNumber::asciiDigits(const QString& text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (isDirectionMark(c))
            continue;
        // Any character with a digit value maps to '0' plus that value, so "٣" becomes "3";
        // letters and marks stay as they are.
        ascii.append(c.isDigit() ? QChar(u'0' + c.digitValue()) : c);
    }
    return ascii;
}

QString TypedNumber::ipAddress(const QString& text)
{
    const QLocale locale;
    QString address;
    for (const QChar c : asciiDigits(text)) {
        // Blanks are dropped, so "192 . 168" reads as "192.168".
        if (c.isSpace())
            continue;
        address.append(isNumberSeparator(c, locale) ? QChar(u'.') : c);
    }
    return address;
}

std::optional<double> TypedNumber::toDouble(const QString& text)
{
    const QString trimmed = text.trimmed();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (ok)
        return value;
    // Plain text the locale misses is read here: "12.5" in a German locale, where '.' is a group
    // mark, which the first reading refuses.
    value = QLocale::c().toDouble(trimmed, &ok);
    if (ok)
        return value;
    // The locale's digits with a plain point, or plain digits with the
    // locale's decimal mark.
    QString plain = asciiDigits(trimmed);
    // Example: "١٢.٥" fails both readings above, becomes "12.5" here and is read by the C locale
    // below.
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    plain.replace(QChar(u'\u066B'), QChar(u'.'));
    QLocale plainLocale = QLocale::c();
    // Group marks are refused here too, as in the first reading.
    plainLocale.setNumberOptions(QLocale::RejectGroupSeparator);
    value = plainLocale.toDouble(plain, &ok);
    if (ok)
        return value;
    return std::nullopt;
}

} // namespace Corvane::Configurator::EditDelegates
