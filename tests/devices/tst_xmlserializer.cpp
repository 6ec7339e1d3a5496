/*
 * Checks XmlSerializer on project files. It writes a Configuration and reads it back field by
 * field, and reads byte arrays with readData. It skips unknown content and keeps devices of
 * unknown type, writing them back where they stood. It refuses damaged or hostile input with a
 * message, leaves the old file when a write fails, and reads only the id and version of a file.
 * VALID_PROJECT is a small gateway with two devices, and the helpers edit it into variants.
 * deviceElements reduces a file to one token list per device, so read and written files compare
 * without layout differences.
 */
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/serialization/AtomicFileWriter.h"
#include "devices/serialization/XmlSerializer.h"
#include "devices/validation/ConfigurationValidator.h"

#include "FullDisk.h"
#include "LogCapture.h"
#include "ProjectFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace Corvane::Devices;
using Corvane::Devices::Serialization::XmlSerializer;

namespace {

// Gateway 1 with devices 2 and 3. The net element has no port or uc, and device 3's address has no
// point; readsValidFileWithDefaults relies on both. The line "  </webserver>" is where withDevice
// inserts.
const QByteArray VALID_PROJECT = R"(<?xml version="1.0"?>
<project format="1" id="6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234" version="3">
  <webserver id="1" type="22001" description="Gateway">
    <net type="0" ip="192.168.1.2" password="12345"/>
    <device id="2" type="2003" description="Light"><address a="1" pl="1" level="3" interface="1"/></device>
    <device id="3" type="7051" description="Meter"><address a="1"/><economic enabled="1" tariff="0.5"/></device>
  </webserver>
</project>
)";

// The demo project with the CD player of a type this version does not know.
QByteArray demoWithUnknownSource()
{
    // Returns an empty array if the demo file cannot be opened; the caller's contains check then
    // fails.
    QFile file(ProjectFixture::demoProjectPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the exact type and description pair is rewritten, so just that one device changes type.
    return file.readAll().replace(R"(type="23002" description="CD player")", R"(type="23009" description="CD player")");
}

// The device elements of a project file as tokens (names, attributes, texts;
// indentation aside), one entry per device in file order, keyed by id.
QList<QPair<QString, QStringList>> deviceElements(const QByteArray& data)
{
    // For <device id="2"><address a="1"/></device> the entry is "2" with the tokens "StartElement
    // device  id=2", "StartElement address  a=1", "EndElement address " and "EndElement device ".
    QList<QPair<QString, QStringList>> devices;
    QXmlStreamReader xml(data);
    // Counts elements open inside the current device; 0 means outside any device.
    int depth = 0;
    // Stops at the end or at the first XML error, returning what was gathered so far.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
        // Taken before the depth update, so the device's own end tag, seen at depth 1, is still
        // recorded.
        bool inDevice = depth > 0;
        // Requiring depth 0 keeps a device element nested inside another device from starting a
        // new entry.
        if (xml.isStartElement() && depth == 0 && xml.name() == QLatin1String("device")) {
            devices.append({xml.attributes().value(QStringLiteral("id")).toString(), {}});
            inDevice = true;
        }
        if (xml.isStartElement() && inDevice)
            ++depth;
        else if (xml.isEndElement() && inDevice)
            --depth;
        // Whitespace between elements is dropped, so indentation does not change the tokens.
        if (!inDevice || xml.isWhitespace())
            continue;
        // Token kind, name and text, then each attribute as name=value in file order.
        QString token = xml.tokenString() + QLatin1Char(' ') + xml.name().toString() + QLatin1Char(' ')
            + xml.text().toString();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            token += QLatin1Char(' ') + attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
        devices.last().second.append(token);
    }
    return devices;
}

// Ids in file order, for comparing device order on its own.
QStringList deviceIds(const QList<QPair<QString, QStringList>>& devices)
{
    QStringList ids;
    for (const auto& device : devices)
        ids << device.first;
    return ids;
}

