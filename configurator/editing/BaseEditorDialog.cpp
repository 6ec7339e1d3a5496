/*
 * Sets up the common frame of the editor dialogs in a grid: the subclass's content layout on top,
 * then a fixed-height read-only help pane, an optional add/remove toolbar, an orange separator,
 * and Confirm and Cancel. Confirm and Cancel set m_accepted and then close. The closed signal is
 * sent once per showing, by an accepted close or a non-spontaneous hide, whichever comes first,
 * and the flag is reset on show. Showing starts the Return guard and the double-click filter,
 * which hiding stops, and it queues focusFirstField, which focuses the first field of the content
 * or starts editing it.
 */
#include "editing/BaseEditorDialog.h"

#include "editing/BasePropertyEditorControl.h"
#include "editing/DialogReturnGuard.h"
#include "editing/DoubleClickTailFilter.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace Corvane::Configurator::Editors {

using Utilities::InitSettings;

BaseEditorDialog::BaseEditorDialog(bool withAddRemove, QWidget* parent)
    : QDialog(parent)
    , m_gridLayout(new QGridLayout(this))
    , m_contentLayout(new QVBoxLayout)
    , m_helpMessage(new QTextEdit(this))
    , m_doubleClickTail(new DoubleClickTailFilter(this))
    , m_returnGuard(new DialogReturnGuard(this))
{
    // The whole application is blocked while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(m_sizeHint);
    // This removes the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(5);
    m_contentLayout->setContentsMargins(5, 5, 5, 0);
    // Row 0 holds the subclass's fields, added through contentLayout().
    m_gridLayout->addLayout(m_contentLayout, 0, 0);

    auto* helpLayout = new QVBoxLayout;
    helpLayout->setContentsMargins(5, 0, 5, 0);
    m_helpMessage->setObjectName(QStringLiteral("helpMessage"));
    m_helpMessage->setReadOnly(true);
    m_helpMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_helpMessage->setMaximumHeight(70);
    helpLayout->addWidget(m_helpMessage, 0, Qt::AlignBottom);
    m_gridLayout->addLayout(helpLayout, 1, 0);

    // Rows after the help pane: with the toolbar, it goes in row 2, the separator in 3 and the
    // buttons in 4; without it, the separator is in 2 and the buttons in 3.
    int row = 2;
    if (withAddRemove)
        addToolBar(row++);
    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("separator"));
    m_gridLayout->addWidget(separator, row++, 0);
    addButtons(row);

    // The gradient and border colours come from InitSettings as text and are spliced into the
    // rgba( ) calls.
    setStyleSheet(QStringLiteral(" #separator { background: rgba( 221,101, 47, 255 ); max-height: 3; }  QDialog { background: "
                                 "qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral("), stop: 0.82 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral(" ), stop: 1 rgba( ")
                  + InitSettings::darkGradientColor()
                  + QStringLiteral(")); }  #toolBar{ background: transparent; }  #helpMessage { border: 1px solid rgba( ")
                  + InitSettings::borderColor() + QStringLiteral("); } "));
}

void BaseEditorDialog::addToolBar(int row)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(5, 0, 5, 0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(16, 16));
    auto* addButton = new QToolButton(toolBar);
    addButton->setToolTip(tr("Add"));
    addButton->setIcon(QIcon(QStringLiteral(":/Images/add.png")));
    auto* removeButton = new QToolButton(toolBar);
    removeButton->setToolTip(tr("Remove"));
    removeButton->setIcon(QIcon(QStringLiteral(":/Images/delete.png")));
    toolBar->addWidget(addButton);
    toolBar->addWidget(removeButton);
    // The buttons forward to add and remove, which call the onAddClicked and onRemoveClicked
    // hooks.
    connect(addButton, &QToolButton::clicked, this, &BaseEditorDialog::add);
    connect(removeButton, &QToolButton::clicked, this, &BaseEditorDialog::remove);
    layout->addWidget(toolBar);
    m_gridLayout->addLayout(layout, row, 0);
}

void BaseEditorDialog::addButtons(int row)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(5, 10, 5, 10);
    // The stretch pushes both buttons to the trailing edge.
    layout->addStretch(100);
    auto* confirmButton = new QPushButton(tr("Confirm"), this);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    // Return confirms wherever the keyboard is (a button it is on presses
    // that one), not the first button of the content, such as a pane's
    // title.
    confirmButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(confirmButton, &QPushButton::clicked, this, &BaseEditorDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &BaseEditorDialog::cancel);
    layout->addWidget(confirmButton);
    layout->addWidget(cancelButton);
    m_gridLayout->addLayout(layout, row, 0);
}

