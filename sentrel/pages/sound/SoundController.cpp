/*
 * Drives the sound page. Amplifiers are its carousel icons, and sound sources fill their drop-down
 * lists. A table keyed by gateway and area records which source number plays in each area.
 * loadDevices makes the devices and icons; settingsLoaded then makes one drop-down model per
 * source and gives each amplifier the models of its own gateway. Icon clicks open a command ring
 * whose buttons, like a favourite's buttons, switch amplifiers or step tracks and stations, while
 * sliders and drop-downs set volume and source through the gateway's driver. Incoming sound
 * messages update amplifiers and sources, and then redraw them.
 */
#include "pages/sound/SoundController.h"

#include "pagekit/FavoriteCommandPanel.h"
#include "windows/FavoriteWindow.h"

#include "controls/IconRenderer.h"
#include "controls/SvgContentButton.h"
#include "devices/AmplifierDevice.h"
#include "devices/Configuration.h"
#include "devices/SoundSourceDevice.h"
#include "devices/UserDeviceSettings.h"
#include "favorite/FavoriteControl.h"
#include "log/Logger.h"
#include "models/DropDownItemModel.h"
#include "navigation/NavigationControl.h"
#include "navigation/NavigationLabels.h"
#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/UserMessages/SoundMessage.h"
#include "theme/ThemeProvider.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Corvane::Sentrel::Controllers {

using Devices::AmplifierDevice;
using Devices::BaseDevice;
using Devices::DeviceAddress;
using Devices::ItemKey;
using Devices::SoundSourceDevice;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using Gadgets::Models::DropDownItemModel;
using Gadgets::Models::NavigationIcon;
using Log::Logger;
using PravikDriver::Address;
using PravikDriver::UserMessages::SoundMessage;

const QString SoundController::ON_BUTTON_ID = QStringLiteral("ON");
const QString SoundController::OFF_BUTTON_ID = QStringLiteral("OFF");
const QString SoundController::NEXT_BUTTON_ID = QStringLiteral("NEXT");
const QString SoundController::PREV_BUTTON_ID = QStringLiteral("PREV");
// The top of the amplifier volume scale: the 0–100 slider maps onto 0–31.
const int SoundController::AMPLIFIER_MAX_VALUE = 31;
// Areas 1 to MAX_AREA are the ones that receive per-area commands and record a playing source.
const int SoundController::MAX_AREA = 8;

namespace {

// A gateway whose configured sound system type equals this keeps a separate source for each area.
// Any other gateway is treated as playing one source in every area.
const int ALL_AREAS_SOUND_SYSTEM = 1;
const int STATION_SOURCE_TYPE = 23001;
// For amplifiers, a state code other than these two leaves the on state unchanged. For sources,
// any non-zero code other than AMPLIFIER_ON means off.
const int AMPLIFIER_ON = 1;
const int AMPLIFIER_OFF = 2;
// A message for area 0 reaches the first four areas.
const int AREA_ZERO_REACH = 4;
// Returned by m_activeSources when an amplifier's area has no recorded source;
// getSourceByAmplifier then finds no source.
const int NO_SOURCE = -1;

// The area every area command is sent to: its room, no point.
DeviceAddress areaAddress(int area)
{
    return DeviceAddress(area, 0, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0, {});
}

DeviceAddress generalAddress()
{
    const int none = DeviceAddress::EMPTY_INT_VALUE;
    return DeviceAddress(DeviceAddress::ADDRESS_GEN, none, none, none, 0, {});
}

QString generalSourceText()
{
    // The general address's source-status text. It is used for requests that cover all of a
    // gateway's sources and for a general amplifier's track steps.
    return BaseController::getAddressText(generalAddress(), Address::SoundSource, Address::SoundStatus);
}

void warn(const BaseDevice* device, const QString& field, const QString& problem)
{
    Logger(Logger::Warning) << "Sound device \"" << device->name() << "\" (" << device->id() << "), " << field
                            << ": " << problem;
}

int sliderToVolume(double level)
{
    // Rounds half up onto 0–31. Slider 50 gives 50/100*31 = 15.5, plus 0.5 gives 16, which floors
    // to 16. Slider 100 gives 31.
    return int(std::floor(level / 100.0 * SoundController::AMPLIFIER_MAX_VALUE + 0.5));
}

// In the language's digits, as one word; at most six significant digits.
QString ungroupedNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // With 'g' and precision 6, 1234.5 prints as "1234.5", but a value with more than six integer
    // digits switches to exponent form.
    return locale.toString(value, 'g', 6);
}

} // namespace

