/*
 * Decodes a message once by device family at construction and later hands the decoded value to
 * each listener's matching callback. decode() picks at most one family type: it first tries the
 * light-sensor check for any system type, then switches on the system type and tries only that
 * family's decoders. A message that no family accepts becomes std::monostate. deliverTo() visits
 * the stored variant with FamilyCallback, which forwards the listener, driver, raw message and
 * pushed flag unchanged to the overload for the held type.
 */
#include "FamilyMessage.h"

#include "PravikEnums.h"
#include "PravikListener.h"

namespace Corvane::PravikDriver {

using namespace UserMessages;

namespace {

// The family's callback of listener, one overload per family.
struct FamilyCallback
{
    PravikListener* listener;
    const OpenDriver* driver;
    // Held by reference: a FamilyCallback is built as a temporary for one std::visit call in
    // deliverTo, so the raw message outlives it.
    const Message& raw;
    bool pushed;

    // Messages no family could decode land here, and the listener gets no family callback at all.
    void operator()(std::monostate) const {}
    void operator()(const LightSensorMessage& message) const
    {
        listener->lightSensorMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const LightsMessage& message) const
    {
        listener->lightMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const PresenceSensorMessage& message) const
    {
        listener->presenceMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const AutomationMessage& message) const
    {
        listener->automationMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const ScenarioMessage& message) const
    {
        listener->scenarioMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const ScenarioPlusMessage& message) const
    {
        listener->scenarioPlusMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const CenMessage& message) const { listener->cenMessageReceived(driver, message, raw, pushed); }
    void operator()(const CenPlusMessage& message) const
    {
        listener->cenPlusMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const TemperatureMessage& message) const
    {
        listener->temperatureMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const SoundMessage& message) const
    {
        listener->soundMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const LoadManagementMessage& message) const
    {
        listener->loadManagementMessageReceived(driver, message, raw, pushed);
    }
    void operator()(const InterfaceDeviceMessage& message) const
    {
        listener->interfaceDeviceMessageReceived(driver, message, raw, pushed);
    }
};

} // namespace

FamilyMessage::FamilyMessage(const Message& message)
    : m_decoded(decode(message))
{
}

void FamilyMessage::deliverTo(PravikListener* listener, const OpenDriver* driver, const Message& raw,
                              bool pushed) const
{
    // No decoding happens here; every listener this is called for sees the same value decoded in
    // the constructor.
    std::visit(FamilyCallback { listener, driver, raw, pushed }, m_decoded);
}

FamilyMessage::Decoded FamilyMessage::decode(const Message& message)
{
    // This check runs before the switch on system type, so a message it accepts decodes as a light
    // sensor message even when its system type is Lighting or any other family's.
    if (LightSensorMessage::canDecode(message))
        return LightSensorMessage(message);
    switch (message.systemType()) {
    case PravikEnums::Lighting:
        // Within Lighting the lights decoder is tried before the presence sensor decoder, so a
        // message both accept decodes as LightsMessage.
        if (LightsMessage::canDecode(message))
            return LightsMessage(message);
        if (PresenceSensorMessage::canDecode(message))
            return PresenceSensorMessage(message);
        break;
    case PravikEnums::Automation:
        if (AutomationMessage::canDecode(message))
            return AutomationMessage(message);
        break;
    case PravikEnums::Scenarios:
        if (ScenarioMessage::canDecode(message))
            return ScenarioMessage(message);
        break;
    case PravikEnums::ScenarioPlus:
        if (ScenarioPlusMessage::canDecode(message))
            return ScenarioPlusMessage(message);
        break;
    case PravikEnums::Cen:
        if (CenMessage::canDecode(message))
            return CenMessage(message);
        break;
    case PravikEnums::CenPlus:
        if (CenPlusMessage::canDecode(message))
            return CenPlusMessage(message);
        break;
    case PravikEnums::Thermoregulation:
        if (TemperatureMessage::canDecode(message))
            return TemperatureMessage(message);
        break;
    case PravikEnums::Sound:
        if (SoundMessage::canDecode(message))
            return SoundMessage(message);
        break;
    case PravikEnums::EnergyManagement:
        if (LoadManagementMessage::canDecode(message))
            return LoadManagementMessage(message);
        break;
    case PravikEnums::Gateway:
        if (InterfaceDeviceMessage::canDecode(message))
            return InterfaceDeviceMessage(message);
        break;
    default:
        break;
    }
    // Reached when the system type has no case or its family's canDecode() rejects the message.
    return std::monostate();
}

} // namespace Corvane::PravikDriver