// The given markup lands just before the gateway's closing tag, so it becomes the gateway's last
// device, after id 3.
QByteArray withDevice(const QByteArray& device)
{
    QByteArray data = VALID_PROJECT;
    return data.replace("  </webserver>", device + "\n  </webserver>");
}

// True only if the file opens and every byte is written.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class tst_XmlSerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTripKeepsEveryField();
    void textsOutsideXmlAreDropped();
    void readsValidFileWithDefaults();
    void unknownContentIsSkipped();
    void unknownDeviceIsKeptAndSavedBack();
    void keptDeviceFollowsItsNeighbours_data();
    void keptDeviceFollowsItsNeighbours();
    void brokenFiles_data();
    void brokenFiles();
    void fuzzFixturesDoNotCrash();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void readIdVersion();
    void demoProjectLoadsAndValidates();

private:
    // Folder for files shared by several tests; failedWriteKeepsOldFile makes its own so it can
    // lock it.
    QTemporaryDir m_dir;
};

void tst_XmlSerializer::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_XmlSerializer::roundTripKeepsEveryField()
{
    const auto original = ProjectFixture::everyFamily();
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.vtprj"));
    // A successful write marks the project as unchanged.
    QVERIFY(XmlSerializer::write(*original, path));
    QVERIFY(!original->hasChanges());

    QString error;
    const std::unique_ptr<Configuration> copy(XmlSerializer::read(path, &error));
    QVERIFY2(copy, qPrintable(error));
    // A freshly read project also starts with no changes.
    QVERIFY(!copy->hasChanges());
    QCOMPARE(copy->id(), original->id());
    QCOMPARE(copy->version(), original->version());
    QCOMPARE(copy->guiProperties().language(), QStringLiteral("it_IT"));
    QCOMPARE(copy->guiProperties().temperatureUnit(), 1);

    QCOMPARE(copy->webServers().size(), 1);
    const WebServerDeviceProperties* server = copy->webServers().first();
    QCOMPARE(server->description(), original->webServers().first()->description());
    QCOMPARE(server->networkAddress().ipAddressType(), 1);
    QCOMPARE(server->networkAddress().uc(), 4711);
    QCOMPARE(server->networkAddress().port(), 20001);
    QCOMPARE(server->networkAddress().fc(), 3);
    // Single fields are checked before isEqual, so a failure names the field.
    QVERIFY(server->isEqual(*original->webServers().first()));

    const QList<BaseDeviceProperties*> expected = original->devices();
    const QList<BaseDeviceProperties*> actual = copy->devices();
    QCOMPARE(actual.size(), expected.size());
    // Devices keep their order, and each keeps its fields, sits under the one gateway and compares
    // equal as a whole.
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual.at(i)->id(), expected.at(i)->id());
        QCOMPARE(actual.at(i)->deviceType(), expected.at(i)->deviceType());
        QCOMPARE(actual.at(i)->description(), expected.at(i)->description());
        QVERIFY(actual.at(i)->address() == expected.at(i)->address());
        QCOMPARE(copy->getServerForDevice(actual.at(i)->id()), server->id());
        QVERIFY2(actual.at(i)->isEqual(*expected.at(i)), qPrintable(expected.at(i)->description()));
    }
    // The seventh device of the fixture must come back as a thermoregulation device whose two
    // commands keep ids 5 and 6 in order and whose off command keeps its description.
    const auto* thermo = dynamic_cast<const ThermoregulationDeviceProperties*>(
        copy->getDeviceById(expected.at(6)->id()));
    QVERIFY(thermo);
    QCOMPARE(thermo->commands().size(), 2);
    QCOMPARE(thermo->commands().at(0)->id(), 5);
    QCOMPARE(thermo->commands().at(1)->id(), 6);
    QCOMPARE(thermo->offCommand().description(), QStringLiteral("Stop"));
}

void tst_XmlSerializer::textsOutsideXmlAreDropped()
{
    const auto project = ProjectFixture::everyFamily();
    // 0x07 may not appear in XML 1.0 text and 0xD800 is a lone surrogate; both are dropped,
    // leaving "Hall lamp".
    const QString bell = QStringLiteral("Hall") + QChar(0x07) + QStringLiteral(" lamp") + QChar(0xD800);
    project->devices().first()->setDescription(bell);
    // A cut through a surrogate pair must not leave half of it.
    project->webServers().first()->setDescription(QString(Configuration::MAX_DESCRIPTION_CHARS - 1, QLatin1Char('g'))
                                                  + QStringLiteral("\U0001F600"));
    const QString path = m_dir.filePath(QStringLiteral("texts.vtprj"));
    QVERIFY(XmlSerializer::write(*project, path));

    QString error;
    const std::unique_ptr<Configuration> copy(XmlSerializer::read(path, &error));
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->devices().first()->description(), QStringLiteral("Hall lamp"));
    // The project's own description also equals "Hall lamp", so memory and file agree.
    QCOMPARE(copy->devices().first()->description(), project->devices().first()->description());
    // MAX_DESCRIPTION_CHARS - 1 'g's plus a two-unit emoji make MAX + 1 units. Cutting to the
    // limit would split the pair, so the whole emoji goes, leaving MAX - 1.
    QCOMPARE(copy->webServers().first()->description().size(), Configuration::MAX_DESCRIPTION_CHARS - 1);
    QCOMPARE(copy->devicesCount(), project->devicesCount());
}

void tst_XmlSerializer::readsValidFileWithDefaults()
{
    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::readData(VALID_PROJECT, &error));
    QVERIFY2(project, qPrintable(error));
    QCOMPARE(project->version(), 3);
    const DeviceNetworkAddress net = project->webServers().first()->networkAddress();
    // The net element gives no port or uc, so both take their defaults; it also has no viewer
    // attribute, yet viewerEnabled reads as true.
    QCOMPARE(net.port(), DeviceNetworkAddress::DEFAULT_PORT);
    QCOMPARE(net.uc(), DeviceNetworkAddress::UC_DEFAULT_VALUE);
    QVERIFY(project->webServers().first()->viewerEnabled());
    QCOMPARE(project->devicesCount(), 2);
    // Device 3, at index 1, has an address without a point.
    QCOMPARE(project->devices().at(1)->address().point(), DeviceAddress::EMPTY_INT_VALUE);
}

void tst_XmlSerializer::unknownContentIsSkipped()
{
    LogCapture log;
    // Device 9 has an unknown type, <future> is an unknown element between devices, and device 10
    // carries an unknown <extra/> child.
    const QByteArray data = withDevice(R"(<device id="9" type="99999" description="Future"><gadget/></device>
    <future><nested a="1"/></future>
    <device id="10" type="2003" description="Light 2"><address a="1" pl="2" level="3" interface="1"/><extra/></device>)");
    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::readData(data, &error));
    QVERIFY2(project, qPrintable(error));
    // Two devices from VALID_PROJECT plus device 10: the unknown device is not counted, and the
    // unknown elements do not stop the read.
    QCOMPARE(project->devicesCount(), 3);
    QVERIFY(!project->getDeviceById(9));
    QVERIFY(project->getDeviceById(10));
}

