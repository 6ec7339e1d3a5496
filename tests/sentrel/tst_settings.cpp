/*
 * Tests the settings store: loading the active or chosen project and reporting its problems,
 * noticing a changed project, and reading and saving the user configuration through damaged files,
 * blocked or read-only places, a killed writer and a full disk. Each test builds its own
 * SentrelFixture, and reads fixture.boxes.shown as the message boxes the store showed. Settings is
 * reached through static calls and s_instance. devicesConfiguration() loads on its first call and
 * keeps that result until clearConfiguration() or reset(), so the order of calls within a test
 * decides what is loaded. CORVANE_CONFIG_DIR moves the user file's folder.
 */
#include "settings/Settings.h"

#include "devices/ScenarioDeviceProperties.h"

#include "SentrelFixture.h"

#include "devices/GuiProperties.h"
#include "devices/ItemKey.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"
#include "devices/serialization/XmlSerializer.h"
#include "utilities/InitSettings.h"

#include "FullDisk.h"
#include "LogCapture.h"
#include "PrivateFolderCheck.h"
#include "Unprivileged.h"

#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace Corvane::Sentrel;
using Corvane::Utilities::PathProvider;

namespace {

// A file that cannot be opened reads as an empty array, so a before-and-after comparison still
// fails when the file is gone.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadOutcomes_data();
    void loadOutcomes();
    void problemsGoToTheCallersReport_data();
    void problemsGoToTheCallersReport();
    void emptyCurrentFileLoadsActiveProject();
    void projectReadAheadIsReadOnce();
    void demoModeNeedsBothSwitchAndDemoProject();
    void changedProjectIsNoticed();
    void defaultConfigurationIdentity();
    void unreadableUserFileIsKeptAside();
    void saveCreatesTheFolderAndReportsFailure();
    void saveMakesTheFolderPrivate();
    void readOnlyUserFileIsNotReplaced();
    void noConfigurationMode();
    void testConfiguration();
    void killedWriterNeverDamagesTheFiles();
    void fullDiskKeepsUserSettings();
    void projectLoadTakesOnlyItsDeviceSettings_data();
    void projectLoadTakesOnlyItsDeviceSettings();
    void newUserSettingsStartFromTheProject();
};

void tst_Settings::loadOutcomes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("loaded");

    // A null content means a valid active project with the row's id is written. QByteArray("") is
    // not null, so that row writes an empty file instead. A message is a prefix of the single
    // expected box; "critical: " matches any critical one.
    QTest::newRow("valid") << QByteArray() << true << QString() << true;
    QTest::newRow("missing") << QByteArray() << false
                             << "warning: There is no active configuration! Please run VantrelConfig application"
                             << false;
    QTest::newRow("empty file") << QByteArray("") << true << "critical: " << false;
    QTest::newRow("damaged") << QByteArray("<?xml version=\"1.0\"?><project format=\"1\"><webserver")
                             << true << "critical: " << false;
}

void tst_Settings::loadOutcomes()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, message);
    QFETCH(bool, loaded);

    SentrelFixture fixture;
    const QUuid id = QUuid::createUuid();
    if (present && content.isNull())
        fixture.writeActiveProject(id);
    else if (present)
        SentrelFixture::writeFile(PathProvider::configPrjFullName(), content);

    Corvane::Devices::Configuration* project = Settings::devicesConfiguration();
    QVERIFY(project);
    // Only a loaded project carries the new id. Every failed load still gives a configuration, an
    // empty one.
    QCOMPARE(project->id() == id, loaded);
    QCOMPARE(project->isEmpty(), !loaded);
    if (message.isEmpty()) {
        QVERIFY(fixture.boxes.shown.isEmpty());
    } else {
        QCOMPARE(fixture.boxes.shown.size(), 1);
        QVERIFY2(fixture.boxes.shown.first().startsWith(message), qPrintable(fixture.boxes.shown.first()));
    }
    // Asked again, the store keeps what it has: no second message.
    QCOMPARE(Settings::devicesConfiguration(), project);
    QCOMPARE(fixture.boxes.shown.size(), message.isEmpty() ? 0 : 1);
}

