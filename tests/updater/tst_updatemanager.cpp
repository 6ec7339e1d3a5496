/*
 * Qt Test cases drive UpdateManager through its whole check, offer, download and save path against
 * a local HttpTestServer, and also test its static helpers directly. initTestCase points the
 * program's config and data folders at temporary directories, writes an installed version of
 * 2.0.93 and aims the update link at the server. Each test then sets the responses for the check
 * file and kit paths and runs a manager subclass until its handleQuit override counts a quit.
 * ScriptedManager answers the dialogs from a list and records every box together with the state of
 * the progress window. FolderChosenManager keeps the real message boxes, and BoxReader answers
 * those by pressing Return.
 */
#include "InfoSwSettings.h"
#include "QuestionDialog.h"
#include "UpdateManager.h"

#include "FullDisk.h"
#include "HttpTestServer.h"
#include "Unprivileged.h"
#include "UpdaterLanguage.h"

#include "utilities/CustomApplicationIniSettings.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QProgressDialog>
#include <QStyle>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>

using namespace Corvane::Updater;
using namespace Corvane::UpdateChecker;
using Corvane::Utilities::InitSettings;
using Corvane::Utilities::PathProvider;

namespace {

// The server path the manager is expected to request: the update link ends in /updates, then comes
// the software's friendly name from initTestCase, then check.xml.
const QString CheckPath = QStringLiteral("/updates/Vantrel/check.xml");
const QString KitName = QStringLiteral("vantrel_2.1.0_amd64.deb");
// The kit's server path is the check file's folder plus the kit name given as the link in
// checkXml.
const QString KitPath = QStringLiteral("/updates/Vantrel/") + KitName;

// Builds a 300000-byte kit whose bytes run through the values 0 to 250 and then start again, so
// the content is not all one byte. A save that drops or reorders bytes then fails the
// byte-for-byte comparisons.
QByteArray kitBytes()
{
    // The bytes are rebuilt on every call; tests compare the saved file with a fresh call rather
    // than with a kept copy.
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

// size: that of kitBytes() unless given.
QByteArray checkXml(const QByteArray& version, const QByteArray& digestOf, const QString& kitName = KitName,
                    qint64 size = -1)
{
    // The version and the SHA-256 of digestOf are what the manager checks against. Passing bytes
    // other than those served makes the digests differ on purpose. Architecture and package type
    // come from InfoSwSettings, so the entry carries the values the running program reports. The
    // kit name is HTML-escaped because it sits inside an XML attribute.
    return "<UPDATES><KIT version=\"" + version + "\" stage=\"4\" os=\"3\" architecture=\""
        + QByteArray::number(InfoSwSettings::architecture()) + "\" package=\""
        + QByteArray::number(InfoSwSettings::installationPackageType()) + "\" link=\""
        + kitName.toHtmlEscaped().toUtf8() + "\" size=\"" + QByteArray::number(size < 0 ? kitBytes().size() : size)
        + "\" sha256=\""
        + QCryptographicHash::hash(digestOf, QCryptographicHash::Sha256).toHex() + "\"/></UPDATES>";
}

// One message box as the manager asked for it, recorded at the moment of asking.
struct Box
{
    QMessageBox::Icon icon;
    QString text;
    // True when the manager passed a place for the check box's state. The tests expect this only
    // for the offer made in automatic mode.
    bool offersCheckBox;
    // Label of the manager's current progress dialog when the box was asked, or empty if there was
    // none. It shows which step the box followed.
    QString progressLabel;
    // Whether the progress window was still on screen beside the box.
    bool progressShown;
};

// The manager with scripted answers in place of the dialogs.
class ScriptedManager : public UpdateManager
{
public:
    // Answers to Question boxes, taken from the front in order. When the list runs out the box
    // answers No, so an unscripted question declines.
    QList<QMessageBox::StandardButton> answers;
    // Written into the check box's state for every box that offers one.
    bool tickCheckBox = false;
    // Returned as the chosen download folder. An empty string acts as a cancelled folder dialog.
    QString folder;
    QList<Box> boxes;
    // The number of times handleQuit ran. Tests wait until it is above zero and then check that it
    // stays at 1.
    int quits = 0;
    // True if any top-level widget was visible at any quit. Automatic mode is expected to end with
    // no window at all.
    bool windowShownAtQuit = false;

protected:
    // Stands in for the dialog. It snapshots the progress window first, because the tests check
    // that the window is already hidden when a box appears. Non-question boxes return Ok without
    // consuming an answer.
    QMessageBox::StandardButton askUser(QMessageBox::Icon icon, const QString& text, bool* checked) override
    {
        const QProgressDialog* progress = currentProgressDialog();
        boxes.append({icon, text, checked != nullptr, progress ? progress->labelText() : QString(),
                      progress && progress->isVisible()});
        if (checked)
            *checked = tickCheckBox;
        if (icon != QMessageBox::Question)
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }

    QString chooseDirectory(const QString&) override { return folder; }

    // Records the quit instead of ending the application, so one test process can run many
    // managers.
    void handleQuit() override
    {
        ++quits;
        // The visibility of all top-level widgets, progress dialogs included, is checked at the
        // moment of quitting.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            windowShownAtQuit |= widget->isVisible();
    }
};

// The manager with the real message boxes; only the folder is chosen for it.
class FolderChosenManager : public UpdateManager
{
public:
    // Returned as the chosen folder; the real message boxes still appear and need BoxReader to
    // answer them.
    QString folder;
    int quits = 0;

protected:
    QString chooseDirectory(const QString&) override { return folder; }
    void handleQuit() override { ++quits; }
};

// Answers the real boxes as the user does, with Return: the offer with its
// default, Yes; every other box is read (its text kept, and its picture
// where pictureFolder is set) and closed.
class BoxReader : public QObject
{
public:
    // The poll starts at once, so the reader must exist before check() raises a box. A poll every
    // 10 ms answers a box soon after it becomes active.
    explicit BoxReader(QString pictureFolder, QString pictureName)
        : m_pictureFolder(std::move(pictureFolder))
        , m_pictureName(std::move(pictureName))
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxReader::answer);
        m_poll.start(10);
    }

