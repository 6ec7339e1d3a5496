/*
 * Checks that UserConfigurationXmlSerializer writes user settings and reads them back, both
 * through files (write, read) and through byte arrays (writeData, readData). The settings are the
 * GUI look and the device settings of each project. fullSettings builds one richly filled set that
 * most tests write, edit or compare against. Reads are keyed by a project id and a flag that says
 * whether to load device settings. The tests cover round trips, files in the previous
 * single-project format, broken input that must leave the target untouched, and a failed atomic
 * write that must leave the old file in place. Each test writes its own file into the shared
 * temporary folder m_dir.
 */
#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/AtomicFileWriter.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"

#include "FullDisk.h"
#include "LogCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane::Devices;
using Corvane::Devices::Serialization::UserConfigurationXmlSerializer;

namespace {

// Project under which the tests write their settings; the last-release fixture below names the
// same id, in braces, as its configId, which is how that file's device settings reach this
// project.
const QUuid PROJECT_ID(QStringLiteral("6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234"));

// Builds settings that fill each field the tests compare, with values that stress the writer: "<",
// "&" and quotes that need escaping, non-ASCII paths, a negative window position, and a go-home
// time-out of 0 that differs from the default of 60. Scales are set for two pages only, so every
// other page keeps GuiProperties::DEFAULT_CAROUSEL_SCALE.
UserConfigurationProperties fullSettings()
{
    UserConfigurationProperties properties;
    GuiProperties& gui = properties.gui();
    gui.setLanguage(QStringLiteral("ar_SA"));
    gui.setDimension(75);
    gui.setTransparency(20);
    gui.setHideLabelsTimeout(45);
    gui.setGoHomepageTimeout(0);
    gui.setSkin(QStringLiteral("Talvera"));
    gui.setTemperatureUnit(1);
    gui.setPosition(QPoint(-120, 340));
    gui.setAlwaysOnTop(true);
    gui.setTempConfigFileName(QStringLiteral("/tmp/probe <1>.vtprj"));
    gui.setInstallConfigFileName(QStringLiteral("/home/ü/active.vtprj"));
    gui.setLastConfigFolderPath(QStringLiteral("/home/ü"));
    gui.setLastDefConfigId(PROJECT_ID.toString());
    gui.setLastDefConfigVersion(12);
    gui.setIsUserConfDialogMaximized(true);
    gui.setUserConfDialogSize(QSize(640, 480));
    gui.setCarouselScale(ConfigPage::Lighting, 1.25);
    gui.setCarouselScale(ConfigPage::Energy, 0.8);

    UserDeviceSettings& devices = properties.userSettings();
    // One favourite without a sub-device (ItemKey::INVALID_SUB_ID) and one on sub-device 2 with a
    // negative y, so the read must keep both keys and the sign apart.
    devices.addFavorite(UserDeviceSettings::Favorite(5, ItemKey::INVALID_SUB_ID, 2000, 10, 20, 0.5, true, 1.0));
    devices.addFavorite(UserDeviceSettings::Favorite(9, 2, 8000, -30, 40, 1.5, false, 0.75));
    devices.setItemName(5, QStringLiteral("Lamp & <shade>"));
    // Named under sub-device 2 only; roundTrip checks that item 9 asked for without a sub-device
    // then has no name.
    devices.setItemName(9, QStringLiteral("Cool \"24\""), 2);
    devices.setPageItemsOrder(-10, {7, 5, 6});
    // A page order keyed by sub-device 9 next to one with no sub-device, so both forms of key are
    // written.
    devices.setPageItemsOrder(-40, {2, 1, 0}, 9);
    // A tariff for an item that has no favourite and no name, so tariffs must be stored on their
    // own.
    devices.setItemTariff(11, ItemKey::INVALID_SUB_ID, 0.2175);
    return properties;
}

} // namespace

