#include "windows/KeyboardStaysOnGadget.h"
#include "desktop/SceneWindowHints.h"
#include "desktop/WorkspacePlacement.h"
#include "desktop/XcbAtom.h"

#include "windows/BaseSceneWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Corvane::Sentrel {

KeyboardStaysOnGadget::KeyboardStaysOnGadget(QWidget* gadget)
    : QObject(gadget)
    , m_gadget(gadget)
{
    qApp->installEventFilter(this);
}

KeyboardStaysOnGadget::~KeyboardStaysOnGadget()
{
    qApp->removeEventFilter(this);
}

void KeyboardStaysOnGadget::expectFavorites()
{
    m_expecting = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isFavorite(window) && !m_handingOver.contains(window))
            m_handingOver.append(window);
}

bool KeyboardStaysOnGadget::isFavorite(const QWidget* window) const
{
    return window != m_gadget && qobject_cast<const BaseSceneWindow*>(window);
}

bool KeyboardStaysOnGadget::eventFilter(QObject* watched, QEvent* event)
{
    // A press is seen as its window takes it in, before Qt hands it on to
    // a widget (if it does).
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        if (event->type() == QEvent::MouseButtonPress && m_expecting && m_handedOver
            && (watched == m_handedOver || watched == static_cast<QObject*>(m_handedOver->windowHandle())))
            giveBack();
        m_expecting = false;
        m_handingOver.clear();
        m_handedOver = nullptr;
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (m_expecting && widget->isWindow() && isFavorite(widget) && !m_handingOver.contains(widget))
            m_handingOver.append(widget);
        break;
    case QEvent::WindowActivate:
        if (widget->isWindow() && m_handingOver.contains(widget))
            handToTheGadget(widget);
        break;
    default:
        break;
    }
    return false;
}

// Once the events already come are taken in: a press on the favourite that
// the window manager focused for it keeps the keyboard there. Nor does a
// gadget the user left on another workspace take it: activated, window
// managers would bring it along (xfwm4) or take the user back to it.
void KeyboardStaysOnGadget::handToTheGadget(QWidget* favorite)
{
    m_handingOver.removeAll(favorite);
    m_handingOver.removeAll(nullptr);
    QMetaObject::invokeMethod(
        this,
        [this, favorite = QPointer<QWidget>(favorite)] {
            if (!m_expecting || !favorite || !favorite->isActiveWindow() || !m_gadget->isVisible()
                || WorkspacePlacement::isOnAnotherWorkspace(m_gadget) || isClickUnderway())
                return;
            m_handedOver = favorite;
            m_gadget->activateWindow();
            SceneWindowHints::activate(m_gadget);
        },
        Qt::QueuedConnection);
}

// A window manager that focuses a window for a click (mutter, openbox) does
// so while it holds the press, with the button down. Handed over then, the
// gadget would be raised before the press is let go, and take the press
// meant for the favourite (mutter).
bool KeyboardStaysOnGadget::isClickUnderway()
{
    xcb_connection_t* connection = xcbConnection();
    return connection && isPointerButtonHeld(connection);
}

// The favourite handed over was the user's: a window manager that focuses a
// window for a click before it hands the press on (openbox) made it active
// before its press came. Asked after the gadget's activation, the keyboard
// goes back to it.
void KeyboardStaysOnGadget::giveBack()
{
    m_handedOver->activateWindow();
    SceneWindowHints::activate(m_handedOver);
}

} // namespace Corvane::Sentrel