SoundController::SoundController(NavigationWindow* window)
    : BaseController(window)
    , m_ring(navigationControl(),
             [this](CommandControl* ring) {
                 connect(ring, &CommandControl::elementClick, this, &SoundController::onCommandElementClick);
             })
{
    // Without labels, no slider or drop-down signal is connected, and the carousel's volume and
    // source controls do nothing here.
    if (navigationControl() && navigationControl()->labels()) {
        connect(navigationControl()->labels(), &Gadgets::NavigationLabels::sliderValueChanged, this,
                &SoundController::onSliderValueChanged);
        connect(navigationControl()->labels(), &Gadgets::NavigationLabels::row2DropDownItemIconClick, this,
                &SoundController::onSourceChanged);
    }
}

SoundController::~SoundController()
{
    // Letting go of an open ring redraws the carousel's labels, whose
    // drop-downs list the source models: that happens while they live.
    Gadgets::NavigationControl* navigation = navigationControl();
    // The command controls are cleared only when the first one is this ring's, so a ring owned by
    // another controller stays.
    if (navigation && m_ring.isBuilt() && navigation->commandControl1() == m_ring.control()) {
        navigation->clearCommandControls();
        navigation->setCommandControl1ShowProgress(0.0);
    }
    // Both the current models and those retired but not yet handed to deleteLater are owned here.
    qDeleteAll(m_sourceModels);
    qDeleteAll(m_retiredSourceModels);
}

int SoundController::controlledPageId() const
{
    return SOUND_PAGE_ID;
}

Devices::ConfigPage::PageType SoundController::controlledPageType() const
{
    return Devices::ConfigPage::SoundSystem;
}

PravikDriver::Address::DeviceType SoundController::defaultDeviceType() const
{
    return Address::SoundSource;
}

QString SoundController::elementsSuffix() const
{
    return ThemeProvider::SOUND;
}

int SoundController::loadDevices(const Devices::Configuration* configuration)
{
    // Everything keyed by a device or gateway id is reset before the new devices are made, because
    // those entries would describe the previous configuration.
    clearDevices();
    clearSoundSourcesModels();
    m_ring.clearSelection();
    m_gatewayAllAreasFlags.clear();
    // What the gateways of the previous project reported means nothing for
    // this one: they are asked again.
    m_activeSources.clear();
    m_volumeSliderValues.clear();
    if (configuration) {
        for (const Devices::BaseDeviceProperties* properties : configuration->devices()) {
            const int serverId = configuration->getServerForDevice(properties->id());
            if (const auto* source = dynamic_cast<const Devices::SoundSourceDeviceProperties*>(properties)) {
                // The flag is read once per gateway, on its first source. A gateway with only
                // amplifiers gets no entry, so value() reads it as false, the
                // one-source-for-the-house behaviour.
                if (!m_gatewayAllAreasFlags.contains(serverId))
                    m_gatewayAllAreasFlags.insert(
                        serverId, configuration->soundSystemType(serverId) == ALL_AREAS_SOUND_SYSTEM);
                m_devices.append(new SoundSourceDevice(*source, serverId));
            } else if (const auto* amplifier = dynamic_cast<const Devices::AmplifierDeviceProperties*>(properties)) {
                m_devices.append(new AmplifierDevice(*amplifier, serverId));
            }
        }
    }
    // Only amplifiers get icons; sources appear only as drop-down entries.
    updateNavigationIcons();
    return int(m_devices.size());
}

void SoundController::clearSoundSourcesModels()
{
    // Icons of the previous project may still be on the carousel: the models
    // they point to are freed once the new ones have replaced them.
    m_retiredSourceModels.append(m_sourceModels);
    m_sourceModels.clear();
}

void SoundController::updateNavigationIcons()
{
    deviceIcons().clear();
    for (const AmplifierDevice* amplifier : getAmplifiers()) {
        // A command address is drawn with the group picture; updateAmplifierUI makes the same
        // choice on every redraw.
        const QString renderer =
            isCommandAddress(amplifier->address()) ? ThemeProvider::AMPLIFIER_GROUP : ThemeProvider::AMPLIFIER;
        NavigationIcon icon(renderer, amplifier->name(), amplifier->id());
        // An amplifier whose state is already known starts at Normal; the others start greyed.
        icon.setState(amplifier->isStatusKnown() ? NavigationIcon::Normal : NavigationIcon::Uninitialized);
        icon.setWillExpand(true);
        icon.setSupportsValue(true);
        deviceIcons().append(icon);
    }
}

void SoundController::settingsLoaded()
{
    // Each model's id is its source's device id. That is how drop-down choices and renames find
    // the source again.
    for (const SoundSourceDevice* source : getSoundSources()) {
        auto* model = new DropDownItemModel(source->id(), source->name());
        connect(model, &DropDownItemModel::textChanged, this, &SoundController::onSourceDescriptionChanged);
        m_sourceModels.append(model);
    }
    // Runs after the models exist, because each amplifier gets the subset of models on its own
    // gateway.
    resetAmplifiersDropDownModels();
    // Redrawing each source puts its info text on the amplifiers recorded as playing it.
    for (SoundSourceDevice* source : getSoundSources())
        updateUIforDevice(source);
    // Nothing points to the old models any more once the carousel has drawn
    // the new ones.
    for (DropDownItemModel* model : std::as_const(m_retiredSourceModels))
        model->deleteLater();
    m_retiredSourceModels.clear();
}

