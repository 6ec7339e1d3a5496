/*
 * Checks a description against the maximum from InitSettings. A longer text brings up a
 * DialogService warning offering Ok or Cancel, with Ok as the default.
 */
#include "editing/DescriptionLimit.h"

#include "common/DialogService.h"
#include "utilities/InitSettings.h"

#include <QApplication>
#include <QWidget>

namespace Corvane::Configurator::EditDelegates {

std::optional<QString> DescriptionLimit::textToStore(const QString& text, QWidget* parent)
{
    const int max = Utilities::InitSettings::maxDescriptionChars();
    if (text.size() <= max)
        return text;
    const QMessageBox::StandardButton answer = DialogService::instance()->message(
        parent ? parent->window() : nullptr, QMessageBox::Warning, QApplication::applicationName(),
        QApplication::translate("Corvane::Configurator::EditDelegates::BaseDeviceEditDelegate",
                                "Maximum allowed characters count for description is %1. The description you "
                                "entered will be truncated! ")
            .arg(max),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // Any answer other than Ok yields no text.
    if (answer != QMessageBox::Ok)
        return std::nullopt;
    // Never keep half of a character made of two UTF-16 units.
    const int cut = max > 0 && text.at(max - 1).isHighSurrogate() ? max - 1 : max;
    // With a limit of 10 and a high surrogate at index 9, cut is 9 and left keeps indices 0 to 8.
    return text.left(cut);
}

} // namespace Corvane::Configurator::EditDelegates