    // Texts of the one-button boxes in the order they were answered.
    QStringList texts;

private:
    // Acts only when the active modal widget is a visible QMessageBox that is also the active
    // window. A box still being shown is skipped until a later tick finds it ready.
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        // A box with a single button is a report rather than the offer, so only its text is kept
        // and pictured.
        if (box->buttons().size() == 1) {
            texts << box->text();
            if (!m_pictureFolder.isEmpty())
                box->grab().save(QDir(m_pictureFolder).filePath(m_pictureName + QStringLiteral(".png")));
        }
        // Return presses the default button: Yes on the offer, which leads on to the download, and
        // the only button on a report.
        QTest::keyClick(box, Qt::Key_Return);
    }

    QString m_pictureFolder;
    QString m_pictureName;
    QTimer m_poll;
};

// The causes of a failed save or download that downloadFailureIsToldByItsCause provokes, one per
// branch of its setup switch.
enum class Refusal { NoRoom, FolderNotWritable, ReadOnlyFileSystem, WrongDigest };

} // namespace

// Registers Refusal with the meta-type system, which QTest::addColumn and QFETCH need for a custom
// type.
Q_DECLARE_METATYPE(Refusal)

class tst_UpdateManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void automaticModeEndsSilently_data();
    void automaticModeEndsSilently();
    void interactiveCheckResults_data();
    void interactiveCheckResults();
    void declinedOfferEnds_data();
    void declinedOfferEnds();
    void automaticOfferWritesCallerIni_data();
    void automaticOfferWritesCallerIni();
    void downloadIsOfferedAndSaved_data();
    void downloadIsOfferedAndSaved();
    void existingFileIsNotReplacedWithoutConsent();
    void existingFileIsReplacedWithConsent();
    void corruptKitIsReportedAsFailure();
    void downloadFailureIsToldByItsCause_data();
    void downloadFailureIsToldByItsCause();
    void cancelDuringDownloadEndsOnce();
    void progressKeepsBusyIndicatorWithoutTotal();
    void destroyedWhileCheckRuns();
    void progressTitleShownWhole();

    void toIntegerProgress_data();
    void toIntegerProgress();
    void resultMessage_data();
    void resultMessage();
    void url_data();
    void url();
    void targetFilePath_data();
    void targetFilePath();
    void showMessageBox_data();
    void showMessageBox();

private:
    // Sets a 3 s transfer timeout, starts the check and waits up to 10 s for the first quit. It
    // returns false on timeout so the caller's QVERIFY fails.
    bool runUntilQuit(ScriptedManager& manager, bool automatic, const QString& iniPath = QString());
    // Serves a check file announcing the given version with the digest of digestOf, along with the
    // real kit bytes.
    void serveKit(const QByteArray& version, const QByteArray& digestOf);

    // Holds the program's config folder for the whole run; initTestCase writes the info file and
    // ini there.
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    // Made anew by init and deleted by cleanup, so each test starts with an empty download folder.
    // The file-list comparisons rely on this.
    QTemporaryDir* m_downloads = nullptr;
    // One server for all tests. Responses set by one test stay until another sets the same path
    // again.
    HttpTestServer m_server;
};

void tst_UpdateManager::initTestCase()
{
    // Without a proxy, requests go straight to the local server even when the environment names
    // one.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(m_config.isValid() && m_data.isValid());
    // Set before the first PathProvider call, so every path below resolves inside the temporary
    // folders.
    qputenv("CORVANE_CONFIG_DIR", m_config.path().toLocal8Bit());
    qputenv("CORVANE_DATA_DIR", m_data.path().toLocal8Bit());
    QCoreApplication::setApplicationName("TalveraVantrelUpdater");

    QFile infoSw(PathProvider::configInfoSwFullName());
    QVERIFY(infoSw.open(QIODevice::WriteOnly));
    // The friendly name Vantrel becomes the check file's folder on the server. Version 2.0.93 is
    // the installed one: tests announce 2.0.93 as up to date, 2.0.9 as older and 2.1.0 as newer.
    infoSw.write("<INFOSW><SW_INIT><SOFTWARE_FRIENDLY_NAME>Vantrel</SOFTWARE_FRIENDLY_NAME><BRAND>Talvera</BRAND>"
                 "<BRANDCODE>TL</BRANDCODE><SPLASH_MESSAGE>Hello</SPLASH_MESSAGE><STAGE>4</STAGE>"
                 "<VERSION><V>2</V><R>0</R><B>93</B></VERSION></SW_INIT></INFOSW>");
    infoSw.close();
    // Confirms the info file was read, with V, R and B joined as 2.0.93, before any test relies on
    // the version.
    QCOMPARE(InfoSwSettings::instance()->fullVersionString(), QString("2.0.93"));

    QVERIFY(m_server.listen());
    QSettings ini(PathProvider::iniFilePath(), QSettings::IniFormat);
    // The update link is the server's /updates, so checks request /updates/Vantrel/check.xml.
    ini.setValue(InitSettings::SOFTWARE_UPDATE_LINK_KEY, m_server.url("/updates").toString());
    ini.sync();
    // Reloads the settings so the link written just above takes effect.
    InitSettings::readSettings();
}

void tst_UpdateManager::init()
{
    m_downloads = new QTemporaryDir;
    QVERIFY(m_downloads->isValid());
}