void tst_Settings::problemsGoToTheCallersReport_data()
{
    using Problem = Settings::ProjectProblem;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("withErrors");
    QTest::addColumn<QList<Problem>>("reported");

    QTest::newRow("valid") << QByteArray() << true << false << QList<Problem>{};
    // The same rows as loadOutcomes, but with a report set the problem goes to the callback
    // instead of a box.
    QTest::newRow("with errors") << QByteArray() << true << true << QList<Problem>{Problem::HasErrors};
    QTest::newRow("missing") << QByteArray() << false << false << QList<Problem>{Problem::Missing};
    QTest::newRow("empty file") << QByteArray("") << true << false << QList<Problem>{Problem::Unreadable};
    QTest::newRow("damaged") << QByteArray("<?xml version=\"1.0\"?><project format=\"1\"><webserver") << true
                             << false << QList<Problem>{Problem::Unreadable};
}

// The store tells its caller what went wrong, once, and shows nothing itself.
void tst_Settings::problemsGoToTheCallersReport()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(bool, withErrors);
    QFETCH(QList<Settings::ProjectProblem>, reported);

    SentrelFixture fixture;
    QList<Settings::ProjectProblem> problems;
    QStringList texts;
    // While a report is set, each problem is handed here with its text. The checks below expect
    // one call per problem and no box.
    Settings::setProjectProblemReport([&](Settings::ProjectProblem problem, const QString& text) {
        problems.append(problem);
        texts.append(text);
    });
    if (withErrors) {
        const std::unique_ptr<Corvane::Devices::Configuration> project(Corvane::Devices::Configuration::test());
        Corvane::Devices::WebServerDeviceProperties* server = project->webServers().first();
        // An address whose last part is above 255 makes the written project one that loads with
        // errors.
        server->setNetAddress(server->networkAddress().cloneWithIP(QStringLiteral("192.168.1.300")));
        QDir().mkpath(QFileInfo(PathProvider::configPrjFullName()).absolutePath());
        QVERIFY(Corvane::Devices::Serialization::XmlSerializer::write(*project, PathProvider::configPrjFullName()));
    } else if (present && content.isNull()) {
        fixture.writeActiveProject();
    } else if (present) {
        SentrelFixture::writeFile(PathProvider::configPrjFullName(), content);
    }

    // Any reported problem, HasErrors included, leaves an empty configuration; a valid project
    // leaves a non-empty one.
    QCOMPARE(Settings::devicesConfiguration()->isEmpty(), !reported.isEmpty());
    // A second call must not report again: problems is compared against a single entry.
    Settings::devicesConfiguration();
    QCOMPARE(problems, reported);
    QVERIFY(!texts.contains(QString()));
    QVERIFY(fixture.boxes.shown.isEmpty());
}

void tst_Settings::emptyCurrentFileLoadsActiveProject()
{
    SentrelFixture fixture;
    // With no file chosen the path is the active project's. An install file name overrides that,
    // and a temporary file name overrides both.
    QCOMPARE(Settings::currentProjectFilePath(), PathProvider::configPrjFullName());
    const QString other = SentrelFixture::writeProject(fixture.configPath() + "/other.vtprj");
    Settings::guiProperties().setInstallConfigFileName(other);
    QCOMPARE(Settings::currentProjectFilePath(), other);
    const QString temporary = SentrelFixture::writeProject(fixture.configPath() + "/temporary.vtprj");
    Settings::guiProperties().setTempConfigFileName(temporary);
    QCOMPARE(Settings::currentProjectFilePath(), temporary);
}

// A project checked before it is chosen (a start argument, a file opened
// later) is loaded from what the check read, once, and for its path only.
void tst_Settings::projectReadAheadIsReadOnce()
{
    SentrelFixture fixture;
    const QUuid houseId = QUuid::createUuid();
    const QString house = SentrelFixture::writeProject(fixture.configPath() + "/house.vtprj", houseId);
    const QString broken = fixture.configPath() + "/broken.vtprj";
    SentrelFixture::writeFile(broken, "<project");
    QString error;
    // A broken file fails the check and fills the error text.
    QVERIFY(!Settings::readProjectAhead(broken, &error));
    QVERIFY(!error.isEmpty());

    QVERIFY(Settings::readProjectAhead(house));
    // The file is broken on disk after its read-ahead. The load below still gets houseId, so it
    // used what the check read, not the disk.
    SentrelFixture::writeFile(house, "<project");
    Settings::guiProperties().setTempConfigFileName(house);
    QCOMPARE(Settings::devicesConfiguration()->id(), houseId);
    QVERIFY(fixture.boxes.shown.isEmpty());

    // Clearing drops the read-ahead copy: the reload reads the broken file from disk, gives
    // another id and shows one box.
    Settings::clearConfiguration();
    QVERIFY(Settings::devicesConfiguration()->id() != houseId);
    QCOMPARE(fixture.boxes.shown.size(), 1);

    const QUuid otherId = QUuid::createUuid();
    const QString other = SentrelFixture::writeProject(fixture.configPath() + "/other.vtprj", otherId);
    SentrelFixture::writeProject(house, houseId);
    // A read-ahead of other is not used for house, which is still the chosen file and was
    // rewritten valid.
    QVERIFY(Settings::readProjectAhead(other));
    Settings::clearConfiguration();
    QCOMPARE(Settings::devicesConfiguration()->id(), houseId);
    Settings::guiProperties().setTempConfigFileName(other);
    // By the time other is chosen its read-ahead copy is no longer used, so the broken file on
    // disk decides.
    SentrelFixture::writeFile(other, "<project");
    Settings::clearConfiguration();
    QVERIFY(Settings::devicesConfiguration()->id() != otherId);
}

