#pragma once

#include <QString>

#include <optional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace Corvane::Configurator::EditDelegates {

// The one way the editor refuses a value the user typed into the editor of
// cell: a warning box over the editor's window says why, the stored value
// stays as it was, and once the box is answered the cell is current again
// with its editor open, so the keys go on where the work is.
class ValueRefusal
{
public:
    ValueRefusal() = delete;

    // True when refusal is empty; otherwise shows it and returns false.
    static bool accepts(QWidget* editor, const QModelIndex& cell, const QString& refusal);

    // The number text holds, written as the user's locale or plainly
    // ("12,5" or "12.5"), rounded to decimals places, when it lies within
    // low..high. Otherwise refuses it with refusal, in which %1 is the text,
    // %2 low and %3 high, and gives nothing.
    static std::optional<double> numberWithin(QWidget* editor, const QModelIndex& cell, const QString& text,
                                              double low, double high, int decimals, const QString& refusal);

    // The text the number editors show for value.
    static QString numberText(double value);

private:
    // Makes cell current in the view of editor and opens its editor, once
    // the view has closed the refused one.
    static void editAgain(QWidget* editor, const QModelIndex& cell);
    static QAbstractItemView* viewOf(QWidget* editor);
};

} // namespace Corvane::Configurator::EditDelegates