void tst_UpdateManager::cleanup()
{
    delete m_downloads;
    // Boxes and progress windows left by a test are deleted here. The posted deferred deletes run
    // at once, so none of them is still top-level when the next test checks activeModalWidget or
    // windowShownAtQuit.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool tst_UpdateManager::runUntilQuit(ScriptedManager& manager, bool automatic, const QString& iniPath)
{
    manager.setTransferTimeout(3000);
    manager.check(automatic, iniPath);
    return QTest::qWaitFor([&manager] { return manager.quits > 0; }, 10000);
}

void tst_UpdateManager::serveKit(const QByteArray& version, const QByteArray& digestOf)
{
    m_server.setResponse(CheckPath, 200, checkXml(version, digestOf));
    m_server.setResponse(KitPath, 200, kitBytes());
}

void tst_UpdateManager::automaticModeEndsSilently_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // Each row ends without an offer: the same version, a lower one (2.0.9 below 2.0.93), a
    // missing check file and a server error.
    QTest::newRow("up to date") << 200 << checkXml("2.0.93", kitBytes());
    QTest::newRow("older kit") << 200 << checkXml("2.0.9", kitBytes());
    QTest::newRow("no kits") << 404 << QByteArray();
    QTest::newRow("server error") << 500 << QByteArray();
}

void tst_UpdateManager::automaticModeEndsSilently()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    m_server.setResponse(CheckPath, status, body);
    ScriptedManager manager;
    manager.setTransferTimeout(3000);
    // A caller ini path is given because automatic mode is the one started from another program.
    manager.check(true, m_config.filePath("caller.ini"));
    // Checked right after check(): automatic mode puts up no progress window.
    QVERIFY(!manager.currentProgressDialog());
    QTRY_COMPARE(manager.quits, 1);
    // A later second quit would show up here, so this wait checks that the manager ends exactly
    // once.
    QTest::qWait(50);
    QCOMPARE(manager.quits, 1);
    QCOMPARE(manager.boxes.size(), 0);
    QVERIFY(!manager.windowShownAtQuit);
    // No worker is left running after the silent end.
    QVERIFY(!manager.hasActionInProgress());
}

void tst_UpdateManager::interactiveCheckResults_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    // The three outcomes map to three icons: up to date is Information, a missing kit (404) is
    // Warning and a failed contact (500) is Critical.
    QTest::newRow("up to date") << 200 << checkXml("2.0.93", kitBytes()) << int(QMessageBox::Information)
                                << "The software Vantrel is up to date. No updates available.";
    QTest::newRow("no kits") << 404 << QByteArray() << int(QMessageBox::Warning)
                             << "There are no installation kits of the Vantrel software on the remote server for "
                                "automatic update.";
    QTest::newRow("server error") << 500 << QByteArray() << int(QMessageBox::Critical)
                                  << "Unable to contact the remote server for automatic update.";
}

void tst_UpdateManager::interactiveCheckResults()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, icon);
    QFETCH(QString, text);

    m_server.setResponse(CheckPath, status, body);
    ScriptedManager manager;
    QVERIFY(runUntilQuit(manager, false));
    QCOMPARE(manager.boxes.size(), 1);
    QCOMPARE(int(manager.boxes.at(0).icon), icon);
    QCOMPARE(manager.boxes.at(0).text, text);
    // The box came after the check's progress window, which is already hidden when the box is
    // asked.
    QCOMPARE(manager.boxes.at(0).progressLabel, QString("Check for update..."));
    QVERIFY(!manager.boxes.at(0).progressShown);
}

void tst_UpdateManager::declinedOfferEnds_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("folder");

    // Three ways to decline: No, closing the box, which gives NoButton, and Yes followed by a
    // folder dialog that returns empty.
    QTest::newRow("answered no") << int(QMessageBox::No) << "";
    QTest::newRow("box closed") << int(QMessageBox::NoButton) << "";
    QTest::newRow("folder dialog cancelled") << int(QMessageBox::Yes) << "";
}

void tst_UpdateManager::declinedOfferEnds()
{
    QFETCH(int, answer);
    QFETCH(QString, folder);

    serveKit("2.1.0", kitBytes());
    const int requestsBefore = m_server.requestedPaths().size();
    ScriptedManager manager;
    manager.answers = {QMessageBox::StandardButton(answer)};
    manager.folder = folder;
    QVERIFY(runUntilQuit(manager, false));
    QCOMPARE(manager.boxes.size(), 1);
    QCOMPARE(manager.boxes.at(0).icon, QMessageBox::Question);
    QCOMPARE(manager.boxes.at(0).text,
             QString("A new update of the software is available for download. Do you want to download it?"));
    // Interactive mode makes the offer without the "don't show again" check box.
    QVERIFY(!manager.boxes.at(0).offersCheckBox);
    // Only the check file was requested after the test began, so declining never fetches the kit.
    QCOMPARE(m_server.requestedPaths().mid(requestsBefore), QStringList{CheckPath});
}

