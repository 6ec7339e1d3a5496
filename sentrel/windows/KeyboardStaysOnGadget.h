#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace Corvane::Sentrel {

// Keeps the keyboard on the gadget while a start or a project switch shows
// the favourites: a favourite shows without taking the keyboard, yet a
// window manager may still focus it as it maps (xfwm4 gives the first
// window of a new program the focus, and then refuses the gadget the
// start's activation). Until the user presses a button or a key in one of
// the program's windows, a favourite that becomes active hands the keyboard
// to the gadget, once per showing, and takes it back if the user's press in
// it follows; none hands over while a pointer button is down (a click's
// focusing).
class KeyboardStaysOnGadget : public QObject
{
    Q_OBJECT

public:
    // gadget: the gadget's window; it watches the program's other scene
    // windows.
    explicit KeyboardStaysOnGadget(QWidget* gadget);
    ~KeyboardStaysOnGadget() override;

    // A start or a switch is showing the favourites: those it shows from
    // now on, and those shown already (a start shows the stored favourites
    // before the gadget).
    void expectFavorites();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isFavorite(const QWidget* window) const;
    void handToTheGadget(QWidget* favorite);
    void giveBack();
    static bool isClickUnderway();

    QWidget* m_gadget;
    bool m_expecting = false;
    // The favourites that may still hand the keyboard over in their
    // current showing.
    QList<QPointer<QWidget>> m_handingOver;
    // The favourite that last handed the keyboard to the gadget.
    QPointer<QWidget> m_handedOver;
};

} // namespace Corvane::Sentrel