void SoundController::resetAmplifiersDropDownModels()
{
    for (const AmplifierDevice* amplifier : getAmplifiers())
        setDeviceDropDownItemsModels(amplifier->id(), getSoundSourceModelsForDevice(amplifier->id()));
}

QList<DropDownItemModel*> SoundController::getSoundSourceModelsForDevice(int deviceId) const
{
    const BaseDevice* device = getDeviceById(deviceId);
    QList<DropDownItemModel*> models;
    if (!device)
        return models;
    for (DropDownItemModel* model : m_sourceModels) {
        const BaseDevice* source = getDeviceById(model->id());
        if (source && source->serverId() == device->serverId())
            models.append(model);
    }
    return models;
}

void SoundController::retranslateUi()
{
    BaseController::retranslateUi();
    for (AmplifierDevice* amplifier : getAmplifiers())
        updateUIforDevice(amplifier);
}

QList<SoundSourceDevice*> SoundController::getSoundSources() const
{
    QList<SoundSourceDevice*> sources;
    for (BaseDevice* device : m_devices) {
        if (auto* source = dynamic_cast<SoundSourceDevice*>(device))
            sources.append(source);
    }
    return sources;
}

QList<AmplifierDevice*> SoundController::getAmplifiers() const
{
    QList<AmplifierDevice*> amplifiers;
    for (BaseDevice* device : m_devices) {
        if (auto* amplifier = dynamic_cast<AmplifierDevice*>(device))
            amplifiers.append(amplifier);
    }
    return amplifiers;
}

int SoundController::getDeviceArea(const BaseDevice* device)
{
    const DeviceAddress address = device->address();
    if (address.isAmbient())
        return address.point();
    if (address.isGeneral())
        return 0;
    return address.area();
}

int SoundController::sourceNumber(const BaseDevice* source)
{
    // A source's number is the area field of its address. That number is what m_activeSources
    // stores and what setAreaSoundSource sends.
    return source->address().area();
}

QList<AmplifierDevice*> SoundController::getAmplifiersBySource(int gatewayId, int sourceNumber) const
{
    QList<AmplifierDevice*> amplifiers;
    for (AmplifierDevice* amplifier : getAmplifiers()) {
        if (amplifier->serverId() == gatewayId
            && m_activeSources.value(ItemKey(gatewayId, getDeviceArea(amplifier)), 0) == sourceNumber)
            amplifiers.append(amplifier);
    }
    return amplifiers;
}

SoundSourceDevice* SoundController::getSourceByAmplifier(const AmplifierDevice* amplifier) const
{
    // Looks up the amplifier's gateway and area, then returns the first source on that gateway
    // with the same number. It returns null if nothing is recorded or no source matches.
    const int playing =
        m_activeSources.value(ItemKey(amplifier->serverId(), getDeviceArea(amplifier)), NO_SOURCE);
    if (playing == NO_SOURCE)
        return nullptr;
    for (SoundSourceDevice* source : getSoundSources()) {
        if (source->serverId() == amplifier->serverId() && sourceNumber(source) == playing)
            return source;
    }
    return nullptr;
}

QList<CommandControl::ButtonData> SoundController::getDeviceButtons(const BaseDevice* device)
{
    QList<CommandControl::ButtonData> buttons{
        CommandRing::button(ThemeProvider::ON, ON_BUTTON_ID),
        CommandRing::button(ThemeProvider::OFF, OFF_BUTTON_ID),
    };
    const auto* amplifier = dynamic_cast<const AmplifierDevice*>(device);
    // Previous and next buttons go only to amplifiers that are not general. A general amplifier or
    // any other device gets on and off alone.
    if (amplifier && !amplifier->isGeneral()) {
        buttons.append(CommandRing::button(ThemeProvider::PREV_TRACK, PREV_BUTTON_ID));
        buttons.append(CommandRing::button(ThemeProvider::NEXT_TRACK, NEXT_BUTTON_ID));
    }
    return buttons;
}

