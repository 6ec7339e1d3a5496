/*
 * Copies the presence, currency and tariff of a confirmed economic-evaluation dialog into a device
 * and logs the change. Any other editor, an unconfirmed dialog or a null device leaves the device
 * untouched and yields false.
 */
#include "editing/EconomicEvaluationWriter.h"

#include "devices/EconomicDeviceProperties.h"
#include "editing/EconomicEvalEditor.h"
#include "log/Logger.h"

namespace Corvane::Configurator::EditDelegates {

bool EconomicEvaluationWriter::write(QWidget* editor, Devices::EconomicDeviceProperties* device)
{
    const auto* dialog = qobject_cast<Editors::EconomicEvalEditor*>(editor);
    if (!dialog || !dialog->accepted() || !device)
        return false;
    device->setIsEconomicEvaluationEnabled(dialog->presence());
    device->setCurrency(dialog->currency());
    device->setTariff(dialog->tariff());
    Log::Logger(Log::Logger::Trace) << "Economic evaluation changed of device " << device->description();
    return true;
}

} // namespace Corvane::Configurator::EditDelegates
