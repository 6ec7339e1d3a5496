#pragma once

#include "UserMessages/AutomationMessage.h"
#include "UserMessages/CenMessage.h"
#include "UserMessages/CenPlusMessage.h"
#include "UserMessages/InterfaceDeviceMessage.h"
#include "UserMessages/LightSensorMessage.h"
#include "UserMessages/LightsMessage.h"
#include "UserMessages/LoadManagementMessage.h"
#include "UserMessages/PresenceSensorMessage.h"
#include "UserMessages/ScenarioMessage.h"
#include "UserMessages/ScenarioPlusMessage.h"
#include "UserMessages/SoundMessage.h"
#include "UserMessages/TemperatureMessage.h"

#include <variant>

namespace Corvane::PravikDriver {

class Message;
class OpenDriver;
class PravikListener;

// A message of a single frame decoded by its device family, once, for every
// listener it is handed to. A message of no family, or one its family cannot
// decode, is handed to nobody.
class FamilyMessage
{
public:
    explicit FamilyMessage(const Message& message);

    // Calls the listener's callback of the family with the decoded message,
    // the raw message and pushed.
    void deliverTo(PravikListener* listener, const OpenDriver* driver, const Message& raw, bool pushed) const;

private:
    using Decoded = std::variant<std::monostate, UserMessages::LightSensorMessage, UserMessages::LightsMessage,
                                 UserMessages::PresenceSensorMessage, UserMessages::AutomationMessage,
                                 UserMessages::ScenarioMessage, UserMessages::ScenarioPlusMessage,
                                 UserMessages::CenMessage, UserMessages::CenPlusMessage,
                                 UserMessages::TemperatureMessage, UserMessages::SoundMessage,
                                 UserMessages::LoadManagementMessage, UserMessages::InterfaceDeviceMessage>;

    static Decoded decode(const Message& message);

    Decoded m_decoded;
};

} // namespace Corvane::PravikDriver