class tst_UserConfigurationXmlSerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTrip();
    void textsOutsideXmlAreDropped();
    void goHomeTimeout_data();
    void goHomeTimeout();
    void deviceSettingsFollowProject_data();
    void deviceSettingsFollowProject();
    void eachProjectKeepsItsDeviceSettings();
    void lastReleaseFileReadsAsBefore();
    void brokenFilesKeepSettings_data();
    void brokenFilesKeepSettings();
    void unknownPageScaleIsDropped();
    void fuzzFixturesDoNotCrash();
    void failedWriteKeepsOldFile();

private:
    // Scratch folder shared by all tests; every row of brokenFilesKeepSettings rewrites the same
    // broken.xml in it.
    QTemporaryDir m_dir;
};

void tst_UserConfigurationXmlSerializer::initTestCase()
{
    // Every test writes into m_dir, so a folder that could not be made stops the run here.
    QVERIFY(m_dir.isValid());
}

void tst_UserConfigurationXmlSerializer::roundTrip()
{
    const UserConfigurationProperties original = fullSettings();
    const QString path = m_dir.filePath(QStringLiteral("user.xml"));
    QVERIFY(UserConfigurationXmlSerializer::write(path, PROJECT_ID.toString(), &original));

    UserConfigurationProperties copy;
    QString error;
    QVERIFY2(UserConfigurationXmlSerializer::read(path, PROJECT_ID, &copy, true, &error), qPrintable(error));
    QVERIFY(copy.gui() == original.gui());
    // Spot checks before the full comparison at the end, so a failure names the part that broke: a
    // custom scale, an unset page falling back to the default, the second favourite's sub-device
    // and opacity, and the name, order and tariff keys.
    QCOMPARE(copy.gui().carouselScale(ConfigPage::Lighting), 1.25);
    QCOMPARE(copy.gui().carouselScale(ConfigPage::Scenarios), GuiProperties::DEFAULT_CAROUSEL_SCALE);
    QCOMPARE(copy.userSettings().favorites().size(), 2);
    QCOMPARE(copy.userSettings().favorites().at(1).subDeviceId, 2);
    QCOMPARE(copy.userSettings().favorites().at(1).opacity, 0.75);
    QCOMPARE(copy.userSettings().itemName(9, 2), QStringLiteral("Cool \"24\""));
    // The name was set for sub-device 2, so asking without a sub-device finds none.
    QCOMPARE(copy.userSettings().itemName(9), QString());
    QCOMPARE(copy.userSettings().pageItemsOrder(-40, 9), (QList<int>{2, 1, 0}));
    QCOMPARE(copy.userSettings().itemTariff(11), 0.2175);
    QVERIFY(copy == original);
}

void tst_UserConfigurationXmlSerializer::textsOutsideXmlAreDropped()
{
    UserConfigurationProperties properties = fullSettings();
    // Character 0x1B may not appear in XML 1.0 text, so writing drops it and keeps the rest:
    // "Lamp" + ESC + "[0m" comes back as "Lamp[0m".
    properties.userSettings().setItemName(5, QStringLiteral("Lamp") + QChar(0x1B) + QStringLiteral("[0m"));
    const QString path = m_dir.filePath(QStringLiteral("texts.xml"));
    QVERIFY(UserConfigurationXmlSerializer::write(path, PROJECT_ID.toString(), &properties));

    UserConfigurationProperties copy;
    QVERIFY(UserConfigurationXmlSerializer::read(path, PROJECT_ID, &copy, true));
    QCOMPARE(copy.userSettings().itemName(5), QStringLiteral("Lamp[0m"));
    // Only the bad character goes; the rest of the file, here both favourites, still reads.
    QCOMPARE(copy.userSettings().favorites().size(), 2);
}

void tst_UserConfigurationXmlSerializer::goHomeTimeout_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("seconds");
    // Each row replaces the written attribute with its text; the empty string removes the
    // attribute entirely.
    QTest::newRow("10 s stored") << QStringLiteral("goHomepageTimeout=\"10\"") << 10;
    QTest::newRow("never stored") << QString() << 60;
}

