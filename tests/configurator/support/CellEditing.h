#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace ConfiguratorTest {

// Opens the editor of cell in view as a user would (the cell made current,
// then edited) and returns it once shown; null when the view made no
// editor of that class.
template<typename Editor>
Editor* openEditor(QAbstractItemView* view, const QModelIndex& cell)
{
    view->setCurrentIndex(cell);
    view->edit(cell);
    // The cell's own editor: one closed before may still wait for deletion.
    auto* editor = qobject_cast<Editor*>(view->indexWidget(cell));
    if (!editor)
        return nullptr;
    if (editor->isWindow() && !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    return editor;
}

// The window a click at global lands in: a modal dialog stays above the
// windows it blocks.
inline QWindow* windowAt(const QPoint& global)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->frameGeometry().contains(global))
        return modal->windowHandle();
    QWidget* top = QApplication::topLevelAt(global);
    return top ? top->windowHandle() : nullptr;
}

// Double-clicks at global as a mouse does: each press goes to the window on
// top there at that moment and its release to the same window, so the
// second click lands in a dialog that the first one opened. False when no
// window is there.
inline bool doubleClickAt(const QPoint& global)
{
    for (int click = 0; click < 2; ++click) {
        QWindow* window = windowAt(global);
        if (!window)
            return false;
        const QPointF local = window->mapFromGlobal(global);
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            ++QTest::lastMouseTimestamp);
        qApp->processEvents();
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            ++QTest::lastMouseTimestamp);
        qApp->processEvents();
    }
    // The next click starts a gesture of its own.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return true;
}

// Double-clicks cell in view.
inline bool doubleClick(QAbstractItemView* view, const QModelIndex& cell)
{
    view->scrollTo(cell);
    return doubleClickAt(view->viewport()->mapToGlobal(view->visualRect(cell).center()));
}

// Whether the view has closed (and so deleted) its editor of that class.
template<typename Editor>
bool editorClosed(const QAbstractItemView* view)
{
    return !view->viewport()->findChild<Editor*>();
}

// After a refused value: waits until view has closed the refused editor
// and opened the cell's editor anew, the cell current and the new editor
// holding the focus, so that the keys go on there. Returns that editor;
// null when none came.
template<typename Editor>
Editor* editedAgain(QAbstractItemView* view, const QModelIndex& cell, const QPointer<QWidget>& refused)
{
    if (!QTest::qWaitFor([&] { return !refused && qobject_cast<Editor*>(view->indexWidget(cell)); }))
        return nullptr;
    auto* editor = qobject_cast<Editor*>(view->indexWidget(cell));
    if (view->currentIndex() != cell || !QTest::qWaitFor([editor] { return editor->hasFocus(); }))
        return nullptr;
    return editor;
}

// Opens the combo editor of cell and chooses the entry holding value, as a
// user picking it from the list; false when there is no such combo or
// entry, or the choice did not close the editor.
inline bool chooseInCombo(QAbstractItemView* view, const QModelIndex& cell, const QVariant& value)
{
    auto* combo = openEditor<QComboBox>(view, cell);
    const int entry = combo ? combo->findData(value) : -1;
    if (entry < 0)
        return false;
    combo->setCurrentIndex(entry);
    return QTest::qWaitFor([view] { return editorClosed<QComboBox>(view); });
}

// Opens combo's list and clicks its entry, as a user picking it; false
// when the list did not show.
inline bool pickInList(QComboBox* combo, int entry)
{
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    const QModelIndex index = list->model()->index(entry, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

// Clicks the push button of that object name ("confirmButton",
// "cancelButton").
inline void press(QWidget* dialog, const QString& button)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace ConfiguratorTest
