#include "widgets/TemperatureUnitComboBox.h"

#include "text/DirectionIsolate.h"

#include <QCoreApplication>

namespace Corvane::Gadgets {

TemperatureUnitComboBox::TemperatureUnitComboBox(QWidget* parent)
    : ComboBox(parent)
{
    addItem(QString(), int(Celsius));
    addItem(QString(), int(Fahrenheit));
    retranslateUi();
}

TemperatureUnit TemperatureUnitComboBox::temperatureUnit() const
{
    return TemperatureUnit(currentItemData().toInt());
}

void TemperatureUnitComboBox::setTemperatureUnit(TemperatureUnit unit)
{
    if (unit == temperatureUnit())
        return;
    if (!setChoiceByData(int(unit)))
        return;
    emit temperatureUnitChanged(unit);
}

// The unit's symbol is put into the translated name whole and kept apart
// from the sentence's direction: a right-to-left name would otherwise turn
// "°C" round into "C°".
void TemperatureUnitComboBox::retranslateUi()
{
    setItemText(0, QCoreApplication::translate("TemperatureUnitComboBox", "Celsius (%1)")
                       .arg(DirectionIsolate::inSentence(QStringLiteral("\u00B0C"))));
    setItemText(1, QCoreApplication::translate("TemperatureUnitComboBox", "Fahrenheit (%1)")
                       .arg(DirectionIsolate::inSentence(QStringLiteral("\u00B0F"))));
}

} // namespace Corvane::Gadgets