// The caller's file after an offer: where the box's answer equals what
// applies without the user's key (the system-wide file, else the build's
// default), the key is not written, and an old one is removed; an untouched
// box keeps what applied. Empty texts: no file or no key.
void tst_UpdateManager::automaticOfferWritesCallerIni_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("showUpdates");

    // The default that applies when neither file has the key. It decides whether ticking must
    // write "false": it must if the default is true, and need not if false already applies.
    const bool build = Corvane::Utilities::CommonIniSettings::SHOW_UPDATES_BUILD_DEFAULT;
    const QString buildOffTicked = build ? "false" : "";
    // Ticking the box means no updates at startup, so every ticked row expects showUpdates false.
    // For example, "system on, ticked" must write false to override the system's true, while
    // "system off, ticked" writes nothing because false already applies.
    QTest::newRow("system off, untouched") << "false" << "" << false << "" << false;
    QTest::newRow("system off, ticked") << "false" << "" << true << "" << false;
    QTest::newRow("system on, untouched") << "true" << "" << false << "" << true;
    QTest::newRow("system on, ticked") << "true" << "" << true << "false" << false;
    QTest::newRow("no system file, untouched") << "" << "" << false << "" << build;
    QTest::newRow("no system file, ticked") << "" << "" << true << buildOffTicked << false;
    QTest::newRow("user on, system off, ticked") << "false" << "true" << true << "" << false;
    // An untouched box keeps the user's true because it differs from the system's false. When the
    // system also says true, as in the next row, the equal user key is removed.
    QTest::newRow("user on, system off, untouched") << "false" << "true" << false << "true" << true;
    QTest::newRow("user on, system on, untouched") << "true" << "true" << false << "" << true;
    QTest::newRow("user on, system on, ticked") << "true" << "true" << true << "false" << false;
    QTest::newRow("user off, system on, ticked") << "true" << "false" << true << "false" << false;
    QTest::newRow("user off, system off, ticked") << "false" << "false" << true << "" << false;
}

void tst_UpdateManager::automaticOfferWritesCallerIni()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(bool, ticked);
    QFETCH(QString, written);
    QFETCH(bool, showUpdates);

    serveKit("2.1.0", kitBytes());
    const QString systemFolder = m_downloads->filePath("xdg");
    // The old value is kept so the system-wide search path can be restored after the run.
    const QByteArray oldConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    // The system-wide file is looked for under XDG_CONFIG_DIRS. Pointing that at a folder inside
    // this test's downloads directory keeps the machine's own files out of the result.
    qputenv("XDG_CONFIG_DIRS", systemFolder.toLocal8Bit());
    const QString callerIni = m_downloads->filePath("Caller.ini");
    if (!system.isEmpty()) {
        QVERIFY(QDir().mkpath(systemFolder + "/corvane"));
        QSettings systemIni(systemFolder + "/corvane/Caller.ini", QSettings::IniFormat);
        systemIni.setValue("show_updates_on_startup", system);
    }
    {
        QSettings ini(callerIni, QSettings::IniFormat);
        // An unrelated key the manager must leave as it was.
        ini.setValue("locale", "it_IT");
        if (!user.isEmpty())
            ini.setValue("show_updates_on_startup", user);
    }
    ScriptedManager manager;
    // Declining keeps the run to the offer alone; only the check box's state matters here.
    manager.answers = {QMessageBox::No};
    manager.tickCheckBox = ticked;
    const bool quit = runUntilQuit(manager, true, callerIni);

    // Reads the caller's settings the way the calling program would, giving the value that applies
    // after the write.
    Corvane::Utilities::CustomApplicationIniSettings applied;
    applied.setIniSettingsPath(callerIni);
    applied.readSettings();
    // Restored before the QVERIFYs, because a failing check returns early and would otherwise
    // leave the test folder in the search path.
    qputenv("XDG_CONFIG_DIRS", oldConfigDirs);
    QVERIFY(quit);
    QCOMPARE(manager.boxes.size(), 1);
    QVERIFY(manager.boxes.at(0).offersCheckBox);
    const QSettings ini(callerIni, QSettings::IniFormat);
    // An absent key reads as an empty string, so written doubles as the expected value and,
    // through isEmpty, as the expected absence.
    QCOMPARE(ini.value("show_updates_on_startup").toString(), written);
    QCOMPARE(ini.contains("show_updates_on_startup"), !written.isEmpty());
    QCOMPARE(applied.showUpdatesOnStartup(), showUpdates);
    QCOMPARE(ini.value("locale").toString(), QString("it_IT"));
}

void tst_UpdateManager::downloadIsOfferedAndSaved_data()
{
    QTest::addColumn<QString>("kitName");

    QTest::newRow("plain") << KitName;
    // Each name is requested encoded once: the server finds the file
    // under the very name the check file gave.
    QTest::newRow("percent sign") << "vantrel 100%.deb";
    QTest::newRow("percent and hex digits") << "vantrel%41%2F.deb";
    QTest::newRow("hash and question mark") << "vantrel#1?.deb";
}

void tst_UpdateManager::downloadIsOfferedAndSaved()
{
    QFETCH(QString, kitName);

    m_server.setResponse(CheckPath, 200, checkXml("2.1.0", kitBytes(), kitName));
    m_server.setResponse("/updates/Vantrel/" + kitName, 200, kitBytes());
    ScriptedManager manager;
    manager.answers = {QMessageBox::Yes};
    manager.folder = m_downloads->path();
    QVERIFY(runUntilQuit(manager, false));

    // The report shows the path with native separators and links it as a fully encoded file URL.
    const QString target = QDir::toNativeSeparators(m_downloads->filePath(kitName));
    QCOMPARE(manager.boxes.size(), 2);
    const Box done = manager.boxes.at(1);
    QCOMPARE(done.icon, QMessageBox::Information);
    // The done box follows the saving step, whose progress window is already hidden.
    QCOMPARE(done.progressLabel, QString("Saving in progress..."));
    QVERIFY(!done.progressShown);
    QVERIFY2(done.text.contains(QString("<a href=\"%1\">%2</a>")
                                    .arg(QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded), target)),
             qPrintable(done.text));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kitBytes());
    // Hidden files are listed too, so a leftover part file or temporary file would fail this
    // comparison.
    QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden), QStringList{kitName});
}

