#pragma once

#include <QString>

namespace Corvane::Gadgets {

// A value put into a translated sentence (a number, a unit such as "€/kWh",
// a date) keeps its own reading order. In a right-to-left sentence its
// characters are otherwise reordered with the words around them: "€/kWh"
// reads "kWh/€", and a date's time moves in front of its day. There the
// value is set apart as a run whose direction comes from its own first
// letter (left to right when it has none); a left-to-right sentence keeps
// it as it is.
class DirectionIsolate
{
public:
    DirectionIsolate() = delete;

    // Empty for an empty text, so that an empty field stays empty.
    static QString inSentence(const QString& text);
};

} // namespace Corvane::Gadgets
