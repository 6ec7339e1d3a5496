#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Checks, in the build's compile commands, that everything the installation
// ships is compiled hardened as the programs' main.cpp are: stack protection,
// and fortified C library calls where the build optimises. Shipped is what
// the program and platform folders build (the programs, their static cores,
// the private libraries, the activation helper, and the sources that moc
// and rcc generate for them); tests, tools and fuzzers are not.
class tst_Hardening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shippedTargetsAreAllChecked();
    void shippedSourcesAreHardened_data();
    void shippedSourcesAreHardened();

private:
    // Target name -> the compile commands of its shipped sources.
    QMap<QString, QStringList> m_commands;
};

namespace {

const QStringList SHIPPED_FOLDERS{"platform", "Gadgets", "sentrel", "configurator", "updater"};

// Some of every kind: programs, static cores, private libraries, the helper.
const QStringList KNOWN_SHIPPED_TARGETS{"sentrel", "corvane-configurator", "corvane-updater",
                                        "corvane-activate-project", "SentrelCore", "SentrelSimulation",
                                        "ConfiguratorCore", "UpdaterCore", "Gadgets", "Devices", "Utilities", "Log",
                                        "Charts", "PravikDriver", "Ssdp", "UpdateChecker", "AtomicWrite"};

QString commandOf(const QJsonObject& entry)
{
    if (entry.contains("command"))
        return entry.value("command").toString();
    QStringList arguments;
    for (const QJsonValue& argument : entry.value("arguments").toArray())
        arguments << argument.toString();
    return arguments.join(u' ');
}

// The folder of the source tree an entry's file belongs to, also for the
// sources generated into the build tree; empty when neither.
QString topFolderOf(const QString& file)
{
    for (const QString& root : {QStringLiteral(BUILD_DIR) + u'/', QStringLiteral(SOURCE_DIR) + u'/'}) {
        if (file.startsWith(root))
            return file.mid(root.size()).section(u'/', 0, 0);
    }
    return {};
}

// The target an entry's object file belongs to: ".../CMakeFiles/<target>.dir/...".
QString targetOf(const QString& command)
{
    static const QRegularExpression object(QStringLiteral("CMakeFiles/([^/ ]+)\\.dir/"));
    return object.match(command).captured(1);
}

} // namespace

void tst_Hardening::initTestCase()
{
    QFile file(QStringLiteral(BUILD_DIR "/compile_commands.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    QVERIFY(!entries.isEmpty());
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value("file").toString();
        if (!SHIPPED_FOLDERS.contains(topFolderOf(path)) || path.contains(QStringLiteral("/fuzz/")))
            continue;
        const QString command = commandOf(entry);
        const QString target = targetOf(command);
        QVERIFY2(!target.isEmpty(), qPrintable(command));
        m_commands[target] << command;
    }
}

void tst_Hardening::shippedTargetsAreAllChecked()
{
    const QStringList checked = m_commands.keys();
    for (const QString& target : KNOWN_SHIPPED_TARGETS)
        QVERIFY2(checked.contains(target), qPrintable(target));
}

void tst_Hardening::shippedSourcesAreHardened_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("stack protection") << QStringLiteral("-fstack-protector(-strong|-all)?( |$)");
    if (CORVANE_OPTIMISED)
        QTest::newRow("fortified calls") << QStringLiteral("-D_FORTIFY_SOURCE=[1-3]( |$)");
}

void tst_Hardening::shippedSourcesAreHardened()
{
    QFETCH(QString, flag);
    const QRegularExpression hardened(flag);
    QStringList missing;
    for (auto target = m_commands.cbegin(); target != m_commands.cend(); ++target) {
        for (const QString& command : target.value()) {
            if (!hardened.match(command).hasMatch()) {
                missing << target.key();
                break;
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without ") + flag + ": " + missing.join(", ")));
}

QTEST_GUILESS_MAIN(tst_Hardening)
#include "tst_hardening.moc"
