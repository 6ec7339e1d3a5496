/*
 * Keeps, in file-wide statics, a count of keyboard choices and the last window chosen; giveBack
 * reactivates that window only while it still exists, shows and is not active.
 */
#include "windows/KeyboardChoice.h"

#include "desktop/SceneWindowHints.h"

#include <QPointer>
#include <QWidget>

namespace Corvane::Sentrel {

namespace {

quint64 s_count = 0;
QPointer<QWidget> s_last;

} // namespace

void KeyboardChoice::note(QWidget* window)
{
    ++s_count;
    s_last = window;
}

quint64 KeyboardChoice::count()
{
    return s_count;
}

const QWidget* KeyboardChoice::last()
{
    return s_last;
}

void KeyboardChoice::giveBack()
{
    if (s_last && s_last->isVisible() && !s_last->isActiveWindow())
        SceneWindowHints::activate(s_last);
}

} // namespace Corvane::Sentrel