void tst_UpdateManager::existingFileIsNotReplacedWithoutConsent()
{
    serveKit("2.1.0", kitBytes());
    QFile existing(m_downloads->filePath(KitName));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();

    const int requestsBefore = m_server.requestedPaths().size();
    ScriptedManager manager;
    // Yes to the offer, then No to replacing the file that is already there.
    manager.answers = {QMessageBox::Yes, QMessageBox::No};
    manager.folder = m_downloads->path();
    QVERIFY(runUntilQuit(manager, false));
    QCOMPARE(manager.boxes.size(), 2);
    QVERIFY(manager.boxes.at(1).text.contains("already exists"));
    // Refusing the replacement ends the run before the kit is requested.
    QCOMPARE(m_server.requestedPaths().mid(requestsBefore), QStringList{CheckPath});
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("mine"));
}

void tst_UpdateManager::existingFileIsReplacedWithConsent()
{
    serveKit("2.1.0", kitBytes());
    const QString target = m_downloads->filePath(KitName);
    // Files named both as the target and as the target plus ".part" already exist before the
    // download.
    for (const QString& path : {target, target + ".part"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine: " + path.toUtf8());
    }

    ScriptedManager manager;
    manager.answers = {QMessageBox::Yes, QMessageBox::Yes};
    manager.folder = m_downloads->path();
    QVERIFY(runUntilQuit(manager, false));
    // Three boxes: the offer, the replace question and the Information report.
    QCOMPARE(manager.boxes.size(), 3);
    QVERIFY(manager.boxes.at(1).text.contains("already exists"));
    QCOMPARE(manager.boxes.at(2).icon, QMessageBox::Information);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kitBytes());
    // A file of the user's that happens to carry the part file's name is
    // neither truncated nor taken.
    QFile usersPart(target + ".part");
    QVERIFY(usersPart.open(QIODevice::ReadOnly));
    QCOMPARE(usersPart.readAll(), "mine: " + usersPart.fileName().toUtf8());
    QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{KitName, KitName + ".part"}));
}

void tst_UpdateManager::corruptKitIsReportedAsFailure()
{
    // The real kit is served, but the check file announces the digest of other bytes.
    serveKit("2.1.0", "other bytes");
    ScriptedManager manager;
    manager.answers = {QMessageBox::Yes};
    manager.folder = m_downloads->path();
    QVERIFY(runUntilQuit(manager, false));
    QCOMPARE(manager.boxes.size(), 2);
    QCOMPARE(manager.boxes.at(1).icon, QMessageBox::Critical);
    QVERIFY(manager.boxes.at(1).text.startsWith(
        "<p>Error downloading file from the remote server for automatic update.</p><p>The kit received has the SHA-256 "
        "digest "));
    // The download's progress window is gone before the box tells the failure.
    QCOMPARE(manager.boxes.at(1).progressLabel, QString("Downloading..."));
    QVERIFY(!manager.boxes.at(1).progressShown);
    // A kit that fails the digest check leaves nothing in the folder.
    QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_UpdateManager::downloadFailureIsToldByItsCause_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("locale");
    // Whether a file of the kit's name is there (and replacing it agreed).
    QTest::addColumn<bool>("fileThere");
    // The box's paragraphs; %1 the folder, %2 the kit's digest, %3 the
    // check file's, %4 the file there.
    QTest::addColumn<QStringList>("paragraphs");

    const QString saving = "Error saving update file.";
    const QString savingGerman = "Fehler beim Speichern der Update-Datei.";
    const QString nothing = "Nothing was saved in %1.";
    const QString nothingGerman = "In %1 wurde nichts gespeichert.";
    // The numbers come from the setup below: a 1500000-byte kit against a file system of 512 *
    // 1024 = 524288 bytes. Each locale formats them with its own group separator.
    QTest::newRow("no room, en_US")
        << Refusal::NoRoom << "en_US" << false
        << QStringList{saving, "1,500,000 bytes are needed, but the folder %1 has only 524,288 bytes free.", nothing};
    QTest::newRow("no room, de_DE")
        << Refusal::NoRoom << "de_DE" << false
        << QStringList{savingGerman,
                       "Es werden 1.500.000 Bytes ben\u00f6tigt, aber der Ordner %1 hat nur 524.288 Bytes frei.",
                       nothingGerman};
    QTest::newRow("folder not writable, en_US")
        << Refusal::FolderNotWritable << "en_US" << false
        << QStringList{saving, "You may not write in the folder %1 (owner nobody, mode 0555).", nothing};
    QTest::newRow("folder not writable, de_DE")
        << Refusal::FolderNotWritable << "de_DE" << false
        << QStringList{savingGerman,
                       "Sie d\u00fcrfen nicht in den Ordner %1 schreiben (Eigent\u00fcmer nobody, Modus 0555).",
                       nothingGerman};
    QTest::newRow("read-only file system, en_US")
        << Refusal::ReadOnlyFileSystem << "en_US" << false
        << QStringList{saving, "%1 is on a file system mounted read-only: nothing can be written there.", nothing};
    QTest::newRow("read-only file system, de_DE")
        << Refusal::ReadOnlyFileSystem << "de_DE" << false
        << QStringList{savingGerman,
                       "%1 liegt auf einem schreibgesch\u00fctzt eingeh\u00e4ngten Dateisystem: Dort kann nichts "
                       "geschrieben werden.",
                       nothingGerman};
    QTest::newRow("wrong digest, en_US")
        << Refusal::WrongDigest << "en_US" << false
        << QStringList{"Error downloading file from the remote server for automatic update.",
                       "The kit received has the SHA-256 digest %2, but the server's check file gives %3: the kit is "
                       "damaged or not the one announced.",
                       nothing};
    QTest::newRow("wrong digest, de_DE")
        << Refusal::WrongDigest << "de_DE" << false
        << QStringList{"Fehler beim Herunterladen der Datei vom Server f\u00fcr automatische Updates.",
                       "Das empfangene Paket hat den SHA-256-Hashwert %2, die Pr\u00fcfdatei des Servers nennt aber "
                       "%3: Das Paket ist besch\u00e4digt oder nicht das angek\u00fcndigte.",
                       nothingGerman};
    // The file there takes a block of the 512 KiB.
    QTest::newRow("no room, a file there, en_US")
        << Refusal::NoRoom << "en_US" << true
        << QStringList{saving, "1,500,000 bytes are needed, but the folder %1 has only 520,192 bytes free.",
                       "The file %4 that was there is as it was."};
    QTest::newRow("no room, a file there, de_DE")
        << Refusal::NoRoom << "de_DE" << true
        << QStringList{savingGerman,
                       "Es werden 1.500.000 Bytes ben\u00f6tigt, aber der Ordner %1 hat nur 520.192 Bytes frei.",
                       "Die Datei %4, die dort lag, ist unver\u00e4ndert."};
}