void tst_Settings::demoModeNeedsBothSwitchAndDemoProject()
{
    SentrelFixture fixture;
    Settings::guiProperties().setTempConfigFileName(PathProvider::demoProjectFullName());
    // The demo project alone is not demo mode; no-server mode must be on too, and another file
    // turns it off again.
    QVERIFY(!Settings::s_instance->isRunningDemoMode());
    Settings::s_instance->setNoServer(true);
    QVERIFY(Settings::s_instance->isRunningDemoMode());
    Settings::guiProperties().setTempConfigFileName(fixture.configPath() + "/other.vtprj");
    QVERIFY(!Settings::s_instance->isRunningDemoMode());
}

void tst_Settings::changedProjectIsNoticed()
{
    SentrelFixture fixture;
    const QUuid id = QUuid::createUuid();
    // The second argument is the project's version, as defaultConfigurationIdentity confirms. A
    // higher version or a new id on disk both count as a change until the project is reloaded.
    fixture.writeActiveProject(id, 1);
    Settings::devicesConfiguration();
    QVERIFY(!Settings::hasCurrentConfigurationChanged());
    fixture.writeActiveProject(id, 2);
    QVERIFY(Settings::hasCurrentConfigurationChanged());
    fixture.writeActiveProject(QUuid::createUuid(), 1);
    QVERIFY(Settings::hasCurrentConfigurationChanged());
    Settings::clearConfiguration();
    Settings::devicesConfiguration();
    QVERIFY(!Settings::hasCurrentConfigurationChanged());
}

void tst_Settings::defaultConfigurationIdentity()
{
    {
        SentrelFixture fixture;
        // With no active project the identity is a null id and version -1. The inner scope ends
        // the first fixture before the second begins.
        QVERIFY(Settings::defaultConfigId().isNull());
        QCOMPARE(Settings::defaultConfigVersion(), -1);
    }
    SentrelFixture fixture;
    const QUuid id = QUuid::createUuid();
    fixture.writeActiveProject(id, 12);
    QCOMPARE(Settings::defaultConfigId(), id);
    QCOMPARE(Settings::defaultConfigVersion(), 12);
}

void tst_Settings::unreadableUserFileIsKeptAside()
{
    SentrelFixture fixture;
    const QString path = PathProvider::currentUserConfigFileName();
    const QByteArray damaged = "<userConfiguration format=\"1\"><gui dimension=\"70\"";
    SentrelFixture::writeFile(path, damaged);
    LogCapture log;

    // The damaged file does not stop the start: defaults take over, the language from the locale
    // among them.
    Settings::initializeUserProperties();
    QCOMPARE(Settings::guiProperties().language(), Corvane::Utilities::InitSettings::locale());
    // The damaged bytes are kept unchanged in a file whose name begins with the user file's path,
    // and that name is logged.
    const QString aside = Settings::keptAsideFileName();
    QVERIFY(!aside.isEmpty());
    QVERIFY(aside.startsWith(path));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QVERIFY(log.contains(aside));

    // The next save writes defaults without losing what the user had.
    QVERIFY(Settings::saveUserConfiguration());
    // Both files must exist afterwards: the save writes a new user file and leaves the kept-aside
    // one in place.
    QVERIFY(QFileInfo::exists(aside));
    QVERIFY(QFileInfo::exists(path));
}

