/*
 * Checks the program's start-at-login support and a few Application hooks. It covers the desktop
 * entry text and the quoting of its Exec program, and enabling and disabling the autostart entry.
 * It also covers reporting failure for an unwritable folder or a full disk, the private folders
 * the entry creates, file-open events and the shutting-down flag. main points XDG_CONFIG_HOME at a
 * temporary folder before constructing the Application, so every entry path the tests touch lies
 * there. init deletes the entry before each test, so each one starts disabled.
 */
#include "common/Application.h"

#include "FullDisk.h"
#include "PrivateFolderCheck.h"
#include "devices/serialization/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using Corvane::Devices::Serialization::AtomicFileWriter;
using Corvane::Sentrel::Application;

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void desktopEntryText();
    void quotedExecProgram_data();
    void quotedExecProgram();
    void enablingTwiceKeepsTheFirstEntry();
    void disablingWithoutEntryDoesNothing();
    void unwritableFolderIsReported();
    void autostartFolderIsMadePrivate();
    void fullDiskLeavesNoEntry();
    void realFullDiskLeavesNoEntry();
    void fileOpenEventIsSignalled();
    void sessionEndMarksShuttingDown();

private:
    // Every check reads the path from Application, so it follows XDG_CONFIG_HOME whenever a test
    // changes it.
    QString entry() const { return Application::autostartFilePath(); }
};

void tst_Application::init()
{
    // QTest calls init before each test function, so every test begins with no entry; when there
    // is none, the remove simply fails.
    QFile::remove(entry());
}

void tst_Application::desktopEntryText()
{
    const QString program = QDir::cleanPath(QCoreApplication::applicationFilePath());
    // The Exec line is rebuilt from quotedExecProgram, so this test checks the layout of the entry
    // while the quoting rules are checked by the quotedExecProgram rows.
    const QByteArray expected = "[Desktop Entry]\n"
                                "Encoding=UTF-8\n"
                                "Name=TalveraVantrel\n"
                                "Comment=Configuration and control of Corvane devices\n"
                                "Exec="
                                + Application::quotedExecProgram(program).toUtf8()
                                + " %f\n"
                                  "Icon=TalveraVantrel\n"
                                  "MimeType=text/x-vtprj\n"
                                  "Terminal=false\n"
                                  "Type=Application\n";
    QCOMPARE(Application::createDesktopEntryData(), expected);
    // The entry starts this very program, by its absolute path.
    QVERIFY(QDir::isAbsolutePath(program));
    // The file name comes from the application name set in main, under the autostart folder of the
    // configuration home.
    QCOMPARE(Application::autostartFilePath(),
             qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/TalveraVantrel.desktop"));
}

void tst_Application::quotedExecProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    // A path with no special characters is used as it stands, without quotes.
    QTest::newRow("plain") << "/usr/bin/sentrel" << "/usr/bin/sentrel";
    // A blank forces the path into double quotes.
    QTest::newRow("blank") << "/opt/my apps/sentrel" << "\"/opt/my apps/sentrel\"";
    // A $ or double quote gets an escaping backslash, and that backslash is doubled again in the
    // entry text, so each ends up after two backslashes.
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/sentrel" << "\"/opt/a\\\\$b\\\\\"c/sentrel\"";
    // A backslash in the path becomes four: one level of escaping for the quoted argument and one
    // for the entry's string value.
    QTest::newRow("backslash") << "/opt/a\\b/sentrel" << "\"/opt/a\\\\\\\\b/sentrel\"";
}

void tst_Application::quotedExecProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Application::quotedExecProgram(program), exec);
}

void tst_Application::enablingTwiceKeepsTheFirstEntry()
{
    QVERIFY(!Application::runAtStartup());
    QVERIFY(Application::setRunAtStartup(true));
    QVERIFY(Application::runAtStartup());
    QFile file(entry());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Application::createDesktopEntryData());
    file.close();

    // A second enabling leaves the user's own edits alone.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nName=Edited\n");
    file.close();
    // Enabling again must still report success even though the existing file is kept.
    QVERIFY(Application::setRunAtStartup(true));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Desktop Entry]\nName=Edited\n"));
    file.close();

    // Disabling removes the entry and leaves runAtStartup false.
    QVERIFY(Application::setRunAtStartup(false));
    QVERIFY(!Application::runAtStartup());
}