// A time-out the file holds is kept; a file without one gets a minute.
void tst_UserConfigurationXmlSerializer::goHomeTimeout()
{
    QFETCH(QString, stored);
    QFETCH(int, seconds);
    // fullSettings stores 0, so without the replacement the read would give 0 and match neither
    // row.
    QString text = QString::fromUtf8(UserConfigurationXmlSerializer::writeData(PROJECT_ID.toString(), fullSettings()));
    // Matches the attribute with any quoted value, so the test does not depend on how the 0 is
    // written.
    static const QRegularExpression attribute(QStringLiteral("goHomepageTimeout=\"[^\"]*\""));
    // Makes sure the replacement has something to replace before the result is trusted.
    QVERIFY(text.contains(attribute));
    text.replace(attribute, stored);

    UserConfigurationProperties read;
    QVERIFY(UserConfigurationXmlSerializer::readData(text.toUtf8(), PROJECT_ID, &read, true));
    QCOMPARE(read.gui().goHomepageTimeout(), seconds);
    // The 60 that the row without the attribute expects is the same default a fresh GuiProperties
    // carries.
    QCOMPARE(GuiProperties().goHomepageTimeout(), 60);
}

void tst_UserConfigurationXmlSerializer::deviceSettingsFollowProject_data()
{
    QTest::addColumn<QUuid>("projectId");
    QTest::addColumn<bool>("withDeviceSettings");
    QTest::addColumn<bool>("expectDeviceSettings");

    // The GUI part is always taken; device settings only when the project matches and they are
    // asked for.
    QTest::newRow("same project") << PROJECT_ID << true << true;
    QTest::newRow("other project") << QUuid::createUuid() << true << false;
    QTest::newRow("look settings only") << PROJECT_ID << false << false;
}

void tst_UserConfigurationXmlSerializer::deviceSettingsFollowProject()
{
    QFETCH(QUuid, projectId);
    QFETCH(bool, withDeviceSettings);
    QFETCH(bool, expectDeviceSettings);
    const UserConfigurationProperties original = fullSettings();
    const QByteArray data = UserConfigurationXmlSerializer::writeData(PROJECT_ID.toString(), original);

    // The target starts filled with fullSettings, so an empty favourites list after reading shows
    // the read cleared the device settings rather than leaving them as they were.
    UserConfigurationProperties copy = fullSettings();
    QVERIFY(UserConfigurationXmlSerializer::readData(data, projectId, &copy, withDeviceSettings));
    QVERIFY(copy.gui() == original.gui());
    QCOMPARE(copy.userSettings() == original.userSettings(), expectDeviceSettings);
    QCOMPARE(copy.userSettings().favorites().isEmpty(), !expectDeviceSettings);
}

// Two projects' device settings in one file: each read back under its own
// project, the look settings shared.
void tst_UserConfigurationXmlSerializer::eachProjectKeepsItsDeviceSettings()
{
    const QUuid other = QUuid::createUuid();
    UserConfigurationProperties properties = fullSettings();
    const UserDeviceSettings first = properties.userSettings();
    // PROJECT_ID's settings are parked among the other projects' before switching away from it.
    properties.setProjectsSettings({{PROJECT_ID, first}});
    // showProject swaps in the settings stored for other, and there are none yet, as the next
    // check shows.
    properties.showProject(other);
    QVERIFY(properties.userSettings().favorites().isEmpty());
    properties.userSettings().setItemName(5, QStringLiteral("Porch"));
    const UserDeviceSettings second = properties.userSettings();
    // Written with other as the shown project, the file holds both projects' device settings.
    const QByteArray data = UserConfigurationXmlSerializer::writeData(other.toString(), properties);

    // The same bytes are read under each project in turn, PROJECT_ID twice, each into a fresh
    // target.
    for (const QUuid& project : {PROJECT_ID, other, PROJECT_ID}) {
        UserConfigurationProperties copy;
        QVERIFY(UserConfigurationXmlSerializer::readData(data, project, &copy, true));
        QVERIFY(copy.gui() == properties.gui());
        QCOMPARE(copy.shownProjectId(), project);
        QVERIFY(copy.userSettings() == (project == other ? second : first));
        // Whichever project is shown, the other one's settings sit in otherProjectsSettings under
        // its id.
        QVERIFY(copy.otherProjectsSettings().value(project == other ? PROJECT_ID : other)
                == (project == other ? first : second));
        // Written again for the project shown, the other keeps its own.
        const QByteArray again = UserConfigurationXmlSerializer::writeData(project.toString(), copy);
        // Whichever project copy showed when it was written again, reading under PROJECT_ID and
        // then switching to other gives each project its own settings back, so a rewrite never
        // mixes them.
        UserConfigurationProperties back;
        QVERIFY(UserConfigurationXmlSerializer::readData(again, PROJECT_ID, &back, true));
        QVERIFY(back.userSettings() == first);
        back.showProject(other);
        QVERIFY(back.userSettings() == second);
    }
}