bool SoundController::handleNavigationIconClicked(const NavigationIcon& icon, int segmentIndex, bool)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation)
        return false;
    const int page = navigation->currentPageId();
    // On the home page, only the sound page's own icon is handled, and it opens the sound system
    // page.
    if (page == 0) {
        if (icon.id() != SOUND_PAGE_ID)
            return false;
        showDevicePage(ThemeProvider::SOUND_SYSTEM, true);
        updateSliders(-1);
        return true;
    }
    // On any page but this one, or for an icon that is not among this page's, the click is
    // refused.
    if (page != SOUND_PAGE_ID || indexOfIcon(icon.id()) < 0)
        return false;
    // A second click on the icon whose ring is open closes that ring.
    if (m_ring.closeIfOpenFor(icon.id())) {
        updateSliders(-1);
        return false;
    }
    // The ring opens at the clicked segment with the device's buttons; an id with no device opens
    // nothing.
    if (const BaseDevice* device = getDeviceById(icon.id())) {
        m_ring.open(icon, segmentIndex, getDeviceButtons(device));
        updateSliders(segmentIndex);
    }
    // The later controllers refuse the icons of this page.
    return false;
}

void SoundController::pageChanged()
{
    m_ring.clearSelection();
}

void SoundController::updateControlsCache()
{
    BaseController::updateControlsCache();
    // Shown, the ring is refreshed with the carousel it sits on; one not
    // built yet will be built with the new theme.
    if (m_ring.isBuilt() && !m_ring.control()->scene())
        m_ring.control()->updateCachedData();
}

void SoundController::initializeFavorite(FavoriteWindow* window)
{
    BaseController::initializeFavorite(window);
    // A favourite whose device is not on this page gets only the base setup.
    if (!getDeviceById(window->deviceId()))
        return;
    Gadgets::FavoriteControl* control = window->favoriteControl();
    connect(control, &Gadgets::FavoriteControl::row2DropDownItemIconClick, this,
            &SoundController::onFavoriteSourceChanged);
    control->setSliderVisible(true);
    control->setHideSliderOnCollapse(true);
    // Before the settings are loaded there are no models yet; they reach the
    // favourite with the amplifiers' drop-downs then.
    if (!m_sourceModels.isEmpty())
        control->setLabelDropDownItemsModels(getSoundSourceModelsForDevice(window->deviceId()));
}

void SoundController::handleFavoriteElementClick(FavoriteWindow* window, Gadgets::SvgElement* element)
{
    const BaseDevice* device = getDeviceById(window->deviceId());
    Gadgets::FavoriteControl* control = window->favoriteControl();
    // The centre button toggles the panel of the device's buttons. Any other element is treated as
    // a button id, which handleButtonById ignores unless the device is an amplifier.
    if (device && element && element == control->centerButton()) {
        FavoriteCommandPanel::toggle(control, getDeviceButtons(device));
    } else {
        handleButtonById(device, control->getButtonId(element));
    }
    // The base handling runs after every click, whichever branch was taken.
    BaseController::handleFavoriteElementClick(window, element);
}

void SoundController::handleFavoriteSliderChanged(FavoriteWindow* window)
{
    // Takes the same path as the carousel slider, so the value is clamped and remembered in the
    // same way.
    setDeviceLevel(window->deviceId(), window->favoriteControl()->sliderValue());
}

void SoundController::onFavoriteSourceChanged(int, const DropDownItemModel* model)
{
    const QList<FavoriteWindow*> windows = favorites();
    // The signal does not say which window sent it, so the sender is matched against each
    // favourite's control. An unmatched sender or a null model is ignored.
    const auto sent = std::find_if(windows.cbegin(), windows.cend(),
                                   [this](FavoriteWindow* window) { return window->favoriteControl() == sender(); });
    if (!model || sent == windows.cend())
        return;
    const auto* amplifier = dynamic_cast<const AmplifierDevice*>(getDeviceById((*sent)->deviceId()));
    const BaseDevice* source = dynamic_cast<const SoundSourceDevice*>(getDeviceById(model->id()));
    // A command is sent only when the favourite is an amplifier and the chosen model is a source.
    if (amplifier && source)
        setAmplifierSource(amplifier, sourceNumber(source));
}

void SoundController::onCommandElementClick(Gadgets::SvgElement* element)
{
    // Uses the ring's selected device; handleButtonById drops the click if that is null or not an
    // amplifier.
    handleButtonById(getDeviceById(m_ring.selectedDeviceId()), m_ring.control()->getButtonId(element));
}

void SoundController::handleButtonById(const BaseDevice* device, const QString& buttonId)
{
    const auto* amplifier = dynamic_cast<const AmplifierDevice*>(device);
    if (!amplifier)
        return;
    if (buttonId == ON_BUTTON_ID || buttonId == OFF_BUTTON_ID) {
        // The address text uses the device type of the amplifier itself, with the area from
        // getDeviceArea; if the gateway has no driver, nothing is sent.
        if (PravikDriver::OpenDriver* driver = getDriver(amplifier->serverId()))
            driver->switchAmplifier(getAddressText(amplifier->address(),
                                                   getAddressDeviceType(amplifier->deviceType()), Address::Send),
                                    buttonId == ON_BUTTON_ID, getDeviceArea(amplifier));
    } else if (buttonId == NEXT_BUTTON_ID) {
        handleNextButton(amplifier);
    } else if (buttonId == PREV_BUTTON_ID) {
        handlePrevButton(amplifier);
    }
}