void tst_Settings::saveCreatesTheFolderAndReportsFailure()
{
    SentrelFixture fixture;
    const QString nested = fixture.configPath() + "/deeper/still";
    // The nested folder does not exist yet; the save must create every level of it.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(nested));
    Settings::guiProperties().setDimension(77);
    QVERIFY(Settings::saveUserConfiguration());
    Corvane::Devices::UserConfigurationProperties read;
    QVERIFY(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(
        PathProvider::currentUserConfigFileName(), QUuid(), &read, false));
    QCOMPARE(read.gui().dimension(), 77);

    // A file where the folder should be: the save fails, says why and logs.
    const QString blocked = fixture.configPath() + "/blocked";
    // A regular file stands where a parent folder is needed, so the folder cannot be created.
    SentrelFixture::writeFile(blocked, "x");
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(blocked + "/inside"));
    LogCapture log;
    QString error;
    // The failure comes back three ways: a false result, a non-empty error text and a logged
    // error.
    QVERIFY(!Settings::saveUserConfiguration(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!log.errors().isEmpty());
}

void tst_Settings::saveMakesTheFolderPrivate()
{
    SentrelFixture fixture;
    PrivateFolderCheck::run("corvane", [](const QString& folder) {
        qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(folder));
        // The check passes only if the save succeeded, the file exists and its path lies inside
        // the given folder.
        return Settings::saveUserConfiguration() && QFileInfo::exists(PathProvider::currentUserConfigFileName())
               && PathProvider::currentUserConfigFileName().startsWith(folder + u'/');
    });
}

void tst_Settings::readOnlyUserFileIsNotReplaced()
{
    // Root may write any file; a user may not write a read-only one, though
    // the folder is the user's.
    if (!Unprivileged::here())
        return;
    SentrelFixture fixture;
    // In this mode the configuration is empty (see noConfigurationMode), so the save needs no
    // project on disk.
    Settings::setNoConfigurationModeOn();
    QVERIFY(Settings::saveUserConfiguration());
    const QString path = PathProvider::currentUserConfigFileName();
    // Read-only for everyone, mode 0444, which the expected error text names along with the path.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray old = readAll(path);
    Settings::guiProperties().setDimension(33);
    LogCapture log;
    QString error;
    QVERIFY(!Settings::saveUserConfiguration(&error));
    QVERIFY2(error.contains(QString("You may not write the file %1 (owner nobody, mode 0444).").arg(path)),
             qPrintable(error));
    QVERIFY(!log.errors().isEmpty());
    // The refused save leaves the old bytes in place.
    QCOMPARE(readAll(path), old);
}

void tst_Settings::noConfigurationMode()
{
    SentrelFixture fixture;
    fixture.writeActiveProject();
    Corvane::Devices::Configuration* loaded = Settings::devicesConfiguration();
    QVERIFY(!loaded->isEmpty());
    Settings::setNoConfigurationModeOn();
    // The mode hides the loaded project behind an empty configuration, and turning it off brings
    // back a non-empty one.
    QVERIFY(Settings::devicesConfiguration()->isEmpty());
    Settings::setNoConfigurationModeOff();
    QVERIFY(!Settings::devicesConfiguration()->isEmpty());
}

void tst_Settings::testConfiguration()
{
    SentrelFixture fixture;
    Settings::initializeTestConfiguration();
    Corvane::Devices::Configuration* project = Settings::devicesConfiguration();
    QVERIFY(project->getWebServerById(100));
    QVERIFY(project->getWebServerById(101));
    QCOMPARE(project->getWebServerById(101)->description(), QStringLiteral("Dummy Server"));
    QVERIFY(fixture.boxes.shown.isEmpty());

    // Its scenarios, the scheduled one with all four items.
    QMap<QString, const Corvane::Devices::ScenarioDeviceProperties*> scenarios;
    for (const Corvane::Devices::BaseDeviceProperties* device : project->devices()) {
        // Only scenario devices are kept, keyed by description; a duplicate description would
        // replace an earlier entry.
        if (const auto* scenario = dynamic_cast<const Corvane::Devices::ScenarioDeviceProperties*>(device))
            scenarios.insert(scenario->description(), scenario);
    }
    QCOMPARE(scenarios.size(), 8);
    QCOMPARE(scenarios.value("Simple")->scenarioNumber(), 1);
    QCOMPARE(scenarios.value("S Plus Off")->level(), 45);
    const Corvane::Devices::ScenarioDeviceProperties* scheduled = scenarios.value("Scheduled");
    // The device type is compared as a plain int.
    QCOMPARE(int(scheduled->deviceType()), 9002);
    for (const auto& item : {scheduled->enableItem(), scheduled->disableItem(), scheduled->startItem(),
                             scheduled->stopItem()})
        QVERIFY(item.presence());
    QVERIFY(scenarios.contains("Unused5"));
}

