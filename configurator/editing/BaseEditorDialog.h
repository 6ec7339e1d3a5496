#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QSize>

class QGridLayout;
class QTextEdit;
class QVBoxLayout;

namespace Corvane::Configurator::Editors {

class DialogReturnGuard;
class DoubleClickTailFilter;

// The modal frame of every editor that edits one cell in a window of its
// own: a content layout for the derived dialog, a help pane, an optional
// Add/Remove tool bar and Confirm/Cancel. The dialog reports closed() once
// it has closed, however it was closed; accepted() tells whether Confirm
// closed it. Return confirms unless an open list or a cell's editor takes
// it.
class BaseEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // How the cells of the editor dialogs open their editors: on arriving
    // at a cell, a click on the current one, a double-click on any, and the
    // edit key. The double-click counts apart: it cancels the click on the
    // current cell that would open it.
    static constexpr QAbstractItemView::EditTriggers CELL_EDIT_TRIGGERS =
        QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed;

    explicit BaseEditorDialog(bool withAddRemove, QWidget* parent = nullptr);

    bool accepted() const { return m_accepted; }
    QSize sizeHint() const override { return m_sizeHint; }

public Q_SLOTS:
    void cancel();
    void confirm();
    void add();
    void remove();
    void displayHelpMessage(const QString& htmlMessage);

Q_SIGNALS:
    void closed();

protected:
    virtual void onAddClicked() {}
    virtual void onRemoveClicked() {}

    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QTextEdit* helpPane() const { return m_helpMessage; }
    void setSizeHint(const QSize& size) { m_sizeHint = size; }
    void closeEvent(QCloseEvent* event) override;
    // Escape and done() hide the dialog without a close event.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Gives the focus to the first field of the content as the dialog
    // shows: the first widget there that takes the Tab key; for a pane of
    // properties or a table, its first value, opened for editing.
    virtual void focusFirstField();

private:
    // Makes the first editable cell of view current and opens its editor;
    // false when it has none shown.
    static bool editFirstValue(QAbstractItemView* view);
    void reportClosedOnce();
    bool inContent(const QWidget* widget) const;

    void addToolBar(int row);
    void addButtons(int row);

    bool m_accepted = false;
    bool m_closedReported = false;
    QSize m_sizeHint{300, 420};
    QGridLayout* m_gridLayout;
    QVBoxLayout* m_contentLayout;
    QTextEdit* m_helpMessage;
    DoubleClickTailFilter* m_doubleClickTail;
    DialogReturnGuard* m_returnGuard;
};

} // namespace Corvane::Configurator::Editors