void SoundController::handlePrevButton(const AmplifierDevice* amplifier)
{
    stepSource(amplifier, false);
}

void SoundController::handleNextButton(const AmplifierDevice* amplifier)
{
    stepSource(amplifier, true);
}

// The station of a tuner, else the track of the amplifier's source; a general
// amplifier steps the track of every area.
void SoundController::stepSource(const AmplifierDevice* amplifier, bool forward)
{
    PravikDriver::OpenDriver* driver = getDriver(amplifier->serverId());
    if (!driver)
        return;
    if (amplifier->isGeneral()) {
        // A general amplifier always steps tracks of the general source, never stations, whatever
        // the kind of the sources.
        forward ? driver->selectNextTrack(generalSourceText()) : driver->selectPrevTrack(generalSourceText());
        return;
    }
    const SoundSourceDevice* source = getSourceByAmplifier(amplifier);
    // With no recorded source for the amplifier's area, nothing is sent.
    if (!source)
        return;
    const QString address = getAddressText(source->address(), Address::SoundSource, Address::SoundStatus);
    if (source->kind() == SoundSourceDevice::Tuner)
        forward ? driver->selectNextStation(address) : driver->selectPrevStation(address);
    else
        forward ? driver->selectNextTrack(address) : driver->selectPrevTrack(address);
}

void SoundController::onSliderValueChanged(int segment)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!navigation || navigation->currentPageId() != SOUND_PAGE_ID || !navigation->labels())
        return;
    // The segment is mapped to its icon's index; a segment outside the icon list is ignored.
    const int position = navigation->getIconIndexBySegment(segment);
    if (position < 0 || position >= deviceIcons().count())
        return;
    setDeviceLevel(deviceIcons().at(position).id(), navigation->labels()->sliderValue(segment));
}

void SoundController::setDeviceLevel(int deviceId, double level)
{
    auto* amplifier = dynamic_cast<AmplifierDevice*>(getDeviceById(deviceId));
    if (!amplifier)
        return;
    // A level of 120 becomes 100 and volume 31; a level of -5 becomes 0 and volume 0.
    level = std::clamp(level, 0.0, 100.0);
    const int volume = sliderToVolume(level);
    // The clamped slider position is kept so the redraw can show the user's exact value instead of
    // one recomputed from the volume.
    m_volumeSliderValues.insert(deviceId, level);
    if (PravikDriver::OpenDriver* driver = getDriver(amplifier->serverId()))
        driver->setAmplifierVolume(getAddressText(amplifier->address(), Address::Amplifier, Address::SoundStatus),
                                   volume);
    // A command address keeps no volume of its own, so only an addressed amplifier's volume
    // changes locally and is redrawn.
    if (!isCommandAddress(amplifier->address())) {
        amplifier->setVolume(volume);
        updateUIforDevice(amplifier);
    }
}

void SoundController::onSourceChanged(int segment, int, const DropDownItemModel* model)
{
    Gadgets::NavigationControl* navigation = navigationControl();
    if (!model || !navigation || navigation->currentPageId() != SOUND_PAGE_ID)
        return;
    const int position = navigation->getIconIndexBySegment(segment);
    if (position < 0 || position >= deviceIcons().count())
        return;
    const auto* amplifier = dynamic_cast<const AmplifierDevice*>(getDeviceById(deviceIcons().at(position).id()));
    const BaseDevice* source = dynamic_cast<const SoundSourceDevice*>(getDeviceById(model->id()));
    if (amplifier && source)
        setAmplifierSource(amplifier, sourceNumber(source));
}

void SoundController::setAmplifierSource(const AmplifierDevice* amplifier, int number)
{
    PravikDriver::OpenDriver* driver = getDriver(amplifier->serverId());
    if (!driver)
        return;
    // Each command goes to the area's address and carries the area and the source number.
    const auto sendTo = [&](int area) {
        driver->setAreaSoundSource(getAddressText(areaAddress(area), Address::Amplifier, Address::Send), area,
                                   number);
    };
    // On a per-area gateway, a general amplifier sends one command to each of areas 1 to 8.
    // Otherwise one command goes to the amplifier's area, which is 0 for a general amplifier on a
    // basic gateway.
    if (m_gatewayAllAreasFlags.value(amplifier->serverId()) && amplifier->isGeneral()) {
        for (int area = 1; area <= MAX_AREA; ++area)
            sendTo(area);
        return;
    }
    sendTo(getDeviceArea(amplifier));
}

