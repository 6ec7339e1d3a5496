#pragma once

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace ConfiguratorTest {

// Runs act on the popup menu once it is open: the user's next step while
// the menu holds the mouse and the keys (a tool button's menu may run an
// event loop of its own until it closes).
inline void whenMenuOpens(QObject* context, const std::function<void(QMenu*)>& act)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        act(menu);
    });
    poll->start(0);
}

// A click on a button that opens its menu: the press opens it, the release
// goes to the menu, which holds the mouse from then on; then act.
inline void clickOpen(QObject* context, QWidget* button, const std::function<void(QMenu*)>& act)
{
    const QPoint at = button->mapToGlobal(button->rect().center());
    whenMenuOpens(context, [at, act](QMenu* menu) {
        QTest::mouseRelease(menu, Qt::LeftButton, {}, menu->mapFromGlobal(at));
        act(menu);
    });
    QTest::mousePress(button, Qt::LeftButton);
}

// The pointer moved onto a menu entry and clicked there.
inline void clickEntry(QMenu* menu, QAction* entry)
{
    const QPoint centre = menu->actionGeometry(entry).center();
    QCursor::setPos(menu->mapToGlobal(centre));
    QTest::mouseMove(menu, centre);
    QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
}

// A menu entry reached with the arrow keys and chosen with Return.
inline void chooseEntryByKeys(QMenu* menu, QAction* entry)
{
    for (int step = 0; menu->activeAction() != entry && step <= menu->actions().size(); ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

// The pointer moved beside the open menu, onto target, and clicked there:
// the click reaches the window as the window system's does, which hands it
// to the menu.
inline void clickBeside(QWidget* target, QPoint at)
{
    const QPoint global = target->mapToGlobal(at);
    QWindow* window = target->window()->windowHandle();
    QCursor::setPos(global);
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
}

// Waits until the menu is gone and its window has the keyboard again, as a
// window system gives it back (the offscreen platform leaves the closed
// menu the active window).
inline bool menuClosed(QWidget* window)
{
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        return false;
    // The closed menu, its transient child, still counts the window active.
    window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace ConfiguratorTest
