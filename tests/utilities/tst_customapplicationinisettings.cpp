/*
 * Tests CustomApplicationIniSettings, which keeps the show-updates-on-startup flag and the last
 * update check date in an ini file at a caller-chosen path. A write must leave keys it did not set
 * untouched and must return false when the file cannot be written. The folder it creates is
 * checked with PrivateFolderCheck. The flag's default comes from the first app.ini under the
 * XDG_CONFIG_DIRS folders that sets it, else from the build default, and the user's own file
 * overrides both. A default read from a system-wide file is not copied into the user's file.
 */
#include "utilities/CustomApplicationIniSettings.h"

#include "PrivateFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Utilities::CommonIniSettings;
using Corvane::Utilities::CustomApplicationIniSettings;

namespace {

// Writes "show_updates_on_startup" into an ini file, or leaves the file out
// when value is empty.
void writeShowUpdates(const QString& path, const QString& value)
{
    // In the data table an empty value stands for not set, so no file is made and the lookup has
    // to go on to the next source.
    if (value.isEmpty())
        return;
    // The XDG folders do not exist yet inside the fresh temporary folder, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY, value);
}

} // namespace

class tst_CustomApplicationIniSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesOnlyWhatWasSet();
    void roundTrip();
    void unwritableFileReportsFailure();
    void folderIsMadePrivate();
    void systemWideDefault_data();
    void systemWideDefault();
    void systemWideDefaultIsNotWrittenBack();

private:
    QTemporaryDir m_dir;
};

void tst_CustomApplicationIniSettings::writesOnlyWhatWasSet()
{
    // The file already holds two keys the object never sets; after the write both must come back
    // unchanged.
    const QString path = m_dir.filePath("caller.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("last_update_check", "2026-01-02");
        ini.setValue("locale", "de_DE");
    }
    CustomApplicationIniSettings settings;
    settings.setIniSettingsPath(path);
    settings.setShowUpdatesOnStartup(false);
    QVERIFY(settings.writeSettings());

    const QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.value("show_updates_on_startup").toBool(), false);
    QCOMPARE(ini.value("last_update_check").toString(), QString("2026-01-02"));
    QCOMPARE(ini.value("locale").toString(), QString("de_DE"));
}

void tst_CustomApplicationIniSettings::roundTrip()
{
    CustomApplicationIniSettings settings;
    // Two folder levels that do not exist yet; writeSettings has to create them for the write to
    // succeed.
    settings.setIniSettingsPath(m_dir.filePath("sub/folder/app.ini"));
    // Before any read, the flag is the build default and the date is invalid.
    QCOMPARE(settings.showUpdatesOnStartup(), CommonIniSettings::SHOW_UPDATES_BUILD_DEFAULT);
    QVERIFY(!settings.lastUpdateCheck().isValid());
    settings.setLastUpdateCheck(QDate(2026, 12, 9));
    settings.setShowUpdatesOnStartup(false);
    QVERIFY(settings.writeSettings());

    CustomApplicationIniSettings reread;
    // A second object on the same path proves the values come from the file, not from memory.
    reread.setIniSettingsPath(settings.iniSettingsPath());
    reread.readSettings();
    QCOMPARE(reread.lastUpdateCheck(), QDate(2026, 12, 9));
    QVERIFY(!reread.showUpdatesOnStartup());
}

void tst_CustomApplicationIniSettings::folderIsMadePrivate()
{
    PrivateFolderCheck::run("corvane", [](const QString& folder) {
        CustomApplicationIniSettings settings;
        settings.setIniSettingsPath(folder + "/app.ini");
        settings.setShowUpdatesOnStartup(false);
        return settings.writeSettings() && QFileInfo::exists(folder + "/app.ini");
    });
}

void tst_CustomApplicationIniSettings::unwritableFileReportsFailure()
{
    CustomApplicationIniSettings settings;
    // No folder can be made under this path, so the write has to fail and say so.
    settings.setIniSettingsPath("/proc/corvane-test/app.ini");
    settings.setShowUpdatesOnStartup(true);
    QVERIFY(!settings.writeSettings());
}

void tst_CustomApplicationIniSettings::systemWideDefault_data()
{
    // The values of the key in the first and second folder of
    // XDG_CONFIG_DIRS and in the user's file; empty: not set.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("shown");

    // Expected whenever no file sets the key.
    const bool build = CommonIniSettings::SHOW_UPDATES_BUILD_DEFAULT;
    QTest::newRow("no file sets it") << "" << "" << "" << build;
    QTest::newRow("switched off system-wide") << "false" << "" << "" << false;
    QTest::newRow("switched on system-wide") << "true" << "" << "" << true;
    QTest::newRow("second folder") << "" << "false" << "" << false;
    // Both XDG folders set the key, and the one listed first wins.
    QTest::newRow("first folder before the second") << "true" << "false" << "" << true;
    // The user's own file overrides the system-wide value in either direction.
    QTest::newRow("user switches it on") << "false" << "" << "true" << true;
    QTest::newRow("user switches it off") << "true" << "" << "false" << false;
}

void tst_CustomApplicationIniSettings::systemWideDefault()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, user);
    QFETCH(bool, shown);

    const QTemporaryDir dir;
    const QString firstFolder = dir.filePath("xdg1");
    const QString secondFolder = dir.filePath("xdg2");
    // The two folders are joined with a colon, the XDG list separator, and the first one listed
    // has the higher priority.
    qputenv("XDG_CONFIG_DIRS", (firstFolder + u':' + secondFolder).toLocal8Bit());
    writeShowUpdates(firstFolder + "/corvane/app.ini", first);
    writeShowUpdates(secondFolder + "/corvane/app.ini", second);
    // The user's file sits at the same path the object is given below.
    writeShowUpdates(dir.filePath("user/app.ini"), user);

    CustomApplicationIniSettings settings;
    settings.setIniSettingsPath(dir.filePath("user/app.ini"));
    settings.readSettings();
    QCOMPARE(settings.showUpdatesOnStartup(), shown);
}

void tst_CustomApplicationIniSettings::systemWideDefaultIsNotWrittenBack()
{
    const QTemporaryDir dir;
    // Only the system-wide file sets the flag, to false.
    qputenv("XDG_CONFIG_DIRS", dir.filePath("xdg").toLocal8Bit());
    writeShowUpdates(dir.filePath("xdg/corvane/app.ini"), QStringLiteral("false"));

    CustomApplicationIniSettings settings;
    settings.setIniSettingsPath(dir.filePath("user/app.ini"));
    settings.readSettings();
    settings.setLastUpdateCheck(QDate(2026, 12, 11));
    QVERIFY(settings.writeSettings());

    // A later change of the system-wide file still reaches this user.
    const QSettings ini(settings.iniSettingsPath(), QSettings::IniFormat);
    // The flag taken from the system-wide file must stay out of the user's file, while the date
    // the caller set is written as year-month-day text.
    QVERIFY(!ini.contains(CommonIniSettings::SHOW_UPDATES_ON_STARTUP_KEY));
    QCOMPARE(ini.value(CommonIniSettings::LAST_UPDATE_CHECK_KEY).toString(), QStringLiteral("2026-12-11"));
}

QTEST_GUILESS_MAIN(tst_CustomApplicationIniSettings)
#include "tst_customapplicationinisettings.moc"