// A file of the release that kept one project's settings: they go to that
// project, and they stay when another project's are written beside them.
void tst_UserConfigurationXmlSerializer::lastReleaseFileReadsAsBefore()
{
    // A format 1 file with one configId and a single devices section, with no per-project
    // sections.
    const QByteArray lastRelease = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<userSettings format=\"1\" configId=\"{6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234}\">\n"
                                   "    <gui language=\"de_DE\" dimension=\"70\" skin=\"\"/>\n"
                                   "    <devices>\n"
                                   "        <favorite device=\"5\" sub=\"-1\" page=\"2000\" x=\"10\" y=\"20\" scale=\"0.5\" "
                                   "onTop=\"1\" opacity=\"1\"/>\n"
                                   "        <name device=\"5\" sub=\"-1\" text=\"Porch\"/>\n"
                                   "        <order page=\"0\" sub=\"-1\"><id>3</id><id>1</id></order>\n"
                                   "    </devices>\n"
                                   "</userSettings>\n";
    UserConfigurationProperties demo;
    // Read under the id in configId, the devices section belongs to this project.
    QVERIFY(UserConfigurationXmlSerializer::readData(lastRelease, PROJECT_ID, &demo, true));
    QCOMPARE(demo.gui().language(), QStringLiteral("de_DE"));
    QCOMPARE(demo.gui().dimension(), 70);
    QCOMPARE(demo.userSettings().favorites().size(), 1);
    QCOMPARE(demo.userSettings().itemName(5), QStringLiteral("Porch"));
    QCOMPARE(demo.userSettings().pageItemsOrder(0), (QList<int>{3, 1}));

    const QUuid other = QUuid::createUuid();
    UserConfigurationProperties elsewhere;
    // Under any other id the gui part still loads, but the devices section stays with its own
    // project and the target gets empty device settings.
    QVERIFY(UserConfigurationXmlSerializer::readData(lastRelease, other, &elsewhere, true));
    QCOMPARE(elsewhere.gui().dimension(), 70);
    QVERIFY(elsewhere.userSettings() == UserDeviceSettings());
    elsewhere.userSettings().setItemName(5, QStringLiteral("Entrance"));
    // Written for other, the file must still carry the old project's settings next to the new
    // ones, as the reads below check.
    const QByteArray written = UserConfigurationXmlSerializer::writeData(other.toString(), elsewhere);
    UserConfigurationProperties back;
    QVERIFY(UserConfigurationXmlSerializer::readData(written, PROJECT_ID, &back, true));
    QVERIFY(back.userSettings() == demo.userSettings());
    back.showProject(other);
    QCOMPARE(back.userSettings().itemName(5), QStringLiteral("Entrance"));
}