void SoundController::onSourceDescriptionChanged(const QString& text)
{
    // The sender must be one of the source models; any other sender, or a model whose id is not a
    // source, is ignored.
    const auto* model = qobject_cast<const DropDownItemModel*>(sender());
    auto* source = model ? dynamic_cast<SoundSourceDevice*>(getDeviceById(model->id())) : nullptr;
    if (!source)
        return;
    source->setCustomName(text);
    // Through the navigation controller, which puts the new name into the
    // user settings before it writes them.
    saveSettings();
    updateUIforDevice(source);
}

void SoundController::fillSettingsForDevice(Devices::UserDeviceSettings& settings, int pageId,
                                            const BaseDevice* device)
{
    BaseController::fillSettingsForDevice(settings, pageId, device);
    // Only a source that has a custom name writes an item name. Amplifiers get the base settings
    // alone.
    if (dynamic_cast<const SoundSourceDevice*>(device) && device->hasCustomName())
        settings.setItemName(device->id(), device->name());
}

void SoundController::loadSettingsForDevice(const Devices::UserDeviceSettings& settings, int pageId,
                                            BaseDevice* device)
{
    BaseController::loadSettingsForDevice(settings, pageId, device);
    const QString name = settings.itemName(device->id());
    // An empty stored name leaves the configured name in place.
    if (dynamic_cast<SoundSourceDevice*>(device) && !name.isEmpty())
        device->setCustomName(name);
}

void SoundController::updateDeviceStatus(BaseDevice* device)
{
    BaseController::updateDeviceStatus(device);
    auto* amplifier = dynamic_cast<AmplifierDevice*>(device);
    if (amplifier && isCommandAddress(amplifier->address())) {
        // No gateway keeps a state for a command address: it is usable
        // while its gateway is connected.
        amplifier->setStatusKnown(isServerConnected(amplifier->serverId()));
        // It is always drawn as on; only the gateway's connection decides whether it is greyed.
        amplifier->setIsOn(true);
        updateUIforDevice(amplifier);
        return;
    }
    // As with sensors, the state is forgotten and drawn before the request, so the reply is what
    // makes it known again.
    device->setStatusKnown(false);
    updateUIforDevice(device);
    PravikDriver::OpenDriver* driver = getDriver(device->serverId());
    if (!driver)
        return;
    // Amplifiers are asked for their status; sources are asked for their RDS.
    if (amplifier)
        driver->requestAmplifierStatus(getAddressText(device->address(), Address::Amplifier, Address::SoundStatus));
    else
        driver->requestSourceRDS(getAddressText(device->address(), Address::SoundSource, Address::SoundStatus));
}

void SoundController::updateStatus(int serverId)
{
    const DriverMap gateways = drivers();
    for (auto it = gateways.cbegin(); it != gateways.cend(); ++it) {
        // A negative serverId covers every gateway. Null drivers are skipped, and so are gateways
        // with no sources, which get no source requests.
        if ((serverId >= 0 && it.key() != serverId) || !it.value())
            continue;
        const QList<SoundSourceDevice*> sources = getSoundSources();
        const bool hasSource = std::any_of(sources.cbegin(), sources.cend(),
                                           [&it](const SoundSourceDevice* s) { return s->serverId() == it.key(); });
        if (!hasSource)
            continue;
        // Each gateway is asked with its own all-areas flag, which is false when it has no entry.
        it.value()->requestAvailableSources(generalSourceText(), m_gatewayAllAreasFlags.value(it.key()));
        it.value()->requestTrackStation(generalSourceText());
    }
    // The base status update runs after the source requests, for the same serverId.
    BaseController::updateStatus(serverId);
}

void SoundController::soundMessageReceived(const PravikDriver::OpenDriver* driver, const SoundMessage& message,
                                           const PravikDriver::Message&, bool)
{
    // Messages from drivers this controller does not know are dropped.
    if (!isKnownDriver(driver))
        return;
    // Collected first: redrawing never changes the list, but an update may.
    QList<BaseDevice*> reached;
    for (int index : getDeviceIndicesByAddress(message.where(), driver, true))
        reached.append(m_devices.at(index));
    for (BaseDevice* device : std::as_const(reached)) {
        if (auto* amplifier = dynamic_cast<AmplifierDevice*>(device))
            updateAmplifierFromMessage(amplifier, message);
        else if (auto* source = dynamic_cast<SoundSourceDevice*>(device))
            updateSourceFromMessage(source, message);
        updateUIforDevice(device);
    }
}

