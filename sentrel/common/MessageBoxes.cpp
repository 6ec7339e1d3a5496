#include "common/MessageBoxes.h"

#include "common/ApplicationIcon.h"
#include "desktop/SceneWindowHints.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace Corvane::Sentrel {

namespace {

MessageBoxes* replacement = nullptr;

// A box without a parent belongs to the program's shown scene window (found
// by class name, as message boxes sit below the windows), so that
// window managers keep it above the gadget, whose window may stay on top.
void giveParent(QMessageBox& box)
{
    if (box.parentWidget())
        return;
    QWidget* owner = QApplication::activeWindow();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!owner && widget->isVisible() && widget->inherits("Corvane::Sentrel::BaseSceneWindow"))
            owner = widget;
    }
    if (owner)
        box.setParent(owner, box.windowFlags());
}

QMessageBox::StandardButton execute(QMessageBox& box)
{
    giveParent(box);
    setApplicationIcon();
    // Focused when shown, whenever the user last acted.
    QTimer::singleShot(0, &box, [&box] { SceneWindowHints::activate(&box); });
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

MessageBoxes* MessageBoxes::instance()
{
    static MessageBoxes standard;
    return replacement ? replacement : &standard;
}

void MessageBoxes::setInstance(MessageBoxes* boxes)
{
    replacement = boxes;
}

QMessageBox::StandardButton MessageBoxes::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    return execute(box);
}

QMessageBox::StandardButton MessageBoxes::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    return execute(box);
}

QMessageBox::StandardButton MessageBoxes::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    return execute(box);
}

QMessageBox::StandardButton MessageBoxes::question(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Yes)->setText(tr("Yes"));
    box.button(QMessageBox::No)->setText(tr("No"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Yes);
    return execute(box);
}

} // namespace Corvane::Sentrel