void tst_UserConfigurationXmlSerializer::brokenFilesKeepSettings_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray valid = UserConfigurationXmlSerializer::writeData(PROJECT_ID.toString(), fullSettings());

    // Every row must make read fail; valid is a real written file, and the truncated row cuts its
    // last 40 bytes.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("dimension=50");
    QTest::newRow("wrong root") << QByteArray("<project/>");
    QTest::newRow("truncated") << valid.left(valid.size() - 40);
    // Well-formed XML whose values are refused: a non-numeric dimension, a non-numeric order id, a
    // 5000-character name and a format newer than 1.
    QTest::newRow("bad number") << QByteArray("<userSettings><gui dimension=\"big\"/></userSettings>");
    QTest::newRow("bad order id") << QByteArray("<userSettings><devices><order page=\"1\"><id>x</id></order></devices></userSettings>");
    QTest::newRow("huge name") << "<userSettings><devices><name device=\"1\" text=\"" + QByteArray(5000, 'n') + "\"/></devices></userSettings>";
    QTest::newRow("newer format") << QByteArray("<userSettings format=\"2\"/>");
    QByteArray favorites = "<userSettings><devices>";
    // 0 to 1000 inclusive makes 1001 favourites.
    for (int i = 0; i <= 1000; ++i)
        favorites += "<favorite device=\"" + QByteArray::number(i) + "\"/>";
    QTest::newRow("too many favourites") << favorites + "</devices></userSettings>";
}

void tst_UserConfigurationXmlSerializer::brokenFilesKeepSettings()
{
    QFETCH(QByteArray, data);
    LogCapture log;
    const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    const UserConfigurationProperties before = fullSettings();
    // The target is a copy of fullSettings, so any field that the failed read had already set
    // would show in the comparison at the end.
    UserConfigurationProperties properties = before;
    QString error;
    // A refusal must come with a message and leave the whole target untouched, not half read.
    QVERIFY(!UserConfigurationXmlSerializer::read(path, PROJECT_ID, &properties, true, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(properties == before);
}

void tst_UserConfigurationXmlSerializer::unknownPageScaleIsDropped()
{
    const QByteArray data = "<userSettings><gui><carouselScale page=\"81133\" scale=\"2\"/>"
                            "<carouselScale page=\"3000\" scale=\"0.5\"/></gui></userSettings>";
    UserConfigurationProperties properties;
    QVERIFY(UserConfigurationXmlSerializer::readData(data, PROJECT_ID, &properties, true));
    // Page 81133 is no known page and is dropped, so one scale remains: the one for page 3000.
    QCOMPARE(properties.gui().carouselScales().size(), 1);
    QCOMPARE(properties.gui().carouselScale(ConfigPage::Automation), 0.5);
}

void tst_UserConfigurationXmlSerializer::fuzzFixturesDoNotCrash()
{
    LogCapture log;
    const QDir dir(QStringLiteral(FIXTURES_DIR "/usersettings"));
    // Each file in the usersettings fixtures folder is read in turn; it passes if it loads or is
    // refused with a message, and reaching the end shows none of them crashed the reader.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        UserConfigurationProperties properties;
        QString error;
        const bool ok = UserConfigurationXmlSerializer::readData(file.readAll(), PROJECT_ID, &properties, true, &error);
        QVERIFY2(ok || !error.isEmpty(), qPrintable(info.fileName()));
    }
}

void tst_UserConfigurationXmlSerializer::failedWriteKeepsOldFile()
{
    LogCapture log;
    const QString path = m_dir.filePath(QStringLiteral("UserConfiguration.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts as the three bytes "old"; after the failed write it must still hold exactly
    // those.
    file.write("old");
    file.close();

    const UserConfigurationProperties properties = fullSettings();
    QString error;
    // A full disk.
    FullDisk::setBudget(0);
    using Corvane::Devices::Serialization::AtomicFileWriter;
    // Writes now go through FullDisk::limitedWrite with a budget of 0, and the previous hook is
    // kept for restoring.
    const AtomicFileWriter::WriteCall previous = AtomicFileWriter::setWriteCall(&FullDisk::limitedWrite);
    const bool written = UserConfigurationXmlSerializer::write(path, PROJECT_ID.toString(), &properties, &error);
    // Restored before any check, since a failing QVERIFY returns at once and would leave the hook
    // in place for later tests.
    AtomicFileWriter::setWriteCall(previous);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With the write refused, the old file is neither replaced nor cut short.
    QCOMPARE(file.readAll(), QByteArray("old"));
}

QTEST_GUILESS_MAIN(tst_UserConfigurationXmlSerializer)
#include "tst_userconfigurationxmlserializer.moc"
