/*
 * Routes each question of the editor through overridable show functions while counting how many
 * are open. Each public call wraps its show call in asking, which raises a shared counter for as
 * long as the call runs. That way isAsking reports true while a modal box runs, even when
 * questions nest. The default show functions build Qt message boxes and file dialogs, and
 * setInstance swaps in another service.
 */
#include "common/DialogService.h"

#include <QFileDialog>
#include <QPushButton>
#include <QScopedValueRollback>

#include <functional>

namespace Corvane::Configurator {

namespace {

// The replacement set by setInstance. It is not owned, so it must outlive its use or be reset to
// null.
DialogService* s_service = nullptr;
// Questions still waiting for an answer. Nested dialogs can raise it above one.
int s_openQuestions = 0;

// Counts a question as open while it waits for its answer.
template<typename Answer>
Answer asking(const std::function<Answer()>& ask)
{
    // The rollback restores the earlier count when ask returns or throws. For example, an outer
    // question goes 0→1, a nested one 1→2 and back to 1, and the outer one ends at 0.
    const QScopedValueRollback<int> open(s_openQuestions, s_openQuestions + 1);
    return ask();
}

} // namespace

QMessageBox::StandardButton DialogService::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                   const QString& text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton,
                                                   const ButtonTexts& buttonTexts)
{
    // The lambda captures by reference, and it runs before message returns, so the references stay
    // valid.
    return asking<QMessageBox::StandardButton>(
        [&] { return showMessage(parent, icon, title, text, buttons, defaultButton, buttonTexts); });
}

QMessageBox::StandardButton DialogService::askToSave(QWidget* parent, const QString& title, const QString& text)
{
    return asking<QMessageBox::StandardButton>([&] { return showAskToSave(parent, title, text); });
}

QString DialogService::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    return asking<QString>([&] { return showOpenFileDialog(parent, caption, folder, filter); });
}

QString DialogService::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter, const QString& defaultSuffix)
{
    return asking<QString>([&] { return showSaveFileDialog(parent, caption, folder, filter, defaultSuffix); });
}

bool DialogService::isAsking()
{
    return s_openQuestions > 0;
}

QMessageBox::StandardButton DialogService::showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                       const QString& text, QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const ButtonTexts& buttonTexts)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Plain text keeps markup inside names the user typed from being rendered.
    box.setTextFormat(Qt::PlainText);
    for (auto named = buttonTexts.cbegin(); named != buttonTexts.cend(); ++named) {
        // A text for a button that is not in buttons is ignored, because box.button returns null
        // for it.
        if (QAbstractButton* button = box.button(named.key()))
            button->setText(named.value());
    }
    box.setDefaultButton(defaultButton);
    const int answer = box.exec();
    // Any result of exec that is not one of the offered buttons becomes NoButton.
    return buttons.testFlag(QMessageBox::StandardButton(answer)) ? QMessageBox::StandardButton(answer) : QMessageBox::NoButton;
}

QMessageBox::StandardButton DialogService::showAskToSave(QWidget* parent, const QString& title, const QString& text)
{
    // The buttons are added with roles rather than as standard buttons, so that their texts can
    // carry accelerators.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Each answer has its key (Alt and the marked letter), beside Return
    // for Save and Escape for Cancel.
    QPushButton* save = box.addButton(QMessageBox::tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::tr("&Don't save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // The value exec returns is not used, because the clicked button identifies the answer.
    box.exec();
    if (box.clickedButton() == save)
        return QMessageBox::Save;
    if (box.clickedButton() == discard)
        return QMessageBox::Discard;
    // Cancel, or closing the box without a click, gives Cancel.
    return QMessageBox::Cancel;
}

QString DialogService::showOpenFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString DialogService::showSaveFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                          const QString& filter, const QString& defaultSuffix)
{
    // A dialog object is used instead of the static helper so that setDefaultSuffix can add the
    // suffix before the overwrite question.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A rejected dialog, or one with no selection, gives an empty name. Otherwise the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

DialogService* DialogService::instance()
{
    static DialogService interactive;
    // The interactive service is a static built on the first call and returned whenever no
    // replacement is set.
    return s_service ? s_service : &interactive;
}

void DialogService::setInstance(DialogService* service)
{
    s_service = service;
}

} // namespace Corvane::Configurator