void SoundController::updateAmplifierFromMessage(AmplifierDevice* amplifier, const SoundMessage& message)
{
    // Any other state code leaves the on state unchanged.
    if (message.stateCode() == AMPLIFIER_ON)
        amplifier->setIsOn(true);
    else if (message.stateCode() == AMPLIFIER_OFF)
        amplifier->setIsOn(false);
    // A volume of 40 is clamped to 31 with a warning. A negative volume is logged and the old one
    // kept.
    if (message.hasVolume() && message.volume() < 0) {
        // No volume at all: the one the amplifier had stays.
        warn(amplifier, QStringLiteral("volume"),
             QStringLiteral("%1 is below 0; %2 kept").arg(message.volume()).arg(amplifier->volume()));
    } else if (message.hasVolume()) {
        const int volume = std::min(message.volume(), AMPLIFIER_MAX_VALUE);
        if (volume != message.volume())
            warn(amplifier, QStringLiteral("volume"),
                 QStringLiteral("%1 is above %2; clamped to %2").arg(message.volume()).arg(AMPLIFIER_MAX_VALUE));
        amplifier->setVolume(volume);
    }
    // Any message that reaches the amplifier marks its state known, even one with neither state
    // nor volume.
    amplifier->setStatusKnown(true);
}

void SoundController::updateSourceFromMessage(SoundSourceDevice* source, const SoundMessage& message)
{
    const int gateway = source->serverId();
    const int number = sourceNumber(source);
    const bool allAreasGateway = m_gatewayAllAreasFlags.value(gateway);
    // A negative frequency or station/track means not reported, and the stored value stays.
    if (message.frequency() >= 0) {
        source->setFrequency(message.frequency());
        source->setFrequencyType(message.frequencyType());
        source->setFrequencyChannel(message.frequencyChannel());
    }
    if (message.stationOrTrack() >= 0) {
        // Sources of STATION_SOURCE_TYPE store the value as a station, and all other sources as a
        // track.
        if (source->deviceType() == STATION_SOURCE_TYPE)
            source->setStation(message.stationOrTrack());
        else
            source->setTrack(message.stationOrTrack());
    }
    // A code of 0 leaves the on state unchanged; 1 means on, and any other code means off.
    if (message.stateCode() != 0)
        source->setIsOn(message.stateCode() == AMPLIFIER_ON);
    // On a basic gateway, an all-areas message marks areas 1 to 8 as playing this source. On a
    // per-area gateway, the flag on its own records nothing.
    if (message.isAllAreas() && !allAreasGateway) {
        for (int area = 1; area <= MAX_AREA; ++area)
            setActiveSource(gateway, area, number);
    }
    if (!message.rdsText().isEmpty())
        source->setRds(message.rdsText());
    const QList<bool> areas = message.areas();
    bool beyondLastArea = false;
    // The list is indexed by area number, with index 0 included. For example, [false, true, false,
    // true] records this source in areas 1 and 3. Indices above 8 are skipped, with one warning in
    // total.
    for (int area = 0; area < areas.size(); ++area) {
        if (!areas.at(area))
            continue;
        if (area > MAX_AREA)
            beyondLastArea = true;
        else
            setActiveSource(gateway, area, number);
    }
    if (beyondLastArea)
        warn(source, QStringLiteral("areas"), QStringLiteral("areas above %1 ignored").arg(MAX_AREA));
    // Area 5 records only area 5 on a per-area gateway, but areas 1 to 8 on a basic gateway. Area
    // 0 always covers areas 1 to 4.
    if (message.area() == 0) {
        for (int area = 1; area <= AREA_ZERO_REACH; ++area)
            setActiveSource(gateway, area, number);
    } else if (message.area() > MAX_AREA || (message.hasArea() && message.area() < 0)) {
        warn(source, QStringLiteral("area"), QStringLiteral("%1 is no area; ignored").arg(message.area()));
    } else if (message.area() > 0 && allAreasGateway) {
        setActiveSource(gateway, message.area(), number);
    } else if (message.area() > 0) {
        // A basic system plays one source for the whole house.
        for (int area = 1; area <= MAX_AREA; ++area)
            setActiveSource(gateway, area, number);
    }
    source->setStatusKnown(true);
}

void SoundController::setActiveSource(int gatewayId, int area, int sourceNumber)
{
    // The key is the gateway and the area, so a later message for the same area replaces the
    // earlier source.
    m_activeSources.insert(ItemKey(gatewayId, area), sourceNumber);
}

QString SoundController::selectSourceText() const
{
    return tr("Select sound source");
}

void SoundController::updateUIforDevice(BaseDevice* device)
{
    if (auto* amplifier = dynamic_cast<AmplifierDevice*>(device))
        updateAmplifierUI(amplifier);
    else if (auto* source = dynamic_cast<SoundSourceDevice*>(device))
        updateSourceUI(source);
}

