/*
 * Tests the per-meter record of the energy pages. It holds the meter's data conversation, the
 * carousel and favourite data containers, and a single-shot timer for the question whether the
 * meter speaks the new interface. init installs a ManualClock as the program clock and builds one
 * EnergyDevice that each test wraps in a fresh record. The tests check the time-out derived from
 * the driver's wait time and that a pending question keeps its first deadline. They also check
 * that the conversation's signals reappear on the record, that destroyed containers are dropped
 * from every reference, and that shouldUpdateUI tracks the carousel's view.
 */
#include "SentrelFixture.h"

#include "pages/energy/EnergyDeviceInfo.h"
#include "devices/EnergyDevice.h"
#include "energy/EnergyDataContainer.h"
#include "energy/EnergyDataViewControl.h"
#include "pravikdriver/Driver.h"
#include "time/ClockTimer.h"
#include "time/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

using Corvane::Devices::DeviceAddress;
using Corvane::Devices::EnergyDevice;
using Corvane::Devices::EnergyDeviceProperties;
using Corvane::Gadgets::EnergyDataContainer;
using Corvane::Gadgets::Models::EnergyDataViewConfig;
using Corvane::Time::Clock;
using Corvane::Time::ManualClock;
using Corvane::Sentrel::Models::EnergyDataConversation;
using Corvane::Sentrel::Models::EnergyDeviceInfo;

class tst_EnergyDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The theme is set from a Qt resource once for the whole run, before any data container in the
    // tests below is built.
    void initTestCase() { SentrelFixture::useProgramTheme(QStringLiteral(":/CorvaneTheme")); }
    void init();
    void cleanup();
    void newInterfaceTimeOutIsTheDriversPlusOneSecond();
    void requestingTwiceStartsTheTimerOnce();
    void relaysTheConversationsSignals();
    void containersAreForgottenWhenDeleted();
    void shouldUpdateUIFollowsTheCarouselView();

private:
    ManualClock* m_clock = nullptr;
    EnergyDevice* m_device = nullptr;
};

// The clock is installed before the device and any record exist, so timers made in the tests use
// the manual clock.
void tst_EnergyDeviceInfo::init()
{
    m_clock = new ManualClock;
    Clock::setProgramClock(m_clock);
    m_device = new EnergyDevice(EnergyDeviceProperties(5, 7051, DeviceAddress(1, -1, -1, -1), QStringLiteral("Power")), 1);
}

// Teardown runs in reverse: the meter first, then the clock is unset and only then freed.
void tst_EnergyDeviceInfo::cleanup()
{
    delete m_device;
    Clock::setProgramClock(nullptr);
    delete m_clock;
}

// The record's timer waits the extended time-out, the driver's own wait plus 1000 ms. A record
// built without a carousel container reports itself invalid.
void tst_EnergyDeviceInfo::newInterfaceTimeOutIsTheDriversPlusOneSecond()
{
    EnergyDeviceInfo record(m_device, nullptr, nullptr, false);
    QCOMPARE(EnergyDeviceInfo::newInterfaceResponseTimeout(), Corvane::PravikDriver::Driver::waitForResponseTimeout());
    QCOMPARE(EnergyDeviceInfo::newInterfaceResponseTimeoutExtended(),
             Corvane::PravikDriver::Driver::waitForResponseTimeout() + 1000);
    QCOMPARE(record.newInterfaceTimer()->interval(), EnergyDeviceInfo::newInterfaceResponseTimeoutExtended());
    QVERIFY(record.newInterfaceTimer()->isSingleShot());
    QVERIFY(!record.requestedNewInterfaceExistence());
    QVERIFY(!record.newInterfaceTimer()->isActive());
    QVERIFY(!record.isValid());
}

