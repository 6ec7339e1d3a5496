/*
 * Answers message boxes, the ask-to-save question and file dialogs from its public queues,
 * recording each request, and registers itself through setInstance for as long as it lives. Both
 * kinds of box run the one-shot whileNextBoxIsOpen hook after recording and before answering. The
 * two file dialogs never run the hook.
 */
#include "ScriptedDialogService.h"

namespace ConfiguratorTest {

ScriptedDialogService::ScriptedDialogService()
{
    setInstance(this);
}

ScriptedDialogService::~ScriptedDialogService()
{
    // Clearing the instance here leaves no pointer to a destroyed service behind.
    setInstance(nullptr);
}

void ScriptedDialogService::runWhileOpen()
{
    // std::exchange empties the hook before it runs, so it fires at most once. A hook that sets a
    // new hook keeps that one for the next box.
    if (const std::function<void()> meanwhile = std::exchange(whileNextBoxIsOpen, nullptr))
        meanwhile();
}

QMessageBox::StandardButton ScriptedDialogService::showMessage(QWidget*, QMessageBox::Icon icon, const QString& title,
                                                               const QString& text, QMessageBox::StandardButtons buttons,
                                                               QMessageBox::StandardButton defaultButton,
                                                               const ButtonTexts& buttonTexts)
{
    boxes.append({icon, title, text, buttons, defaultButton, buttonTexts});
    runWhileOpen();
    // An empty queue answers the box's own default button.
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
}

QMessageBox::StandardButton ScriptedDialogService::showAskToSave(QWidget*, const QString&, const QString&)
{
    ++askToSaveCount;
    runWhileOpen();
    // With no answer queued, the question is answered Cancel.
    return saveAnswers.isEmpty() ? QMessageBox::Cancel : saveAnswers.takeFirst();
}

QString ScriptedDialogService::showOpenFileDialog(QWidget*, const QString&, const QString&, const QString& filter)
{
    openFilters.append(filter);
    // Only the filter is recorded. An empty queue gives an empty QString, the cancelled result.
    return openNames.isEmpty() ? QString() : openNames.takeFirst();
}

QString ScriptedDialogService::showSaveFileDialog(QWidget*, const QString&, const QString&, const QString&,
                                                  const QString& defaultSuffix)
{
    saveSuffixes.append(defaultSuffix);
    return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
}

} // namespace ConfiguratorTest
