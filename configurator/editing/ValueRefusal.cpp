#include "editing/ValueRefusal.h"

#include "common/DialogService.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <cmath>

namespace Corvane::Configurator::EditDelegates {

bool ValueRefusal::accepts(QWidget* editor, const QString& refusal)
{
    if (refusal.isEmpty())
        return true;
    DialogService::instance()->message(editor ? editor->window() : nullptr, QMessageBox::Warning,
                                       QApplication::applicationName(), refusal, QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

std::optional<double> ValueRefusal::numberWithin(QWidget* editor, const QString& text, double low, double high,
                                                 int decimals, const QString& refusal)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // Numbers are shown without group separators, so one typed is no thousands
    // mark: "1.5" in German is the plain form of 1,5, not fifteen.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    double value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (ok && value >= low && value <= high)
        return std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    accepts(editor, refusal.arg(text, numberText(low), numberText(high)));
    return std::nullopt;
}

QString ValueRefusal::numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 12);
}

} // namespace Corvane::Configurator::EditDelegates
