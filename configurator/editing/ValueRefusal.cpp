/*
 * Carries out a refusal. accepts shows the reason in a warning box, then has the refused cell
 * edited again. numberWithin parses, range-checks and rounds a typed number, and refuses through
 * accepts when it fails. editAgain defers its work to the view's event queue because it runs while
 * the view is still committing the refused editor. numberText writes the bounds that a refusal
 * names.
 */
#include "editing/ValueRefusal.h"

#include "common/DialogService.h"
#include "editing/TypedNumber.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QPersistentModelIndex>
#include <QWidget>

#include <cmath>

namespace Corvane::Configurator::EditDelegates {

bool ValueRefusal::accepts(QWidget* editor, const QModelIndex& cell, const QString& refusal)
{
    if (refusal.isEmpty())
        return true;
    // The box's parent is the editor's window; without an editor it has none.
    DialogService::instance()->message(editor ? editor->window() : nullptr, QMessageBox::Warning,
                                       QApplication::applicationName(), refusal, QMessageBox::Ok, QMessageBox::Ok);
    editAgain(editor, cell);
    return false;
}

void ValueRefusal::editAgain(QWidget* editor, const QModelIndex& cell)
{
    QAbstractItemView* view = viewOf(editor);
    if (!view || !cell.isValid())
        return;
    // Queued: the view closes the refused editor after this write returns.
    // A commit by a move to another cell has opened that one meanwhile;
    // making the refused cell current again closes it unwritten.
    const QPersistentModelIndex refused(cell);
    QMetaObject::invokeMethod(
        view,
        [view, refused] {
            // The persistent index turns invalid if the cell's row went away meanwhile, and a
            // hidden view gets no editor.
            if (!refused.isValid() || !view->isVisible())
                return;
            // The keys go back to the window the box was over.
            view->activateWindow();
            view->setFocus(Qt::OtherFocusReason);
            view->setCurrentIndex(refused);
            if (!view->indexWidget(refused))
                view->edit(refused);
        },
        Qt::QueuedConnection);
}

QAbstractItemView* ValueRefusal::viewOf(QWidget* editor)
{
    // The editor sits below the view, so the nearest ancestor that is an item view is taken as its
    // view; nullptr when there is none.
    for (QWidget* widget = editor; widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            return view;
    }
    return nullptr;
}

std::optional<double> ValueRefusal::numberWithin(QWidget* editor, const QModelIndex& cell, const QString& text,
                                                 double low, double high, int decimals, const QString& refusal)
{
    const std::optional<double> value = TypedNumber::toDouble(text);
    if (value && *value >= low && *value <= high)
        return std::round(*value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // The text is named as typed, and the bounds in the same form the number editors show.
    accepts(editor, cell, refusal.arg(text, numberText(low), numberText(high)));
    return std::nullopt;
}

QString ValueRefusal::numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 12 significant digits with no group marks: 1500 shows as "1500" and 0.1 as "0.1", with
    // the locale's decimal mark.
    return locale.toString(value, 'g', 12);
}

} // namespace Corvane::Configurator::EditDelegates