void tst_Application::disablingWithoutEntryDoesNothing()
{
    // Disabling with nothing to remove still counts as success.
    QVERIFY(Application::setRunAtStartup(false));
    QVERIFY(!Application::runAtStartup());
    QVERIFY(!QFileInfo::exists(entry()));
}

void tst_Application::unwritableFolderIsReported()
{
    // The autostart folder is a file: the entry cannot be written.
    const QString folder = QFileInfo(entry()).absolutePath();
    // Removing the real folder first lets a plain file take its path.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The failure must come back as false and leave the program disabled.
    QVERIFY(!Application::setRunAtStartup(true));
    QVERIFY(!Application::runAtStartup());
    // Deleting the blocking file lets later tests create the folder again.
    QFile::remove(folder);
}

// The autostart folder, and the configuration folder above it, when the
// entry makes them.
void tst_Application::autostartFolderIsMadePrivate()
{
    // The original configuration home is saved so it can be put back after the check changes it.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    PrivateFolderCheck::run("autostart", [this](const QString& folder) {
        // Pointing the configuration home at the parent makes folder the autostart folder, so the
        // entry must land inside it; the check passes only if the path lies there, enabling
        // succeeds and the file exists.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QFileInfo(folder).path()));
        return entry().startsWith(folder + u'/') && Application::setRunAtStartup(true) && QFileInfo::exists(entry());
    });
    qputenv("XDG_CONFIG_HOME", configHome);
}

void tst_Application::fullDiskLeavesNoEntry()
{
    // An entry cut short would count as enabled and never be written again.
    FullDisk::setBudget(20);
    // Writes go through FullDisk::limitedWrite. The previous write call is put back before any
    // check, so a failing QVERIFY cannot leave the limited writer installed for later tests.
    const AtomicFileWriter::WriteCall previous = AtomicFileWriter::setWriteCall(&FullDisk::limitedWrite);
    const bool enabled = Application::setRunAtStartup(true);
    AtomicFileWriter::setWriteCall(previous);
    QVERIFY(!enabled);
    QVERIFY(!Application::runAtStartup());
    // A normal enabling afterwards succeeds and writes the whole entry, showing the failed attempt
    // left nothing that counted as enabled.
    QVERIFY(Application::setRunAtStartup(true));
    QCOMPARE(QFileInfo(entry()).size(), Application::createDesktopEntryData().size());
}

void tst_Application::realFullDiskLeavesNoEntry()
{
    const QString folder = FullDisk::smallFileSystemFolder(64 * 1024);
    if (folder.isEmpty())
        return; // ran in a child, or skipped
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    // The autostart folder is made before the disk is filled, so only the entry write itself can
    // fail.
    QVERIFY(QDir().mkpath(QFileInfo(entry()).absolutePath()));
    QVERIFY(FullDisk::fill(folder));
    QVERIFY(!Application::setRunAtStartup(true));
    QVERIFY(!Application::runAtStartup());
}

void tst_Application::fileOpenEventIsSignalled()
{
    // main builds an Application, so the instance is one.
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    QSignalSpy spy(application, &Application::fileNameArgument);
    QFileOpenEvent event(QStringLiteral("/home/user/house.vtprj"));
    // sendEvent returning true means the Application handled the file-open event.
    QVERIFY(QCoreApplication::sendEvent(application, &event));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/home/user/house.vtprj"));
    // The path is also kept after the signal, readable through lastFileOpenPath.
    QCOMPARE(application->lastFileOpenPath(), QStringLiteral("/home/user/house.vtprj"));
}

void tst_Application::sessionEndMarksShuttingDown()
{
    // This slot is declared last and QTest runs slots in declaration order, so the flag it sets
    // cannot reach any other test.
    QVERIFY(!Application::s_isShuttingDown);
    Application::setShuttingDown();
    QVERIFY(Application::s_isShuttingDown);
    // A second call keeps the flag set.
    Application::setShuttingDown();
    QVERIFY(Application::s_isShuttingDown);
}

int main(int argc, char** argv)
{
    QTemporaryDir config;
    // Set before the Application is built, so the autostart path falls inside the temporary
    // folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // A fresh UUID makes the third argument differ on every run.
    Application application(argc, argv, QStringLiteral("CorvaneTest.") + QUuid::createUuid().toString(QUuid::Id128));
    // The entry's file name and its Name field both use this name, as desktopEntryText expects.
    application.setApplicationName(QStringLiteral("TalveraVantrel"));
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
