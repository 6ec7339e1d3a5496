/*
 * Reads and writes the decimal numbers of a table's editable cells in the program's current
 * locale. The decimal point is normalised first by withDecimalPoint(); validate(), value() and
 * text() then all work in the same numberLocale().
 */
#include "DecimalValueValidator.h"

namespace Corvane::Gadgets {

namespace {

const int SHOWN_DECIMALS_MIN = 2;

} // namespace

DecimalValueValidator::DecimalValueValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    // Standard notation refuses exponent forms such as "1e3". validate() copies this notation into
    // the validator it checks with.
    setNotation(QDoubleValidator::StandardNotation);
}

QLocale DecimalValueValidator::numberLocale() const
{
    QLocale numbers;
    // With these options a written number carries no group separator, and a text holding one is
    // refused when read.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

QString DecimalValueValidator::withDecimalPoint(const QString& text) const
{
    const QString point = numberLocale().decimalPoint();
    QString result = text;
    // With ',' as the point, "0.2154" becomes "0,2154". With '.' as the point, "0,3" becomes
    // "0.3".
    for (const QChar other : { QLatin1Char('.'), QLatin1Char(',') })
        if (QString(other) != point)
            result.replace(other, point);
    return result;
}

QValidator::State DecimalValueValidator::validate(QString& input, int& position) const
{
    // The input is rewritten in place, so the editor itself shows the locale's point while the
    // user types.
    input = withDecimalPoint(input);
    // Checked in the current locale, which reads group separators by its
    // options, rather than in the one of this validator's making.
    QDoubleValidator current(bottom(), top(), decimals());
    current.setNotation(notation());
    current.setLocale(numberLocale());
    return current.validate(input, position);
}

double DecimalValueValidator::value(const QString& text, bool* ok) const
{
    return numberLocale().toDouble(withDecimalPoint(text.trimmed()), ok);
}

QString DecimalValueValidator::text(double value) const
{
    QString written = numberLocale().toString(value, 'f', decimals());
    const QString point = numberLocale().decimalPoint();
    const qsizetype pointAt = written.indexOf(point);
    if (pointAt < 0)
        return written;
    // For example, with decimals() 4 the value 0.25 is written "0.2500". pointAt is 1, so shortest
    // is 1 + 1 + 2 = 4 and the loop below chops the text to "0.25".
    const qsizetype shortest = pointAt + point.size() + SHOWN_DECIMALS_MIN;
    // The locale's own zero: Arabic writes "٠", not "0".
    const QString zero = numberLocale().zeroDigit();
    while (written.size() > shortest && written.endsWith(zero))
        written.chop(zero.size());
    return written;
}

} // namespace Corvane::Gadgets
