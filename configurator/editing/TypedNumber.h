#pragma once

#include <QString>

#include <optional>

namespace Corvane::Configurator::EditDelegates {

// Numbers and addresses as the user types them, read into the project's own
// form: the digits of any script (Arabic-Indic "١٩٢" is 192) become ASCII
// digits, and the marks a language separates numbers with stand for the
// separator that is meant. The direction marks an input method may add are
// dropped.
class TypedNumber
{
public:
    TypedNumber() = delete;

    // text with its digits in ASCII, other characters kept.
    static QString asciiDigits(const QString& text);

    // text read as a dotted IPv4 address: ASCII digits, and '.' for each
    // mark that separates its numbers (the point, the comma of German or
    // any language, the Arabic decimal and thousands marks, the locale's
    // decimal and group marks). Blanks go; whether it is an address is
    // left to the caller.
    static QString ipAddress(const QString& text);

    // text read as a decimal number: in the user's locale ("12,5" in
    // German, "١٢٫٥" in Arabic), plainly ("12.5"), or in the locale's
    // digits with a plain point ("١٢.٥"). Group marks are refused, as the
    // editor shows none.
    static std::optional<double> toDouble(const QString& text);
};

} // namespace Corvane::Configurator::EditDelegates