void SoundController::updateAmplifierUI(AmplifierDevice* amplifier)
{
    const int id = amplifier->id();
    // An unknown state is greyed; a known one is Normal when the amplifier is on and Inactive when
    // it is off.
    NavigationIcon::State state = NavigationIcon::Uninitialized;
    if (amplifier->isStatusKnown())
        state = amplifier->isOn() ? NavigationIcon::Normal : NavigationIcon::Inactive;
    setIconState(id, state);
    const QString renderer =
        isCommandAddress(amplifier->address()) ? ThemeProvider::AMPLIFIER_GROUP : ThemeProvider::AMPLIFIER;
    deviceIcons().setIconRenderer(id, Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(renderer), {}));

    // The user's own slider value stays while it still gives the volume the
    // amplifier has; else the slider follows the amplifier.
    const auto stored = m_volumeSliderValues.constFind(id);
    // By default the slider follows the volume: volume 16 gives 16*100/31, about 51.6.
    double slider = amplifier->volume() * 100.0 / AMPLIFIER_MAX_VALUE;
    // If the user set 50 and the amplifier reports 16, then sliderToVolume(50) = 16 and the slider
    // stays at 50. If it reports 20 instead, the slider moves to about 64.5. With no stored value
    // and volume 0, -1 is passed instead of 0.
    if (stored != m_volumeSliderValues.cend() && sliderToVolume(stored.value()) == amplifier->volume())
        slider = stored.value();
    else if (stored == m_volumeSliderValues.cend() && amplifier->volume() == 0)
        slider = -1;
    setSliderValue(id, slider);

    setSupportsDeviceInfo(id, true);
    // General amplifiers never show a source. A source that is on shows its info, and otherwise
    // the prompt appears. A source that is on but of a kind with no info leaves the old text
    // unchanged.
    const SoundSourceDevice* source = amplifier->isGeneral() ? nullptr : getSourceByAmplifier(amplifier);
    if (source && source->isOn()) {
        bool hasInfo = false;
        QString info;
        deviceInfoFromSource(source, hasInfo, info);
        if (hasInfo)
            setDeviceInfo(id, info);
    } else {
        setDeviceInfo(id, selectSourceText());
    }
}

void SoundController::updateSourceUI(SoundSourceDevice* source)
{
    bool hasInfo = false;
    QString info;
    deviceInfoFromSource(source, hasInfo, info);
    // Every amplifier recorded as playing this source takes its info, except general ones. If the
    // source is off, they show the prompt instead.
    for (const AmplifierDevice* amplifier : getAmplifiersBySource(source->serverId(), sourceNumber(source))) {
        setSupportsDeviceInfo(amplifier->id(), true);
        if (hasInfo && !amplifier->isGeneral())
            setDeviceInfo(amplifier->id(), source->isOn() ? info : selectSourceText());
    }
}

void SoundController::deviceInfoFromSource(const SoundSourceDevice* source, bool& hasInfo, QString& text)
{
    // The text always starts with the name. When hasInfo is false, the caller does not use it.
    text = source->name();
    switch (source->kind()) {
    case SoundSourceDevice::Tuner: {
        hasInfo = true;
        QString detail = source->rds();
        // An RDS text that is empty or only whitespace falls back to the frequency, and a negative
        // frequency adds nothing.
        if (detail.trimmed().isEmpty())
            detail = getFrequencyString(source->frequency(), source->frequencyType());
        if (!detail.isEmpty())
            text += QStringLiteral(" - ") + detail;
        break;
    }
    case SoundSourceDevice::TrackPlayer:
    case SoundSourceDevice::MediaPlayer:
        hasInfo = true;
        // A track the gateway has not reported is not shown.
        if (source->track() >= 0)
            text += tr(" - track #") + ungroupedNumber(source->track());
        break;
    default:
        hasInfo = false;
        break;
    }
}

QString SoundController::getFrequencyString(int frequency, int frequencyType)
{
    if (frequency < 0)
        return {};
    // The frequency counts in steps of 10 kHz, in 64 bits so that large values cannot overflow.
    // 10150 gives 101,500,000 Hz, which reads as "101.5 FM". On MW, 23 gives 230,000 Hz, which
    // reads as "230 MW".
    const qint64 hertz = qint64(frequency) * 10000;
    const bool megahertz = frequencyType == SoundSourceDevice::Fm || frequencyType == SoundSourceDevice::Sw;
    // FM and SW are shown in MHz, and other bands in kHz, rounded to one decimal place.
    const double value = std::round(double(hertz) / (megahertz ? 1000000.0 : 1000.0) * 10.0) / 10.0;
    // Any frequency type other than LW, MW or SW is labelled FM.
    QString band = tr("FM");
    if (frequencyType == SoundSourceDevice::Lw)
        band = tr("LW");
    else if (frequencyType == SoundSourceDevice::Mw)
        band = tr("MW");
    else if (frequencyType == SoundSourceDevice::Sw)
        band = tr("SW");
    return QStringLiteral("%1 %2").arg(ungroupedNumber(value), band);
}

} // namespace Corvane::Sentrel::Controllers