void tst_Settings::killedWriterNeverDamagesTheFiles()
{
    SentrelFixture fixture;
    QTemporaryDir xdgConfig;
    // The child writes under its own XDG config folder and runs offscreen. The user file path is
    // taken in this process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", xdgConfig.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString userFile = PathProvider::currentUserConfigFileName();
    const QString autostart = xdgConfig.path() + "/autostart/TalveraVantrel.desktop";

    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(SETTINGS_WRITER), {});
        QVERIFY(writer.waitForStarted());
        // The kill waits for the writer's first output, then a random 1 to 59 ms delay, so it can
        // land at different points of a write.
        QVERIFY(writer.waitForReadyRead(10000));
        QTest::qWait(int(QRandomGenerator::global()->bounded(1, 60)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        Corvane::Devices::UserConfigurationProperties read;
        QString error;
        // After every kill the user file must still parse in full.
        QVERIFY2(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(userFile, QUuid(), &read, false,
                                                                                       &error),
                 qPrintable(error));
        // The file must hold a skin of at least 1000 characters.
        QCOMPARE(read.gui().skin().size() >= 1000, true);
        if (QFileInfo::exists(autostart)) {
            QFile entry(autostart);
            QVERIFY(entry.open(QIODevice::ReadOnly));
            const QByteArray text = entry.readAll();
            // An autostart entry, when present, must be whole from its first line to its last,
            // never cut off.
            QVERIFY(text.startsWith("[Desktop Entry]\n"));
            QVERIFY(text.endsWith("Type=Application\n"));
        }
    }
    // Whatever a killed write left beside the settings goes with the next
    // save.
    Settings::setNoConfigurationModeOn();
    QVERIFY(Settings::saveUserConfiguration());
    // No file matching UserConfiguration.xml.*, hidden ones included, may remain beside the user
    // file.
    QCOMPARE(QFileInfo(userFile).dir().entryList({"UserConfiguration.xml.*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void tst_Settings::fullDiskKeepsUserSettings()
{
    // The settings folder on a 64 KiB file system of its own.
    const QString folder = FullDisk::smallFileSystemFolder(64 * 1024);
    if (folder.isEmpty())
        return; // ran in a child, or skipped
    SentrelFixture fixture;
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(folder));
    Settings::setNoConfigurationModeOn();
    Settings::initializeUserProperties();
    using Favorite = Corvane::Devices::UserDeviceSettings::Favorite;
    // Forty favourites make the saved file large, so an attempt to rewrite it on a full disk runs
    // out of room.
    for (int device = 1; device <= 40; ++device)
        Settings::userSettings().addFavorite(Favorite(device, 0, 1, 10 * device, 20, 1.0, false, 1.0));
    QVERIFY(Settings::saveUserConfiguration());
    const QString path = PathProvider::currentUserConfigFileName();
    const QByteArray old = readAll(path);

    QVERIFY(FullDisk::fill(folder));
    Settings::guiProperties().setDimension(55);
    LogCapture log;
    QString error;
    QVERIFY(!Settings::saveUserConfiguration(&error));
    qInfo("user settings of %lld bytes saved on a full disk: %lld bytes after, unchanged: %s (%s)",
          qint64(old.size()), QFileInfo(path).size(), readAll(path) == old ? "yes" : "no", qPrintable(error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!log.errors().isEmpty());
    // The failed save must leave the earlier file byte for byte.
    QCOMPARE(readAll(path), old);

    // The next start reads the file and every favourite in it; nothing is
    // set aside.
    Settings::initializeUserProperties();
    QVERIFY(Settings::keptAsideFileName().isEmpty());
    Corvane::Devices::UserConfigurationProperties read;
    QVERIFY(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(
        path, Settings::devicesConfiguration()->id(), &read, true));
    QCOMPARE(read.userSettings().favorites().size(), 40);
}

void tst_Settings::projectLoadTakesOnlyItsDeviceSettings_data()
{
    QTest::addColumn<bool>("sameProject");
    QTest::newRow("file of this project") << true;
    QTest::newRow("file of another project") << false;
}

// Loading a project (at start or at a switch) reads the device settings
// stored for it; the look settings in use, the project just chosen among
// them, are not put back to what the file holds.
void tst_Settings::projectLoadTakesOnlyItsDeviceSettings()
{
    QFETCH(bool, sameProject);
    using Corvane::Devices::ItemKey;
    SentrelFixture fixture;
    const QUuid id = QUuid::createUuid();
    fixture.writeActiveProject(id);
    Corvane::Devices::UserConfigurationProperties stored;
    stored.gui().setTempConfigFileName(fixture.configPath() + "/old.vtprj");
    stored.gui().setTransparency(80);
    stored.userSettings().setItemName(5, QStringLiteral("Porch"), ItemKey::INVALID_SUB_ID);
    // The stored file belongs to the active project only in the sameProject row; otherwise it is
    // written under a fresh id.
    QVERIFY(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::write(
        PathProvider::currentUserConfigFileName(), (sameProject ? id : QUuid::createUuid()).toString(), &stored));

    // In use: newer look settings and the names of the project closed.
    Settings::guiProperties().setTempConfigFileName(QString());
    Settings::guiProperties().setTransparency(30);
    Settings::userSettings().setItemName(6, QStringLiteral("Stale"), ItemKey::INVALID_SUB_ID);
    QCOMPARE(Settings::devicesConfiguration()->id(), id);

    // The chosen file and the transparency in use survive the load; the file's old.vtprj and 80
    // are not taken.
    QCOMPARE(Settings::guiProperties().tempConfigFileName(), QString());
    QCOMPARE(Settings::guiProperties().transparency(), 30);
    // Device names come from the file only when it belongs to this project. The stale name 6 is
    // dropped in both rows.
    QCOMPARE(Settings::userSettings().itemName(5, ItemKey::INVALID_SUB_ID),
             sameProject ? QStringLiteral("Porch") : QString());
    QCOMPARE(Settings::userSettings().itemName(6, ItemKey::INVALID_SUB_ID), QString());
}

// The first user settings take the project's language and temperature unit;
// from then on what the user chose in the settings dialog holds.
void tst_Settings::newUserSettingsStartFromTheProject()
{
    using Corvane::Devices::Serialization::UserConfigurationXmlSerializer;
    SentrelFixture fixture;
    const std::unique_ptr<Corvane::Devices::Configuration> project(Corvane::Devices::Configuration::test());
    project->guiProperties().setTemperatureUnit(1);
    project->guiProperties().setLanguage(QStringLiteral("it_IT"));
    QDir().mkpath(QFileInfo(PathProvider::configPrjFullName()).absolutePath());
    QVERIFY(Corvane::Devices::Serialization::XmlSerializer::write(*project, PathProvider::configPrjFullName()));
    const QString userFile = PathProvider::currentUserConfigFileName();
    // No user file exists yet, so this start has nothing of the user's to read.
    QVERIFY(!QFileInfo::exists(userFile));

    QCOMPARE(Settings::devicesConfiguration()->id(), project->id());
    // The first user settings take unit 1 and it_IT from the project, and the save writes them.
    QCOMPARE(Settings::guiProperties().temperatureUnit(), 1);
    QCOMPARE(Settings::guiProperties().language(), QStringLiteral("it_IT"));
    QVERIFY(Settings::saveUserConfiguration());
    Corvane::Devices::UserConfigurationProperties written;
    QVERIFY(UserConfigurationXmlSerializer::read(userFile, project->id(), &written, false));
    QCOMPARE(written.gui().temperatureUnit(), 1);
    QCOMPARE(written.gui().language(), QStringLiteral("it_IT"));

    // The user picks Celsius and English; a project switch and a restart keep them.
    Settings::guiProperties().setTemperatureUnit(0);
    Settings::guiProperties().setLanguage(QStringLiteral("en_US"));
    QVERIFY(Settings::saveUserConfiguration());
    // Neither a reload of the project nor a full reset puts the project's unit and language back
    // over the user's choice.
    Settings::clearConfiguration();
    QCOMPARE(Settings::devicesConfiguration()->id(), project->id());
    QCOMPARE(Settings::guiProperties().temperatureUnit(), 0);
    Settings::reset();
    QCOMPARE(Settings::devicesConfiguration()->id(), project->id());
    QCOMPARE(Settings::guiProperties().temperatureUnit(), 0);
    QCOMPARE(Settings::guiProperties().language(), QStringLiteral("en_US"));
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