void tst_XmlSerializer::unknownDeviceIsKeptAndSavedBack()
{
    const QByteArray original = demoWithUnknownSource();
    QVERIFY(original.contains(R"(type="23009")"));
    LogCapture log;
    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::readData(original, &error));
    QVERIFY2(project, qPrintable(error));
    // The log names the device id, its type and the line it was read from.
    QVERIFY(log.contains(QStringLiteral("keeping device 28 of unknown type 23009 (line 112) as read")));
    QVERIFY(!project->getDeviceById(28));
    const int knownDevices = project->devicesCount();
    // Every device element of the file but the unknown one is loaded.
    QCOMPARE(knownDevices, deviceElements(original).size() - 1);
    QCOMPARE(project->keptElements().size(), 1);
    QCOMPARE(project->keptElements().first().line(), 112);

    QList<Validation::ValidationItem> items;
    // Validation passes with just one item, a warning that names the kept device's description,
    // id, line and type.
    QVERIFY(Validation::ConfigurationValidator::validate(project.get(), items));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().itemType(), Validation::ValidationItem::Warning);
    QCOMPARE(items.first().errorType(), int(Validation::ValidationItem::UnknownDeviceKept));
    QVERIFY2(items.first().itemString().contains(QStringLiteral("\"CD player\" (id 28) on line 112")),
             qPrintable(items.first().itemString()));
    QVERIFY(items.first().itemString().contains(QStringLiteral("23009")));

    // Saved twice over: the device stands where it stood, as it was read.
    const QString first = m_dir.filePath(QStringLiteral("kept-1.vtprj"));
    const QString second = m_dir.filePath(QStringLiteral("kept-2.vtprj"));
    // The project is written, read back and written again: both files must be the same byte for
    // byte, and both the device order and each device's tokens must match the original's.
    QVERIFY(XmlSerializer::write(*project, first));
    const std::unique_ptr<Configuration> reread(XmlSerializer::read(first, &error));
    QVERIFY2(reread, qPrintable(error));
    QCOMPARE(reread->devicesCount(), knownDevices);
    QCOMPARE(reread->keptElements().size(), 1);
    QVERIFY(XmlSerializer::write(*reread, second));

    QFile firstFile(first);
    QFile secondFile(second);
    QVERIFY(firstFile.open(QIODevice::ReadOnly) && secondFile.open(QIODevice::ReadOnly));
    const QByteArray written = firstFile.readAll();
    QCOMPARE(secondFile.readAll(), written);
    // Ids first, so an order difference shows before a content difference.
    QCOMPARE(deviceIds(deviceElements(written)), deviceIds(deviceElements(original)));
    QCOMPARE(deviceElements(written), deviceElements(original));
}

void tst_XmlSerializer::keptDeviceFollowsItsNeighbours_data()
{
    QTest::addColumn<int>("removedId");
    QTest::addColumn<QStringList>("writtenIds");

    // Device 9, of unknown type, stands between 2 and 3 in the input. With 2 removed it follows 3,
    // with 3 removed it follows 2, and with gateway 1 removed no device is written, the kept one
    // included.
    QTest::newRow("nothing removed") << 0 << QStringList{"2", "9", "3"};
    QTest::newRow("device before it removed") << 2 << QStringList{"3", "9"};
    QTest::newRow("device after it removed") << 3 << QStringList{"2", "9"};
    QTest::newRow("its gateway removed") << 1 << QStringList{};
}

void tst_XmlSerializer::keptDeviceFollowsItsNeighbours()
{
    QFETCH(int, removedId);
    QFETCH(QStringList, writtenIds);

    QByteArray data = VALID_PROJECT;
    // The kept device carries a comment, an attribute on a nested element, text and a grandchild,
    // all of which must come back unchanged.
    data.replace(R"(    <device id="3")", R"(    <device id="9" type="99999" description="Future"><!-- note --><gadget b="2">text<part/></gadget></device>
    <device id="3")");
    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::readData(data, &error));
    QVERIFY2(project, qPrintable(error));
    // Only devices 2 and 3 are loaded; 9 is kept aside.
    QCOMPARE(project->devicesCount(), 2);
    if (removedId)
        QVERIFY(project->removeDevice(removedId));

    const QByteArray written = XmlSerializer::writeData(*project);
    const auto devices = deviceElements(written);
    QCOMPARE(deviceIds(devices), writtenIds);
    const int kept = writtenIds.indexOf(QStringLiteral("9"));
    // deviceElements(data).at(1) is device 9 as it stood, second, in the input.
    if (kept >= 0)
        QCOMPARE(devices.at(kept), deviceElements(data).at(1));

    // The kept id is never handed out to a new device.
    if (!project->webServers().isEmpty()) {
        // Skipped when the gateway was removed; otherwise asking for id 9 must yield another id.
        const int newId = project->addDevice(1, new ActuatorDeviceProperties(9, 2003, DeviceAddress(), QStringLiteral("New")));
        QVERIFY(newId != 9);
    }
}

