/*
 * Tests UpdaterIniSettings against a real ini file in a temporary folder. initTestCase points the
 * configuration-folder variable at that folder, and init deletes the ini file before each test.
 * Each test then reads, sets and writes settings and checks the file through QSettings. The tests
 * cover four cases: an untouched object writes no file, a read value survives a write next to keys
 * the class does not own, a set value reads back in a new object, and the folder made on the first
 * write is checked with PrivateFolderCheck.
 */
#include "UpdaterIniSettings.h"

#include "utilities/PathProvider.h"

#include "PrivateFolderCheck.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Updater::UpdaterIniSettings;
using Corvane::Utilities::PathProvider;

class tst_UpdaterIniSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void freshObjectWritesNothing();
    void readValueIsWrittenBack();
    void setValueIsWritten();
    void configurationFolderIsMadePrivate();

private:
    QTemporaryDir m_dir;
};

void tst_UpdaterIniSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // PathProvider::iniFilePath() follows this variable, as the last test confirms, so every ini
    // file of these tests lands in the temporary folder.
    qputenv("CORVANE_CONFIG_DIR", m_dir.path().toLocal8Bit());
    QCoreApplication::setApplicationName("UpdaterIniTest");
}

void tst_UpdaterIniSettings::init()
{
    // This gives each test an empty start; QFile::remove just returns false when the file is
    // absent.
    QFile::remove(PathProvider::iniFilePath());
}

void tst_UpdaterIniSettings::freshObjectWritesNothing()
{
    UpdaterIniSettings settings;
    settings.readSettings();
    QVERIFY(!settings.lastOpenedDirPath());
    settings.writeSettings();
    // With nothing read or set, the write must not create the file at all.
    QVERIFY(!QFile::exists(PathProvider::iniFilePath()));
}

void tst_UpdaterIniSettings::readValueIsWrittenBack()
{
    {
        QSettings ini(PathProvider::iniFilePath(), QSettings::IniFormat);
        ini.setValue("last_opened_path", "/home/user/kits");
        // This key is not handled by the class; checking it after the write shows that
        // writeSettings keeps what it does not own.
        ini.setValue("other", 7);
    }
    UpdaterIniSettings settings;
    settings.readSettings();
    QCOMPARE(settings.lastOpenedDirPath(), std::optional<QString>("/home/user/kits"));
    settings.writeSettings();
    const QSettings ini(PathProvider::iniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value("last_opened_path").toString(), QString("/home/user/kits"));
    QCOMPARE(ini.value("other").toInt(), 7);
}

void tst_UpdaterIniSettings::setValueIsWritten()
{
    UpdaterIniSettings settings;
    settings.setLastOpenedDirPath("/tmp/kits");
    settings.writeSettings();
    UpdaterIniSettings reread;
    reread.readSettings();
    QCOMPARE(reread.lastOpenedDirPath(), std::optional<QString>("/tmp/kits"));
}

// The user's configuration folder, when writing the ini file makes it.
void tst_UpdaterIniSettings::configurationFolderIsMadePrivate()
{
    PrivateFolderCheck::run("corvane", [](const QString& folder) {
        qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(folder));
        UpdaterIniSettings settings;
        settings.setLastOpenedDirPath("/tmp/kits");
        settings.writeSettings();
        return PathProvider::iniFilePath().startsWith(folder + u'/') && QFileInfo::exists(PathProvider::iniFilePath());
    });
    // Points the variable back at the test folder, because the check moved it to its own folder.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
}

QTEST_GUILESS_MAIN(tst_UpdaterIniSettings)
#include "tst_updaterinisettings.moc"