// A second request while one is pending does not restart the timer. Asked at 0 and again at
// timeout-100 ms, the time-out still comes at timeout. Setting the flag to false stops the timer:
// asked, then withdrawn halfway, a full timeout more brings no second emission.
void tst_EnergyDeviceInfo::requestingTwiceStartsTheTimerOnce()
{
    EnergyDeviceInfo record(m_device, nullptr, nullptr, false);
    QSignalSpy timedOut(&record, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut);
    const int timeout = EnergyDeviceInfo::newInterfaceResponseTimeoutExtended();

    record.setRequestedNewInterfaceExistence(true);
    m_clock->advance(timeout - 100);
    record.setRequestedNewInterfaceExistence(true);
    m_clock->advance(100);
    QCOMPARE(timedOut.size(), 1);

    // Withdrawn in time: no time-out.
    record.setRequestedNewInterfaceExistence(false);
    record.setRequestedNewInterfaceExistence(true);
    m_clock->advance(timeout / 2);
    record.setRequestedNewInterfaceExistence(false);
    m_clock->advance(timeout);
    QCOMPARE(timedOut.size(), 1);
}

// The record re-emits its conversation's dataResponseTimedOut and allResponsesReceived as its own
// signals. DATA_RESPONSE_TIMEOUT of silence after the send is exactly enough for the time-out.
void tst_EnergyDeviceInfo::relaysTheConversationsSignals()
{
    EnergyDeviceInfo record(m_device, nullptr, nullptr, false);
    QSignalSpy timedOut(&record, &EnergyDeviceInfo::dataResponseTimedOut);
    QSignalSpy completed(&record, &EnergyDeviceInfo::allResponsesReceived);
    record.conversation().addResponseToReceive(EnergyDataConversation::MonthTotalResponse);
    record.conversation().markDataAsSentReceived(true);
    m_clock->advance(EnergyDataConversation::DATA_RESPONSE_TIMEOUT);
    QCOMPARE(timedOut.size(), 1);
    record.conversation().markResponseReceived(EnergyDataConversation::MonthTotalResponse);
    QCOMPARE(completed.size(), 1);
}

// The record notices when its containers are destroyed. Deleting the favourite clears
// favoriteDialog, clears the conversation's requestSender that pointed at it, and leaves dialogs()
// with the carousel alone. Deleting the carousel makes the record invalid and dialogs() empty.
void tst_EnergyDeviceInfo::containersAreForgottenWhenDeleted()
{
    auto* carousel = new EnergyDataContainer;
    auto* favorite = new EnergyDataContainer;
    EnergyDeviceInfo record(m_device, carousel, nullptr, false);
    QVERIFY(record.isValid());
    record.setFavoriteDialog(favorite);
    QCOMPARE(record.dialogs(), (QList<EnergyDataContainer*> { carousel, favorite }));
    record.conversation().setRequestSender(favorite);

    delete favorite;
    QVERIFY(!record.favoriteDialog());
    QVERIFY(!record.conversation().requestSender());
    QCOMPARE(record.dialogs(), QList<EnergyDataContainer*> { carousel });
    delete carousel;
    QVERIFY(!record.isValid());
    QVERIFY(record.dialogs().isEmpty());
}

// shouldUpdateUI holds only while the conversation awaits answers and its params equal the
// carousel view's config. The same params with nothing pending give false. Switching the params to
// the annual view makes them differ and gives false again.
void tst_EnergyDeviceInfo::shouldUpdateUIFollowsTheCarouselView()
{
    EnergyDataContainer carousel;
    EnergyDeviceInfo record(m_device, &carousel, nullptr, false);
    const EnergyDataViewConfig shown = carousel.energyDataViewControl()->config();
    record.conversation().setParams(shown);
    QVERIFY(!record.shouldUpdateUI());

    record.conversation().addResponseToReceive(EnergyDataConversation::DayPerHourResponse);
    QVERIFY(record.shouldUpdateUI());

    EnergyDataViewConfig other = shown;
    other.setTimespanView(Corvane::Gadgets::GadgetsCommon::AnnualView);
    record.conversation().setParams(other);
    QVERIFY(!record.shouldUpdateUI());
}

QTEST_MAIN(tst_EnergyDeviceInfo)
#include "tst_energydeviceinfo.moc"