void BaseEditorDialog::confirm()
{
    // This is set before close() because the close sends closed at once, and its listeners read
    // accepted().
    m_accepted = true;
    // A refused close leaves the dialog open and unconfirmed, so a later
    // Escape writes nothing.
    if (!close())
        m_accepted = false;
}

void BaseEditorDialog::cancel()
{
    // Cleared before closing, so the closed signal reports the dialog as not accepted.
    m_accepted = false;
    close();
}

void BaseEditorDialog::add()
{
    onAddClicked();
}

void BaseEditorDialog::remove()
{
    onRemoveClicked();
}

void BaseEditorDialog::displayHelpMessage(const QString& htmlMessage)
{
    // The help text follows the application's layout direction before the HTML is set.
    Utilities::WidgetUtilities::changeTextEditTextDirection(m_helpMessage, QApplication::layoutDirection());
    m_helpMessage->setHtml(htmlMessage);
}

void BaseEditorDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // A close refused by the event leaves the dialog open and reports nothing.
    if (event->isAccepted())
        reportClosedOnce();
}

void BaseEditorDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The filters stop whenever the dialog hides, whatever caused it.
    m_doubleClickTail->disarm();
    m_returnGuard->stop();
    // A minimised parent hides the dialog spontaneously: that ends nothing.
    if (!event->spontaneous())
        reportClosedOnce();
}

void BaseEditorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reset on every show, so each showing reports closed once.
    m_closedReported = false;
    m_returnGuard->start();
    // Opened by a click, the dialog may lie under the pointer as the rest
    // of a double-click comes.
    m_doubleClickTail->arm();
    // After the show: the item view that opens the dialog as a cell's
    // editor then focuses the dialog itself.
    QMetaObject::invokeMethod(this, [this] { focusFirstField(); }, Qt::QueuedConnection);
}

void BaseEditorDialog::focusFirstField()
{
    // This walks the focus chain from the widget after the dialog until it comes back around to
    // the dialog.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        // A scroll area holds the fields; it is none itself.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this) && widget->isEnabled()
            && !qobject_cast<QScrollArea*>(widget) && inContent(widget)) {
            // A pane's title would only fold the pane: the field is the
            // first value of its table, as of a table alone.
            auto* view = qobject_cast<QAbstractItemView*>(widget);
            // A widget inside a BasePropertyEditorControl stands for its pane, and the pane's
            // table is edited instead.
            if (auto* pane = qobject_cast<BasePropertyEditorControl*>(widget->parentWidget()))
                view = pane->table();
            // A widget that is not a view, or a view with no editable visible cell, only gets
            // focus.
            if (!view || !editFirstValue(view))
                widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool BaseEditorDialog::editFirstValue(QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    // A view hidden in the window is not edited.
    if (!model || !view->isVisibleTo(view->window()))
        return false;
    // Only top-level cells are searched, row by row and, within a row, column by column.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            // An invalid visual rectangle skips cells that are hidden or not laid out.
            if (!(model->flags(cell) & Qt::ItemIsEditable) || !view->visualRect(cell).isValid())
                continue;
            view->setFocus(Qt::TabFocusReason);
            view->setCurrentIndex(cell);
            // A view that opens on the current cell's change has done so.
            if (!view->indexWidget(cell))
                view->edit(cell);
            return true;
        }
    }
    return false;
}

bool BaseEditorDialog::inContent(const QWidget* widget) const
{
    // The content's widgets, with those of its inner layouts.
    QList<QLayout*> layouts{m_contentLayout};
    // Breadth-first through nested layouts; a widget counts when it is a layout's widget or lies
    // inside one.
    while (!layouts.isEmpty()) {
        const QLayout* layout = layouts.takeFirst();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->layout())
                layouts.append(item->layout());
            else if (item->widget() && (item->widget() == widget || item->widget()->isAncestorOf(widget)))
                return true;
        }
    }
    return false;
}

void BaseEditorDialog::reportClosedOnce()
{
    // Both the close and the hide that follows it come here, and only the first one sends closed.
    if (m_closedReported)
        return;
    m_closedReported = true;
    emit closed();
}

} // namespace Corvane::Configurator::Editors