void tst_XmlSerializer::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("data");

    // Each row must be refused both by read and by Configuration::isFileValid.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("just some words\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5);
    QTest::newRow("wrong root") << QByteArray("<settings id=\"6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234\"/>");
    QTest::newRow("truncated") << VALID_PROJECT.left(VALID_PROJECT.size() / 2);
    QTest::newRow("trailing element") << VALID_PROJECT + "<project/>";
    QTest::newRow("no id") << QByteArray("<project format=\"1\" version=\"1\"/>");
    QTest::newRow("newer format") << QByteArray(VALID_PROJECT).replace("format=\"1\"", "format=\"99\"");
    QTest::newRow("duplicate device ids")
        << withDevice(R"(<device id="2" type="2003" description="Twin"/>)");
    QTest::newRow("device id equals gateway id")
        << withDevice(R"(<device id="1" type="2003" description="Twin"/>)");
    QTest::newRow("missing device id") << withDevice(R"(<device type="2003"/>)");
    QTest::newRow("negative device id") << withDevice(R"(<device id="-4" type="2003"/>)");
    // Twenty digits, beyond the range of int.
    QTest::newRow("number too large")
        << withDevice(R"(<device id="9" type="2003"><address a="99999999999999999999"/></device>)");
    QTest::newRow("not a number")
        << withDevice(R"(<device id="9" type="2003"><address a="1" level="high"/></device>)");
    QTest::newRow("tariff not finite")
        << withDevice(R"(<device id="9" type="7051"><economic tariff="nan"/></device>)");
    QTest::newRow("huge description")
        << withDevice("<device id=\"9\" type=\"2003\" description=\"" + QByteArray(5000, 'x') + "\"/>");
    QTest::newRow("duplicate command ids")
        << withDevice(R"(<device id="9" type="4001"><command id="1"/><command id="1"/></device>)");
    // 300 group entries in one address.
    QByteArray manyGroups = "<device id=\"9\" type=\"2003\"><address a=\"1\">";
    for (int i = 0; i < 300; ++i)
        manyGroups += "<group>1</group>";
    QTest::newRow("too many groups") << withDevice(manyGroups + "</address></device>");
    // Entities nest four deep with 25 references per level, so each &d; stands for 25 × 25 × 25 =
    // 15,625 copies of a, and the description uses four of them.
    QTest::newRow("entity expansion") << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE project [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
<project format="1" id="6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234"><webserver id="1" description="&d;&d;&d;&d;"/></project>)");
}

void tst_XmlSerializer::brokenFiles()
{
    QFETCH(QByteArray, data);
    LogCapture log;
    const QString path = m_dir.filePath(QStringLiteral("broken.vtprj"));
    QVERIFY(writeFile(path, data));

    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::read(path, &error));
    QVERIFY(!project);
    QVERIFY(!error.isEmpty());
    // The message names the file's path.
    QVERIFY(error.contains(path));
    QString validError;
    QVERIFY(!Configuration::isFileValid(path, &validError));
    QVERIFY(!validError.isEmpty());
}

// Every file under fixtures/project is a damaged or hostile project (and
// any input the fuzzer once crashed on goes there too): each is read or
// refused with a message, none brings the reader down.
void tst_XmlSerializer::fuzzFixturesDoNotCrash()
{
    LogCapture log;
    const QDir dir(QStringLiteral(FIXTURES_DIR "/project"));
    const QFileInfoList fixtures = dir.entryInfoList(QDir::Files);
    // An empty folder would let the loop pass with no checks, so at least one fixture is required.
    QVERIFY(!fixtures.isEmpty());
    for (const QFileInfo& info : fixtures) {
        QFile file(info.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const std::unique_ptr<Configuration> project(XmlSerializer::readData(file.readAll(), &error));
        QVERIFY2(project || !error.isEmpty(), qPrintable(info.fileName()));
    }
}

void tst_XmlSerializer::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("readOnlyFolder");

    // A full disk fails the write even for a user who may write everywhere.
    QTest::newRow("full disk") << QStringLiteral("project.vtprj") << false;
    // One row simulates a full disk through the write hook; the other takes the folder's write
    // permission away.
    QTest::newRow("read-only folder") << QStringLiteral("project.vtprj") << true;
}