// A download that fails says why in its box, in the user's language: the
// room the kit needs and the folder has, a folder the user may not write
// with its owner and mode, a read-only file system, the digest that
// differs; and that nothing was saved. Pictures of the boxes go to the
// folder CORVANE_MESSAGE_PICTURES names, if any.
void tst_UpdateManager::downloadFailureIsToldByItsCause()
{
    QFETCH(Refusal, refusal);
    QFETCH(QString, locale);
    QFETCH(bool, fileThere);
    QFETCH(QStringList, paragraphs);

    // By default the download goes to the empty temporary folder; the cases below replace it.
    QString folder = m_downloads->path();
    QByteArray kit = kitBytes();
    QByteArray announced = kit;
    switch (refusal) {
    case Refusal::NoRoom:
    case Refusal::ReadOnlyFileSystem:
        // A file system of 512 KiB of its own.
        folder = FullDisk::smallFileSystemFolder(512 * 1024);
        if (folder.isEmpty())
            return; // ran in a child, or skipped
        if (refusal == Refusal::NoRoom)
            kit = announced = QByteArray(1500000, 'k');
        else
            QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                             MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
                     0);
        break;
    case Refusal::FolderNotWritable:
        // Root may write in any folder.
        if (!Unprivileged::here())
            return;
        folder = m_downloads->filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
        break;
    case Refusal::WrongDigest:
        // Everything else stays valid, so only the digest comparison fails.
        announced = "other bytes";
        break;
    }
    const QString target = folder + "/" + KitName;
    if (fileThere) {
        QFile mine(target);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    // The size passed is the kit's real size, so the announced size always matches and only the
    // refusal under test differs.
    m_server.setResponse(CheckPath, 200, checkXml("2.1.0", announced, KitName, kit.size()));
    m_server.setResponse(KitPath, 200, kit);
    // The build's catalogues, where the program finds them.
    const QString catalogues = PathProvider::translationsPath();
    // If the translations folder is missing, it is linked to the build's catalogues next to the
    // test binary.
    QVERIFY(QFileInfo(catalogues).isDir()
            || QFile::link(QCoreApplication::applicationDirPath() + "/../share/corvane/translations", catalogues));
    UpdaterLanguage::install(locale, {});
    // Restores English and the C locale even when the test fails midway, so later tests compare
    // English text.
    const auto english = qScopeGuard([] {
        UpdaterLanguage::install("en_US", {});
        QLocale::setDefault(QLocale::c());
    });

    FolderChosenManager manager;
    manager.folder = folder;
    manager.setTransferTimeout(3000);
    // The picture name comes from the data tag with ", " and spaces turned into "-". For example,
    // "no room, en_US" becomes updater-no-room-en_US.
    BoxReader boxes(qEnvironmentVariable("CORVANE_MESSAGE_PICTURES"),
                    QStringLiteral("updater-")
                        + QString::fromLatin1(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));
    manager.check(false, QString());
    // Boxes are answered by BoxReader through the event loop while this waits for the single quit.
    QTRY_COMPARE_WITH_TIMEOUT(manager.quits, 1, 10000);
    const auto digest = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    QString expected;
    for (const QString& paragraph : paragraphs) {
        // Each paragraph has its placeholders filled and is then HTML-escaped on its own. A folder
        // or digest is therefore escaped the same way the box shows it.
        expected += "<p>"
            + QString(paragraph)
                  .replace("%1", folder)
                  .replace("%2", digest(kit))
                  .replace("%3", digest(announced))
                  .replace("%4", target)
                  .toHtmlEscaped()
            + "</p>";
    }
    // Exactly one report box is expected; the offer has two buttons and is not recorded.
    QCOMPARE(boxes.texts, QStringList{expected});
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), fileThere ? QStringList{KitName} : QStringList());
    QFile there(target);
    // A file that was there keeps its content, and when none was there nothing appears.
    QCOMPARE(there.open(QIODevice::ReadOnly) ? there.readAll() : QByteArray(), fileThere ? "mine" : QByteArray());
}

void tst_UpdateManager::cancelDuringDownloadEndsOnce()
{
    m_server.setResponse(CheckPath, 200, checkXml("2.1.0", kitBytes()));
    HttpTestServer::Response trickle;
    trickle.body = kitBytes();
    // 300000 bytes in 1000-byte chunks every 20 ms take about 6 s, so the cancel falls well inside
    // the download.
    trickle.chunkSize = 1000;
    trickle.chunkIntervalMs = 20;
    m_server.setResponse(KitPath, trickle);

    ScriptedManager manager;
    manager.answers = {QMessageBox::Yes};
    manager.folder = m_downloads->path();
    manager.setTransferTimeout(3000);
    manager.check(false, QString());
    // Waits until the download step has begun and bytes have arrived, so the cancel interrupts a
    // transfer in progress.
    QTRY_VERIFY(manager.currentProgressDialog()
                && manager.currentProgressDialog()->labelText() == "Downloading..."
                && manager.currentProgressDialog()->value() > 0);
    manager.onDownloadCanceled();
    // The second call checks that a repeated cancel leads neither to a second quit nor to a box.
    manager.onDownloadCanceled();
    QTRY_COMPARE(manager.quits, 1);
    QTest::qWait(100);
    QCOMPARE(manager.quits, 1);
    QCOMPARE(manager.boxes.size(), 1); // only the offer
    // A cancelled download leaves no partial file in the folder.
    QCOMPARE(QDir(m_downloads->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_UpdateManager::progressKeepsBusyIndicatorWithoutTotal()
{
    HttpTestServer::Response silent;
    // The check request is left pending, so the progress window stays up while the test drives its
    // slots by hand.
    silent.neverAnswer = true;
    m_server.setResponse(CheckPath, silent);
    ScriptedManager manager;
    manager.check(false, QString());
    QProgressDialog* dialog = manager.currentProgressDialog();
    QVERIFY(dialog);
    // Maximum 0, with minimum 0, is QProgressDialog's busy indicator.
    QCOMPARE(dialog->maximum(), 0);

    // None of these calls gives a usable total (0, -1 and 0), so the busy indicator must stay.
    manager.setProgress(10, 0);
    manager.onDownloadProgress(10, -1);
    manager.onSavingDownloadedUpdateProgress(0, 0);
    QCOMPARE(dialog->maximum(), 0);

    // Download counts for 0.9 of the bar: 0.9 * 50 = 45 once a total of 100 is known.
    manager.onDownloadProgress(50, 100);
    QCOMPARE(dialog->maximum(), 100);
    QCOMPARE(dialog->value(), 45);
    manager.onDownloadProgress(100, 100);
    // Download complete and saving halfway give 0.9 * 100 + 0.1 * 50 = 95.
    manager.onSavingDownloadedUpdateProgress(50, 100);
    QCOMPARE(dialog->value(), 95);

    // Cancelling ends the pending check with a quit and no box.
    manager.onCheckForUpdateCanceled();
    QTRY_COMPARE(manager.quits, 1);
    QCOMPARE(manager.boxes.size(), 0);
}

// The progress window is wide enough for its title ("TalveraVantrelUpdater"
// and the like) in the title bar's bold font, beside the bar's icon and buttons.
void tst_UpdateManager::progressTitleShownWhole()
{
    HttpTestServer::Response silent;
    silent.neverAnswer = true;
    m_server.setResponse(CheckPath, silent);
    ScriptedManager manager;
    manager.check(false, QString());
    QProgressDialog* dialog = manager.currentProgressDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QCoreApplication::applicationName());
    QFont bold = dialog->font();
    bold.setBold(true);
    // Room for the title-bar icon and its buttons is reckoned as four title-bar heights.
    const int buttons = 4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
    QVERIFY2(dialog->width() >= QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + buttons,
             qPrintable(QString::number(dialog->width())));
    manager.onCheckForUpdateCanceled();
    QTRY_COMPARE(manager.quits, 1);
}

void tst_UpdateManager::destroyedWhileCheckRuns()
{
    HttpTestServer::Response silent;
    silent.neverAnswer = true;
    m_server.setResponse(CheckPath, silent);
    auto* manager = new ScriptedManager;
    manager->check(true, QString());
    // Waits until the check request has reached the server, so the manager is deleted mid-request.
    QTRY_VERIFY(m_server.requestedPaths().size() > 0 && m_server.requestedPaths().last() == CheckPath);
    QVERIFY(manager->hasActionInProgress());
    delete manager; // must stop and wait for the worker thread
    // Lets any events left queued by the deleted manager run while the test is still alive to
    // report a crash.
    QTest::qWait(50);
}

void tst_UpdateManager::toIntegerProgress_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("shown");

    // Rows give the weighted value with download at 0.9 and saving at 0.1. The result is rounded,
    // with 44.5 going up to 45, and clamped to 0..100.
    QTest::newRow("download half, saving none") << 0.9 * 50 + (1 - 0.9) * 0 << 45;
    QTest::newRow("both complete") << 0.9 * 100 + (1 - 0.9) * 100 << 100;
    QTest::newRow("half rounds up") << 44.5 << 45;
    QTest::newRow("below range") << -3.0 << 0;
    QTest::newRow("above range") << 270.0 << 100;
}

void tst_UpdateManager::toIntegerProgress()
{
    QFETCH(double, progress);
    QFETCH(int, shown);
    QCOMPARE(UpdateManager::toIntegerProgress(progress), shown);
}

void tst_UpdateManager::resultMessage_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");

    // Each row passes the numeric value of an UpdaterResult. Values 3, 5, 12 and -1 give no text.
    QTest::newRow("0") << 0 << ""
                       << "A new update of the software is available for download. Do you want to download it?";
    QTest::newRow("1") << 1 << ""
                       << QString("A new version of the software is available for download. This version has new "
                                  "functions available with last version of firmware of devices installed in the "
                                  "systems.")
            + QChar(0x2028) + "Do you want to download it?";
    const QString saved = "The download of the new update of the software has been completed.<br />Your new "
                          "installation kit is in:<br /><a href=\"file:///home/u/My%20Kits/a&amp;b.deb\">"
                          "/home/u/My Kits/a&amp;b.deb</a>";
    // Results 2 and 4 give the same saved message. The path is HTML-escaped in the text and
    // percent-encoded in the link: the space becomes %20 and & becomes &amp;.
    QTest::newRow("2") << 2 << "/home/u/My Kits/a&b.deb" << saved;
    QTest::newRow("3") << 3 << "" << "";
    QTest::newRow("4") << 4 << "/home/u/My Kits/a&b.deb" << saved;
    QTest::newRow("4 html in path")
        << 4 << "/tmp/<b>x\".deb"
        << "The download of the new update of the software has been completed.<br />Your new installation kit is "
           "in:<br /><a href=\"file:///tmp/%3Cb%3Ex%22.deb\">/tmp/&lt;b&gt;x&quot;.deb</a>";
    QTest::newRow("5") << 5 << "" << "";
    QTest::newRow("6") << 6 << "" << "The software Vantrel is up to date. No updates available.";
    QTest::newRow("7") << 7 << ""
                       << "There are no installation kits of the Vantrel software on the remote server for "
                          "automatic update.";
    QTest::newRow("8") << 8 << "" << "The network is not available. Please check your internet connection";
    QTest::newRow("9") << 9 << "" << "Unable to contact the remote server for automatic update.";
    QTest::newRow("10") << 10 << "" << "Error downloading file from the remote server for automatic update.";
    QTest::newRow("11") << 11 << "" << "Error saving update file.";
    QTest::newRow("12") << 12 << "" << "";
    QTest::newRow("-1") << -1 << "" << "";
}

void tst_UpdateManager::resultMessage()
{
    QFETCH(int, result);
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QCOMPARE(UpdateManager::resultMessage(static_cast<UpdaterResult>(result), "Vantrel", fileName), text);
}

void tst_UpdateManager::url_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("http") << "http://updates.example/linux" << "Vantrel"
                          << "http://updates.example/linux/Vantrel/check.xml";
    // The base is joined to the name and check.xml with "/" as given: a trailing slash or an empty
    // name gives a double slash.
    QTest::newRow("trailing slash kept") << "http://updates.example/linux/" << "Vantrel"
                                         << "http://updates.example/linux//Vantrel/check.xml";
    QTest::newRow("space in name") << "https://u.example" << "My Soft"
                                   << "https://u.example/My Soft/check.xml";
    QTest::newRow("empty name") << "http://u.example/updates" << ""
                                << "http://u.example/updates//check.xml";
    QTest::newRow("local folder") << "@local" << "Vantrel" << "@local/Vantrel/check.xml";
}

void tst_UpdateManager::url()
{
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    if (base == "@local") {
        base = m_data.path();
        // A local folder as base yields a file URL, so the expected value is built from the same
        // temporary folder.
        expected.replace("@local", QUrl::fromLocalFile(m_data.path()).toString());
    }
    // Both sides go through QUrl, so the comparison is made between parsed URLs rather than raw
    // strings.
    QCOMPARE(QUrl(UpdateManager::checkXmlUrl(base, name)), QUrl(expected));
}

void tst_UpdateManager::targetFilePath_data()
{
    QTest::addColumn<QString>("kitName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << KitName << "/downloads/" + KitName;
    // A name that would leave the folder or is no plain file name gives an empty path: parents,
    // absolute paths, empty, "." and "..", or control characters.
    QTest::newRow("parent") << "../x" << "";
    QTest::newRow("absolute") << "/etc/x" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("control character") << "kit\r.deb" << "";
}

void tst_UpdateManager::targetFilePath()
{
    QFETCH(QString, kitName);
    QFETCH(QString, expected);
    QCOMPARE(UpdateManager::targetFilePath("/downloads", kitName), expected);
}

void tst_UpdateManager::showMessageBox_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("withCheckBox");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("checked");

    QTest::newRow("information") << int(QMessageBox::Information) << false << "OK" << int(QMessageBox::Ok) << false;
    QTest::newRow("question yes") << int(QMessageBox::Question) << false << "Yes" << int(QMessageBox::Yes) << false;
    QTest::newRow("question no") << int(QMessageBox::Question) << false << "No" << int(QMessageBox::No) << false;
    QTest::newRow("question with box, ticked no")
        << int(QMessageBox::Question) << true << "tick+No" << int(QMessageBox::No) << true;
    QTest::newRow("question with box, escape")
        << int(QMessageBox::Question) << true << "Escape" << int(QMessageBox::NoButton) << false;
}

void tst_UpdateManager::showMessageBox()
{
    QFETCH(int, icon);
    QFETCH(bool, withCheckBox);
    QFETCH(QString, click);
    QFETCH(int, result);
    QFETCH(bool, checked);

    bool seenImage = false;
    // The zero-delay timer fires inside the modal box's own event loop, because showMessageBox
    // does not return until the box closes.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QCoreApplication::applicationName());
        // The box must not carry the context help button in its title bar.
        QVERIFY(!(box->windowFlags() & Qt::WindowContextHelpButtonHint));
        if (auto* messageBox = qobject_cast<QMessageBox*>(box))
            seenImage = !messageBox->iconPixmap().isNull();
        else
            seenImage = true;
        if (click == "Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        if (click.startsWith("tick+")) {
            // The check box is ticked first and the remaining text names the button to press.
            // "tick+No" gives No with checked true.
            box->findChild<QCheckBox*>()->click();
            click = click.mid(5);
        }
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->text() == click)
                return button->click();
        }
        QFAIL("button not found");
    });
    bool ticked = false;
    // The check box is requested only when a place for its state is passed.
    const QMessageBox::StandardButton answer = UpdateManager::showMessageBox(
        QMessageBox::Icon(icon), "Text", withCheckBox ? &ticked : nullptr);
    // Escape closes the box as NoButton. The tick stays false because the check box was never
    // clicked.
    QCOMPARE(int(answer), result);
    QCOMPARE(ticked, checked);
    QVERIFY(seenImage);
}

QTEST_MAIN(tst_UpdateManager)
#include "tst_updatemanager.moc"
