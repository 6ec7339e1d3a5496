/*
 * Turns a meter's raw values into the numbers and unit texts the energy views show. The quotient
 * multiplies three factors: one for electricity, one for the volume unit, and the tariff when the
 * view shows money. converted applies that quotient to a value. The text helpers format numbers to
 * two decimals in the default locale and pick unit, currency and icon strings per meter.
 */
#include "pages/energy/EnergyUnits.h"

#include "devices/DeviceEnums.h"
#include "devices/EnergyDevice.h"
#include "devices/StringConsts.h"
#include "energy/EnergyDataViewControl.h"
#include "theme/ThemeProvider.h"
#include "utilities/MeasurementUnitsConverter.h"

#include <QLocale>

namespace Corvane::Sentrel::Controllers {

using Devices::StringConsts;
using Gadgets::ThemeProvider;
using Utilities::MeasurementUnitsConverter;

namespace {

const int ELECTRICITY_METER = 7051;
const int WATER_METER = 7061;
const int GAS_METER = 7071;
const int HOT_WATER_METER = 7081;
const int HEATING_OR_COOLING_METER = 7091;
const int MONEY = 1;
const int DECIMALS = 2;

// Returns how many of the given unit make one cubic metre. Any unit not listed here, including
// non-volume units, gets 1.0 and so leaves the value unchanged.
double cubicMetreQuotient(int unit)
{
    switch (unit) {
    case Devices::DeviceEnums::Litre:
        return MeasurementUnitsConverter::cubicMetresToLitres(1.0);
    case Devices::DeviceEnums::Decalitre:
        return MeasurementUnitsConverter::cubicMetresToDecalitres(1.0);
    case Devices::DeviceEnums::Hectolitre:
        return MeasurementUnitsConverter::cubicMetresToHectolitres(1.0);
    case Devices::DeviceEnums::CubicFoot:
        return MeasurementUnitsConverter::cubicMetresToCubicFeet(1.0);
    case Devices::DeviceEnums::CubicYard:
        return MeasurementUnitsConverter::cubicMetresToCubicYards(1.0);
    case Devices::DeviceEnums::UsGallon:
        return MeasurementUnitsConverter::cubicMetresToUsGallons(1.0);
    case Devices::DeviceEnums::UkGallon:
        return MeasurementUnitsConverter::cubicMetresToUkGallons(1.0);
    default:
        return 1.0;
    }
}

} // namespace

double EnergyUnits::quotient(int dataType, int deviceType, int measurementUnit, double tariff)
{
    // The electricity factor is one watt expressed in kilowatts, so a raw 2500 shows as 2.5. As
    // money at a tariff of 0.3, that becomes 0.75. The volume factor still applies to electricity
    // meters, but it is 1.0 for any unit that is not a volume.
    const double perFamily = deviceType == ELECTRICITY_METER ? MeasurementUnitsConverter::wattsToKilowatts(1.0) : 1.0;
    return perFamily * cubicMetreQuotient(measurementUnit) * (dataType == MONEY ? tariff : 1.0);
}

double EnergyUnits::converted(double value, int dataType, const Devices::EnergyDevice* device)
{
    return value * quotient(dataType, device->deviceType(), device->measurementUnit(), device->userTariff());
}

QString EnergyUnits::instantText(const Devices::EnergyDevice* device, int dataType)
{
    // The instant value is kept converted for energy data already.
    const double tariff = dataType == MONEY ? device->userTariff() : 1.0;
    // Only money views scale the instant value, by the user tariff. Every other data type shows
    // the stored value as it is.
    return twoDecimals(device->instantValue() * tariff);
}

QString EnergyUnits::valueFormat(int measurementUnit)
{
    // The %1 placeholder is left for the caller to fill with the number.
    return QStringLiteral("%1 ") + StringConsts::getInstantUnitString(measurementUnit);
}

QString EnergyUnits::iconName(int deviceType)
{
    switch (deviceType) {
    case ELECTRICITY_METER:
        return ThemeProvider::ENERGY_ELECTRICITY;
    case WATER_METER:
        return ThemeProvider::ENERGY_WATER;
    case GAS_METER:
        return ThemeProvider::ENERGY_GAS;
    case HOT_WATER_METER:
        return ThemeProvider::ENERGY_DOMESTIC_HOT_WATER;
    case HEATING_OR_COOLING_METER:
        return ThemeProvider::ENERGY_HEATING_OR_COOLING;
    default:
        // Any device type other than the five meter types gets an empty icon name.
        return QString();
    }
}

void EnergyUnits::applyUnits(Gadgets::EnergyDataViewControl* view, const Devices::EnergyDevice* device)
{
    view->setMeasurementUnit(StringConsts::getMeasurementUnitString(device->measurementUnit()));
    view->setCurrency(StringConsts::getCurrencyString(device->currency()));
    view->setInstantUnits(StringConsts::getInstantUnitString(device->measurementUnit()),
                          StringConsts::getCurrencyRateString(device->currency()));
}

QString EnergyUnits::twoDecimals(double value)
{
    // The decimal separator follows the default QLocale at call time, so the text changes when
    // that locale changes.
    return QLocale().toString(value, 'f', DECIMALS);
}

} // namespace Corvane::Sentrel::Controllers