void tst_XmlSerializer::failedWriteKeepsOldFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, readOnlyFolder);
    LogCapture log;
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(writeFile(path, VALID_PROJECT));
    if (readOnlyFolder) {
        // The owner may list and enter the folder but not create files in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // If a file can still be made, as for a user who ignores permissions, the folder is
        // unlocked and the row skipped, since the write would not fail.
        if (QFile probe(dir.filePath(QStringLiteral("probe"))); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("This user may write into read-only folders");
        }
    }

    const auto project = ProjectFixture::everyFamily();
    QString error;
    // The budget is set for both rows, but only the full-disk row routes writes through
    // FullDisk::limitedWrite; the read-only row passes nullptr.
    FullDisk::setBudget(0);
    using Corvane::Devices::Serialization::AtomicFileWriter;
    const AtomicFileWriter::WriteCall previous =
        AtomicFileWriter::setWriteCall(readOnlyFolder ? nullptr : &FullDisk::limitedWrite);
    const bool written = XmlSerializer::write(*project, path, &error);
    // The hook and the permissions are restored before any check, so a failing QVERIFY leaves
    // neither the hook nor a folder whose files cannot be deleted.
    AtomicFileWriter::setWriteCall(previous);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // The failure must also be logged as an error, not only returned.
    QVERIFY(!log.errors().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file still holds VALID_PROJECT unchanged.
    QCOMPARE(file.readAll(), VALID_PROJECT);
}

void tst_XmlSerializer::readIdVersion()
{
    const QString path = m_dir.filePath(QStringLiteral("idversion.vtprj"));
    QVERIFY(writeFile(path, VALID_PROJECT));
    QUuid id;
    int version = 0;
    // Reads only the project element's id and version.
    QVERIFY(XmlSerializer::readIdVersion(path, id, version));
    QCOMPARE(id, QUuid(QStringLiteral("6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234")));
    QCOMPARE(version, 3);

    QVERIFY(writeFile(path, "<settings/>"));
    // A wrong root and a missing file both give false.
    QVERIFY(!XmlSerializer::readIdVersion(path, id, version));
    QVERIFY(!XmlSerializer::readIdVersion(m_dir.filePath(QStringLiteral("missing")), id, version));
}

void tst_XmlSerializer::demoProjectLoadsAndValidates()
{
    QString error;
    const std::unique_ptr<Configuration> project(XmlSerializer::read(ProjectFixture::demoProjectPath(), &error));
    QVERIFY2(project, qPrintable(error));

    QList<Validation::ValidationItem> items;
    const bool valid = Validation::ConfigurationValidator::validate(project.get(), items);
    // Items are printed before the checks, so a failing run shows what the validator found.
    for (const Validation::ValidationItem& item : items)
        qWarning("%s", qPrintable(item.itemString()));
    QVERIFY(valid);
    QVERIFY(items.isEmpty());

    QList<int> pageTypes;
    for (const ConfigPage& page : project->pages())
        pageTypes.append(page.pageType());
    QList<int> all;
    for (ConfigPage::PageType type : ConfigPage::allPageTypes())
        all.append(type);
    // The demo has one page of each type, in the order allPageTypes gives.
    QCOMPARE(pageTypes, all);
    QVERIFY(Validation::ConfigurationValidator::isValid(ProjectFixture::demoProjectPath(), &error));
}

QTEST_GUILESS_MAIN(tst_XmlSerializer)
#include "tst_xmlserializer.moc"
