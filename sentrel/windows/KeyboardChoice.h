#pragma once

#include <QtGlobal>

class QWidget;

namespace Corvane::Sentrel {

// Which of the program's windows the user or the program last gave the
// keyboard to (a press in it, an activation the program asked for), and how
// many times it did: a showing that settles late leaves the keyboard where
// it was given meanwhile.
class KeyboardChoice
{
public:
    static void note(QWidget* window);
    static quint64 count();
    // Null once that window is gone.
    static const QWidget* last();
    // Gives the keyboard back to the last chosen window where it shows
    // without it, as a pager asks: the window manager gave it to another.
    static void giveBack();
};

} // namespace Corvane::Sentrel
