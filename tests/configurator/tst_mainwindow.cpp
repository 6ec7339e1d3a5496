/*
 * Exercises MainWindow from end to end: opening, saving, activating and loading projects,
 * hand-overs from a later start, the language button and the sharing of the device table's width
 * among its columns. init() makes a ScriptedDialogService and then a fresh window; the service
 * answers from its queued lists (saveAnswers, answers, saveNames, openNames) and records each box
 * it shows in boxes. All files live in one QTemporaryDir, whose config and cache folders
 * initTestCase() names through environment variables. A few tests drop the service for
 * RealDialogs, and main() also runs the child that saves under a file-size limit.
 */
#include "CellEditing.h"
#include "ColumnNeeds.h"
#include "FullDisk.h"
#include "LaterStart.h"
#include "LogCapture.h"
#include "PrivateFolderCheck.h"
#include "ProjectFixture.h"
#include "ScriptedDialogService.h"
#include "Unprivileged.h"
#include "app/MainWindow.h"
#include "app/ProjectActivator.h"
#include "common/ActionManager.h"
#include "devices/WebServerDeviceProperties.h"
#include "devices/serialization/XmlSerializer.h"
#include "pages/AdminConfigurator.h"
#include "pages/DeviceTableView.h"
#include "tablemodels/BaseTableModel.h"
#include "tree/DevicesTree.h"
#include "utilities/InitSettings.h"
#include "utilities/Globals.h"
#include "utilities/Localization/LanguageSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"
#include "windows/SplashScreen.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QProcess>
#include <QTest>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Corvane::Configurator;
using namespace Corvane::Devices;
using Corvane::Devices::Serialization::XmlSerializer;
using Corvane::Utilities::Globals;
using Corvane::Utilities::InitSettings;
using Corvane::Utilities::PathProvider;
using Corvane::Utilities::SingleInstanceGuard;
using ConfiguratorTest::ScriptedDialogService;
using ConfiguratorTest::columnNeeds;
using ConfiguratorTest::drawnWidth;

namespace {

// The user's folder, laid out as an account's "<home>/.config/corvane"; the
// fake root "root" of the test folder holds this account's home as a link to
// "home", so that the activation helper's rule takes it for the account's.
const QString CONFIG_FOLDER = QStringLiteral("home/.config/corvane");
const QString FAKE_ROOT = QStringLiteral("root");

// Reads a whole file. A file that cannot be opened and an empty one both give an empty array, so a
// comparison of contents cannot tell those two apart.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Zero-initialised, and st_ino is set to 0 again when stat fails, so an inode compared for a
// missing file is 0 rather than whatever stat left behind.
struct stat statOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

// The status label's text in Arabic.
class ArabicProjectLabel : public QTranslator
{
public:
    // Only the one source text is translated; every other text gets an empty string, which Qt
    // takes as no translation, so the rest of the window stays in its own language.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return qstrcmp(source, "Project: %1") == 0 ? QString::fromUtf8("\u0627\u0644\u0645\u0634\u0631\u0648\u0639: %1")
                                                   : QString();
    }
    // Reports itself as holding translations, though no catalogue was loaded into it.
    bool isEmpty() const override { return false; }
};

// The ways askToSaveMatrix replaces the open project or closes the window; each of them must ask
// to save exactly once.
enum class Command { New, Open, FileOpenEvent, HandOver, Load, Close };
// How a Save answered to the ask-to-save question ends: it writes, it fails on a folder in the
// file's place, or it is a new project whose name dialog gets no name.
enum class SaveResult { Succeeds, Fails, Cancelled };
// What another program, or another person's editor, does to an open project's file.
enum class DiskChange { None, RewrittenInPlace, ReplacedBySameSizeAndTime, Touched };

// Sets only the modification time; UTIME_OMIT leaves the access time as it was. QCOMPARE returns
// from this helper alone on failure, so the caller goes on.
void setModified(const QString& path, const timespec& time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void changeOnDisk(const QString& path, DiskChange change)
{
    // Taken first, so the replacement and the touch can reuse the file's original modification
    // time.
    const struct stat before = statOf(path);
    switch (change) {
    case DiskChange::None:
        break;
    case DiskChange::RewrittenInPlace: {
        // A project of three lights is written to a side file and its bytes read back, so the
        // rewrite goes through the same open file and the inode stays.
        const QString other = path + ".other";
        QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 3), other));
        const QByteArray bytes = readAll(other);
        QVERIFY(QFile::remove(other));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        break;
    }
    case DiskChange::ReplacedBySameSizeAndTime: {
        const QString copy = path + ".copy";
        QVERIFY(QFile::copy(path, copy));
        // The copy gets the old modification time before the swap, so size and time match and only
        // the inode differs.
        setModified(copy, before.st_mtim);
        // QFile::rename will not replace an existing file, so the original is moved aside first
        // and removed once the copy stands at its path.
        QVERIFY(QFile::rename(path, path + ".old"));
        QVERIFY(QFile::rename(copy, path));
        QVERIFY(QFile::remove(path + ".old"));
        break;
    }
    case DiskChange::Touched:
        // One second later, the nanoseconds kept.
        setModified(path, {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec});
        break;
    }
}

// A group, other than its own, that the test may give its files: any for
// root, else one of its supplementary groups.
std::optional<gid_t> otherGroup()
{
    // Root may give a file any group, so either of two fixed ids will do, whichever is not its
    // own.
    if (::geteuid() == 0)
        return ::getegid() == 4242 ? 4243 : 4242;
    // getgroups(0, nullptr) only counts the groups; the second call fills the list, and a count
    // that differs between the calls gives no group.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(count, 0)));
    if (count <= 0 || ::getgroups(count, groups.data()) != count)
        return std::nullopt;
    for (const gid_t group : groups) {
        if (group != ::getegid())
            return group;
    }
    return std::nullopt;
}

// Goes through the Save action, as the menu and Ctrl+S do, and insists that it is enabled first. A
// failed QVERIFY here returns from this helper only, not from the test.
void triggerSave()
{
    QAction* save = ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION);
    QVERIFY(save);
    QVERIFY(save->isEnabled());
    save->trigger();
}

// Names folder in the administrator's file of the fake root root.
void nameAdministratorsFolder(const QString& root, const QString& folder)
{
    // Mirrors /etc/xdg/corvane/ActiveProjectFolder under the given root, which the tests hand to
    // the activator's setSystemRoot.
    QVERIFY(QDir().mkpath(root + "/etc/xdg/corvane"));
    QFile file(root + "/etc/xdg/corvane/ActiveProjectFolder");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One line: the folder in the local 8-bit encoding, then a newline.
    file.write(QFile::encodeName(folder) + '\n');
}

// Copies source to destination as the activation helper writes the
// administrator's folder: readable by every account.
bool copyAsTheHelper(const QString& source, const QString& destination)
{
    // QFile::copy refuses an existing destination, so the runners below remove the active file
    // first. The mode set is 0644.
    return QFile::copy(source, destination)
        && QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The first gateway's description in the file, or "<unreadable>" where the file does not read, so
// a copy that was never written compares unequal to any real description.
QString descriptionIn(const QString& path)
{
    const std::unique_ptr<Configuration> project(XmlSerializer::read(path));
    return project ? project->webServers().constFirst()->description() : QString("<unreadable>");
}

// Answers the program's real dialogs as the user does, one after another:
// a file dialog gets the next name typed and Return; a message box is read
// (its text kept, and its picture where pictureFolder is set) and closed
// with Return.
class RealDialogs : public QObject
{
public:
    // Polls every 10 ms from construction, so it must exist before the command that opens the
    // dialogs; the timer fires inside the dialogs' own event loops.
    explicit RealDialogs(QStringList names, QString pictureFolder = QString())
        : m_names(std::move(names))
        , m_pictureFolder(std::move(pictureFolder))
    {
        connect(&m_poll, &QTimer::timeout, this, &RealDialogs::answer);
        m_poll.start(10);
    }

    // The text of each message box, in the order the boxes came.
    QStringList texts;
    // Base name of the picture file; the caller sets it after construction and before any box
    // appears.
    QString pictureName;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Its keys work once it is the active window.
        if (!modal || !modal->isVisible() || QApplication::activeWindow() != modal)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // With no name left, or no name field found, the dialog is rejected so that the test
            // does not wait on it for ever.
            if (!name || m_names.isEmpty())
                return dialog->reject();
            // Each name is used once, first to last.
            name->setText(m_names.takeFirst());
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            if (!m_pictureFolder.isEmpty())
                box->grab().save(QDir(m_pictureFolder).filePath(pictureName + QStringLiteral(".png")));
            // Return takes the box's default button.
            QTest::keyClick(box, Qt::Key_Return);
        }
    }

    QStringList m_names;
    QString m_pictureFolder;
    QTimer m_poll;
};

// The project id stored in the file, or a null QUuid where it cannot be read; the version read
// alongside is dropped.
QUuid idIn(const QString& path)
{
    QUuid id;
    int version = -1;
    return XmlSerializer::readIdVersion(path, id, version) ? id : QUuid();
}

// Which key starts a failing save: Ctrl+S for Save, Ctrl+Shift+S for Save As.
enum class SaveCommand { Save, SaveAs };
// Where a save fails.
enum class Refusal { FullDisk, FolderNotWritable, ReadOnlyFileSystem };

// A folder where a write fails, and a project file that opens (for the full
// disk and the read-only file system, on a small file system of their own).
struct RefusingFolder
{
    // The folder that refuses writes.
    QString folder;
    // A project that opens, written before the refusal began; empty where the setup stopped early.
    QString project;
};

} // namespace

// Registered so that the enums can be data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(SaveResult)
Q_DECLARE_METATYPE(DiskChange)
Q_DECLARE_METATYPE(SaveCommand)
Q_DECLARE_METATYPE(Refusal)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void askToSaveMatrix_data();
    void askToSaveMatrix();
    void versionAndIdTransitions();
    void saveAsGivesDefaultSuffix();
    void saveAsHasItsKey();
    void openFailures_data();
    void openFailures();
    void failedFileOpenEventKeepsProject();
    void handOverOpensAbsolutePathsAndSkipsSwitches();
    void handOverIsReadOffTheGuiThread();
    void handOverOpensTheLastProjectThatReads_data();
    void handOverOpensTheLastProjectThatReads();
    void handOverRefusesRelativeNames();
    void handOverBringsUpAMinimisedWindow_data();
    void handOverBringsUpAMinimisedWindow();
    void saveFailureKeepsOldFileAndChangeMark();
    void writeFailingPartWayKeepsOldFile();
    void saveOnFullDiskKeepsFileAndChangeMark();
    void failedSaveAsLeavesTheProjectAsItWas_data();
    void failedSaveAsLeavesTheProjectAsItWas();
    void saveFailureIsToldByItsCause_data();
    void saveFailureIsToldByItsCause();
    void saveOnReadOnlyProjectSaysSoFirst_data();
    void saveOnReadOnlyProjectSaysSoFirst();
    void saveAsksWhenTheFileChangedOnDisk_data();
    void saveAsksWhenTheFileChangedOnDisk();
    void ownSavesAreNotChangesOnDisk();
    void handedOverFileIsHeldAsItWasRead();
    void saveKeepsTheSharedProjectsGroupAndMode();
    void loadFailures();
    void activation();
    void activationBlockedByErrors();
    void activationOverwriteRefused();
    void activationMakesTheCacheFolderPrivate();
    void failedActivationKeepsChangeMark();
    void refusedAuthorisationIsToldApart_data();
    void refusedAuthorisationIsToldApart();
    void destinationOutsideTheHelpersFoldersRefusedFirst();
    void administratorsFolderOthersMayChangeRefusedFirst();
    void refusalIsToldBeforeTheOverwriteQuestion_data();
    void refusalIsToldBeforeTheOverwriteQuestion();
    void outOfOthersReachIsToldInsteadOfSuccess();
    void administratorsFolderOutOfReachIsToldFirst_data();
    void administratorsFolderOutOfReachIsToldFirst();
    void activationOverReadOnlyActiveProjectFails();
    void loadFailureIsToldByItsCause();
    void copiesWithPasswordsAreTheUsers_data();
    void copiesWithPasswordsAreTheUsers();
    void enableRulesInWindow();
    void statusLabel();
    void arabicTurnsWindowRightToLeft();
    void projectPathReadsLeftToRightInRightToLeftText();
    void brandSiteAndAbout();
    void aboutBoxClosesWithKeys_data();
    void aboutBoxClosesWithKeys();
    void deviceCommandsInMenuAndKeys_data();
    void deviceCommandsInMenuAndKeys();
    void columnWidthsReachTheSettingsFile();
    void longDescriptionLeavesEveryColumnInView();
    void draggedWidthKeptAcrossReopen();
    void languageSwitchKeepsTypedText();
    void typedTextReachesEveryCommand_data();
    void typedTextReachesEveryCommand();
    void handOverWaitsForTheRunningCommand_data();
    void handOverWaitsForTheRunningCommand();
    void fileDialogsStartInAFolderThatExists();
    void secondWindowAfterFirstClosed();
    void languageButtonKeepsItsGroundWhenHovered();
    void flagButtonSwitchesLanguageAtOnce();
    void typeCellsReadWhole_data();
    void unknownDeviceIsToldAndSavedBack();
    void keysGoRoundThePanes_data();
    void keysGoRoundThePanes();
    void tabPassesOverCaptions_data();
    void tabPassesOverCaptions();
    void typeCellsReadWhole();
    void columnsShareEveryWidth_data();
    void columnsShareEveryWidth();

private:
    QString writeProjectFile(const QString& name, int lights = 1);
    bool chooseLanguage(const QString& locale);
    QStringList handOverArgumentsFrom(const QStringList& tokens);
    void makeChange();
    // Sets up where a save fails for refusal; place stays empty where the
    // test is not to go on here.
    void refusingFolder(Refusal refusal, RefusingFolder& place);
    void openInRefusingFolder(Refusal refusal, RefusingFolder& place);
    // The refusal ends: the next save may succeed.
    void endRefusal(Refusal refusal, const RefusingFolder& place);
    // The window's activator, taking the user's folder for one only an
    // administrator may write.
    ProjectActivator* privilegedActivator() const;

    // One temporary folder for the whole run; init() empties its config and projects folders
    // before each test, so no file of one test reaches the next.
    QTemporaryDir m_dir;
    // Made in init() after m_dialogs and reset before it in cleanup().
    std::unique_ptr<MainWindow> m_window;
    // Answers the window's questions from queued lists and records each box; reset where a test
    // lets the program show its real dialogs.
    std::unique_ptr<ScriptedDialogService> m_dialogs;
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every config path, such as configPrjFullName(), is taken from this variable for the whole
    // run, so the active project and the settings fall inside the temporary folder.
    qputenv("CORVANE_CONFIG_DIR", QFile::encodeName(m_dir.filePath(CONFIG_FOLDER)));
    // The working copy goes under the test's own cache folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    // Several tests compare box titles against this name.
    QCoreApplication::setApplicationName("VantrelConfig");
    ConfiguratorTest::initResources();
    // The account's home as getpwuid gives it, placed under the fake root; for a home /home/user
    // this is <test folder>/root/home/user.
    const QString home = m_dir.filePath(FAKE_ROOT) + QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    QVERIFY(QDir().mkpath(QFileInfo(home).absolutePath()));
    // The link leads to the test's home folder, so <fake root><home>/.config/corvane is the config
    // folder set above.
    QVERIFY(QFile::link(m_dir.filePath("home"), home));
    // Other accounts may pass through the test folder, as through /srv.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
}

ProjectActivator* tst_MainWindow::privilegedActivator() const
{
    ProjectActivator* activator = m_window->activator();
    // Every folder counts as one the user may not write, so activation takes the way that needs
    // administrator rights.
    activator->setFolderWritableCheck([](const QString&) { return false; });
    // The fake root stands in the place of / for the activator, laid out by initTestCase().
    activator->setSystemRoot(m_dir.filePath(FAKE_ROOT));
    return activator;
}

void tst_MainWindow::init()
{
    // Both folders are emptied and made again, so no active project and no project file of the
    // last test remains.
    QDir(m_dir.filePath(CONFIG_FOLDER)).removeRecursively();
    QDir(m_dir.filePath("projects")).removeRecursively();
    QDir().mkpath(m_dir.filePath("projects"));
    QDir().mkpath(m_dir.filePath(CONFIG_FOLDER));
    // Settings are read again once the folders are empty, so each test starts from what the
    // emptied folder gives.
    InitSettings::readSettings();
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_window = std::make_unique<MainWindow>();
}

void tst_MainWindow::cleanup()
{
    // With the change mark cleared, dropping the window meets no unsaved project, whatever the
    // test left edited.
    if (m_window && m_window->config())
        m_window->config()->clearChanges();
    m_window.reset();
    // The dialog service goes after the window.
    m_dialogs.reset();
}

// Writes a generated project, one gateway and lights lights, into the projects folder; returns its
// path, or an empty string when writing fails.
QString tst_MainWindow::writeProjectFile(const QString& name, int lights)
{
    auto project = ConfiguratorTest::makeProject(1, lights);
    const QString path = m_dir.filePath("projects/" + name);
    return XmlSerializer::write(*project, path) ? path : QString();
}

// Sets the first gateway's description to "Changed"; several tests look for exactly this text in
// files afterwards.
void tst_MainWindow::makeChange()
{
    m_window->config()->webServers().constFirst()->setDescription("Changed");
    QVERIFY(m_window->config()->hasChanges());
}

// Each command is crossed with five answers: a Save that writes, a Save that fails, a Save on a
// new project whose name dialog gets no name, Discard and Cancel. proceeds tells whether the
// project was replaced, or for Close whether the window closed.
void tst_MainWindow::askToSaveMatrix_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<SaveResult>("saveResult");
    QTest::addColumn<bool>("proceeds");

    const QList<QPair<const char*, Command>> commands{{"new", Command::New},           {"open", Command::Open},
                                                      {"file-open event", Command::FileOpenEvent},
                                                      {"hand-over", Command::HandOver}, {"load", Command::Load},
                                                      {"close", Command::Close}};
    for (const auto& [name, command] : commands) {
        QTest::addRow("%s, save succeeds", name) << command << QMessageBox::Save << SaveResult::Succeeds << true;
        QTest::addRow("%s, save fails", name) << command << QMessageBox::Save << SaveResult::Fails << false;
        QTest::addRow("%s, save as cancelled", name) << command << QMessageBox::Save << SaveResult::Cancelled << false;
        QTest::addRow("%s, discard", name) << command << QMessageBox::Discard << SaveResult::Succeeds << true;
        QTest::addRow("%s, cancel", name) << command << QMessageBox::Cancel << SaveResult::Succeeds << false;
    }
}

void tst_MainWindow::askToSaveMatrix()
{
    QFETCH(Command, command);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(SaveResult, saveResult);
    QFETCH(bool, proceeds);

    // The project that Open, the file-open event and the hand-over put in place of the open one.
    const QString other = writeProjectFile("other.vtprj", 3);
    // An active project for Load to read.
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 2), PathProvider::configPrjFullName()));
    QString mine;
    // A new project has no file, so its Save must ask for a name, and no name is queued.
    if (saveResult == SaveResult::Cancelled) {
        m_window->newFile();
        m_window->config()->addDevice(new WebServerDeviceProperties(-1));
    } else {
        mine = writeProjectFile("mine.vtprj");
        QVERIFY(m_window->openConfig(mine));
        // The file is moved away and a folder made at its path, so the later write to mine fails.
        if (saveResult == SaveResult::Fails)
            QVERIFY(QDir(m_dir.filePath("projects")).rename("mine.vtprj", "moved"));
        if (saveResult == SaveResult::Fails)
            QVERIFY(QDir().mkpath(mine)); // a folder in the file's place: the write fails
    }
    makeChange();
    Configuration* before = m_window->config();
    // Exactly one answer is queued, for the ask-to-save question; a second question would find
    // none.
    m_dialogs->saveAnswers = {answer};
    m_dialogs->openNames = {other};

    bool closed = false;
    switch (command) {
    case Command::New: m_window->newFile(); break;
    case Command::Open: m_window->openAction(); break;
    case Command::FileOpenEvent: m_window->openConfigAskSaveCurrentChanges(other); break;
    case Command::HandOver:
        // The hand-over reads its file in a worker thread, so the test waits until it is done
        // before counting questions.
        m_window->onAppStartRequest({"corvane-configurator", other});
        QTRY_VERIFY(!m_window->isHandingOver());
        break;
    case Command::Load: m_window->loadConfiguration(); break;
    case Command::Close: closed = m_window->close(); break;
    }
    // Every command asks once, whatever follows the answer.
    QCOMPARE(m_dialogs->askToSaveCount, 1);
    const bool replaced = m_window->config() != before;
    // Close reports through its return value; the other commands by a different Configuration
    // pointer in the old one's place.
    QCOMPARE(command == Command::Close ? closed : replaced, proceeds);
    // A command that stopped keeps the edit pending.
    if (!proceeds)
        QVERIFY(m_window->config()->hasChanges());
    // Only a Save that wrote is checked on disk: mine's first gateway must then read "Changed".
    if (answer == QMessageBox::Save && saveResult == SaveResult::Succeeds)
        QCOMPARE(std::unique_ptr<Configuration>(XmlSerializer::read(mine))->webServers().constFirst()->description(),
                 QString("Changed"));
}

void tst_MainWindow::versionAndIdTransitions()
{
    const QString path = writeProjectFile("versions.vtprj");
    QVERIFY(m_window->openConfig(path));
    Configuration* project = m_window->config();
    const QUuid id = project->id();
    const int version = project->version();

    makeChange();
    // Save raises the version by one, in memory and in the file, and keeps the id; the change mark
    // is cleared.
    QVERIFY(m_window->saveAction());
    QCOMPARE(project->version(), version + 1);
    QCOMPARE(project->id(), id);
    QVERIFY(!project->hasChanges());
    QUuid fileId;
    int fileVersion = -1;
    QVERIFY(XmlSerializer::readIdVersion(path, fileId, fileVersion));
    QCOMPARE(fileVersion, version + 1);

    const QString copy = m_dir.filePath("projects/copy.vtprj");
    m_dialogs->saveNames = {copy};
    // Save As gives the project a new identity: a new id and version 0, with the copy's folder
    // recorded as the last opened one.
    QVERIFY(m_window->saveAs());
    QVERIFY(project->id() != id);
    QCOMPARE(project->version(), 0);
    QCOMPARE(m_window->currentFilePath(), copy);
    QCOMPARE(InitSettings::lastOpenedPath(), m_dir.filePath("projects"));

    // A new project: Save raises the version, then asks for a name; a
    // cancelled dialog leaves no file and the project changed.
    m_window->newFile();
    Configuration* fresh = m_window->config();
    fresh->addDevice(new WebServerDeviceProperties(-1));
    QVERIFY(!m_window->saveAction());
    QCOMPARE(fresh->version(), 1);
    QVERIFY(fresh->hasChanges());
    QVERIFY(m_window->currentFilePath().isEmpty());
}

void tst_MainWindow::saveAsGivesDefaultSuffix()
{
    m_window->newFile();
    m_dialogs->saveNames = {m_dir.filePath("projects/named.vtprj")};
    QVERIFY(m_window->saveAs());
    // The dialog service records the default suffix that each Save As passes: vtprj, once.
    QCOMPARE(m_dialogs->saveSuffixes, QStringList{"vtprj"});
    QVERIFY(QFileInfo::exists(m_dir.filePath("projects/named.vtprj")));
}

void tst_MainWindow::saveAsHasItsKey()
{
    m_window->newFile();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_dialogs->saveNames = {m_dir.filePath("projects/keyed.vtprj")};
    // Ctrl+Shift+S pressed on the devices tree reaches Save As; the emptied name queue shows that
    // the dialog asked for its name.
    QTest::keyClick(m_window->adminConfigurator()->devicesTree(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_dialogs->saveNames.isEmpty());
    QVERIFY(QFileInfo::exists(m_dir.filePath("projects/keyed.vtprj")));
}

// Every fixture the reader refuses becomes a row. The four words added below are turned into files
// by openFailures itself.
void tst_MainWindow::openFailures_data()
{
    QTest::addColumn<QString>("path");
    const QString fixtures = QStringLiteral(DEVICES_FIXTURES);
    for (const QString& name : QDir(fixtures).entryList({"*.vtprj"}, QDir::Files)) {
        if (std::unique_ptr<Configuration>(XmlSerializer::read(fixtures + "/" + name)))
            continue; // a damaged file the reader still takes
        QTest::newRow(qPrintable(name)) << fixtures + "/" + name;
    }
    // A folder at the project's path, no file at all, a 50 MB file and a file without read
    // permission.
    QTest::newRow("folder") << "FOLDER";
    QTest::newRow("missing") << "MISSING";
    QTest::newRow("50 MB") << "BIG";
    QTest::newRow("unreadable") << "UNREADABLE";
}

void tst_MainWindow::openFailures()
{
    QFETCH(QString, path);
    if (path == "FOLDER") {
        path = m_dir.filePath("projects/folder.vtprj");
        QDir().mkpath(path);
    } else if (path == "MISSING") {
        path = m_dir.filePath("projects/missing.vtprj");
    } else if (path == "BIG") {
        path = m_dir.filePath("projects/big.vtprj");
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("<?xml version=\"1.0\"?><project>");
        // The 50 MB of spaces follow an unclosed root element, so the file starts like a project.
        big.write(QByteArray(50 * 1024 * 1024, ' '));
        big.close();
    } else if (path == "UNREADABLE") {
        path = writeProjectFile("unreadable.vtprj");
        // Write-only for the owner; root still reads it, hence the check and the skip.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("the file stays readable (running as root)");
    }
    // A good project with a pending change is open, so the failure must leave the project, its
    // mark, the status label and the path as they were.
    const QString good = writeProjectFile("good.vtprj");
    QVERIFY(m_window->openConfig(good));
    makeChange();
    Configuration* before = m_window->config();
    const QString label = m_window->statusText();

    m_dialogs->openNames = {path};
    // Discard answers the ask-to-save question, so the open goes on as far as reading the bad
    // file.
    m_dialogs->saveAnswers = {QMessageBox::Discard};
    m_window->openAction();
    // One box only: a critical error titled Error, with some text.
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
    QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
    QVERIFY(!m_dialogs->boxes.at(0).text.isEmpty());
    QCOMPARE(m_window->config(), before);
    QVERIFY(before->hasChanges());
    QCOMPARE(m_window->statusText(), label);
    QCOMPARE(m_window->currentFilePath(), good);
}

void tst_MainWindow::failedFileOpenEventKeepsProject()
{
    const QString good = writeProjectFile("good.vtprj");
    QVERIFY(m_window->openConfig(good));
    Configuration* before = m_window->config();
    const QString broken = m_dir.filePath("projects/broken.vtprj");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<not a project");
    file.close();
    // A file-open event for a file that does not parse leaves the open project in place and shows
    // one box.
    m_window->openConfigAskSaveCurrentChanges(broken);
    QCOMPARE(m_window->config(), before);
    QVERIFY(m_window->hasOpenedConfig());
    QCOMPARE(m_dialogs->boxes.size(), 1);
}

void tst_MainWindow::handOverOpensAbsolutePathsAndSkipsSwitches()
{
    const QString path = writeProjectFile("handed.vtprj");
    QVERIFY(QDir::isAbsolutePath(path));
    // /VERBOSE and /s are switches and the missing file is passed over, all without a box; the
    // project named last opens.
    m_window->onAppStartRequest({"corvane-configurator", "/VERBOSE", "/s", m_dir.filePath("missing.vtprj"), path});
    QTRY_VERIFY(!m_window->isHandingOver());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->currentFilePath(), path);
    QCOMPARE(m_dialogs->boxes.size(), 0);
}

// The hand-over's handler returns before the project is read: the window
// comes up at once, the file is read in a worker thread and the project
// opened afterwards in this one.
void tst_MainWindow::handOverIsReadOffTheGuiThread()
{
    const QString path = writeProjectFile("handed.vtprj");
    m_window->onAppStartRequest({"corvane-configurator", path});
    QVERIFY(m_window->isVisible());
    // Right after the call the window shows but nothing is open yet, and the hand-over is still
    // running.
    QVERIFY(!m_window->hasOpenedConfig());
    QVERIFY(m_window->isHandingOver());
    QTRY_COMPARE(m_window->currentFilePath(), path);
    QVERIFY(!m_window->isHandingOver());
    QCOMPARE(m_dialogs->boxes.size(), 0);
}

// Arguments of a later start in the test's projects folder: "house 3" names
// the project house.vtprj three times, "broken 3" three distinct broken
// projects; a switch is itself.
QStringList tst_MainWindow::handOverArgumentsFrom(const QStringList& tokens)
{
    QStringList arguments{"corvane-configurator"};
    int broken = 0;
    for (const QString& token : tokens) {
        const QStringList parts = token.split(' ');
        const QString& name = parts.first();
        // Each named project is written once, however often it repeats; switches and broken
        // entries get no file here.
        const QString file = name.startsWith('/') || name == "broken" ? QString() : writeProjectFile(name + ".vtprj");
        const int count = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < count; ++i) {
            if (name == "broken") {
                // Every broken entry is a file of its own, numbered on from 0 across all tokens:
                // "broken 3" gives broken-0, broken-1 and broken-2.
                QFile damaged(m_dir.filePath(QStringLiteral("projects/broken-%1.vtprj").arg(broken++)));
                if (damaged.open(QIODevice::WriteOnly))
                    damaged.write("<?xml version=\"1.0\"?><project");
                arguments.append(damaged.fileName());
            } else {
                // A switch passes through as its own text.
                arguments.append(file.isEmpty() ? name : file);
            }
        }
    }
    return arguments;
}

void tst_MainWindow::handOverOpensTheLastProjectThatReads_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("passedOver");

    // 2,000 names of one file: it is read once and the other 1,999 count as repeats.
    QTest::newRow("2,000 copies") << QStringList{"house 2000"} << "house" << QString()
                                  << QStringList{"repeats 1999, refused 0, left unread 0"};
    // The good project comes first, then two broken ones; both are read and refused, and the good
    // one, the last that reads, opens.
    QTest::newRow("a project, then broken ones") << QStringList{"good", "broken 2"} << "good" << QString()
                                                 << QStringList{"refused 2 (", "left unread 0"};
    // Only the last three are read; the box tells why the last one failed.
    QTest::newRow("1,000 broken") << QStringList{"broken 1000"} << QString() << "broken-999.vtprj"
                                  << QStringList{"refused 3 (", "left unread 997"};
    // With 1,000 broken files after it, the good project is among the 998 left unread, so nothing
    // opens and the box names the last broken file.
    QTest::newRow("a project before 1,000 broken") << QStringList{"good", "broken 1000"} << QString()
                                                    << "broken-999.vtprj" << QStringList{"left unread 998"};
}

// A later start's hand-over opens its last project that reads, once, and
// reads three of its files at most; the rest comes in one log line.
void tst_MainWindow::handOverOpensTheLastProjectThatReads()
{
    QFETCH(QStringList, tokens);
    QFETCH(QString, opened);
    QFETCH(QString, box);
    QFETCH(QStringList, passedOver);

    const QStringList arguments = handOverArgumentsFrom(tokens);
    // The later start hands its arguments to the running instance, whose signal is wired to the
    // window's handler.
    LaterStart later;
    connect(&later.runningInstance(), &SingleInstanceGuard::argumentsReceived, m_window.get(),
            &MainWindow::onAppStartRequest);
    // Captures log lines from here on, to count the successful opens and the one summary line.
    LogCapture log;
    QVERIFY(later.handOver(arguments));
    QTRY_VERIFY(!m_window->isHandingOver());
    QCOMPARE(m_window->currentFilePath(), opened.isEmpty() ? QString() : m_dir.filePath("projects/" + opened + ".vtprj"));
    // The project opens once: one success line, none where nothing opened.
    QCOMPARE(log.lines().filter("Open config successful").size(), opened.isEmpty() ? 0 : 1);
    QCOMPARE(m_dialogs->boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(m_dialogs->boxes.at(0).text.contains(box), qPrintable(m_dialogs->boxes.at(0).text));
    // Everything passed over is summed up in a single line.
    const QStringList lines = log.lines().filter("A later start handed over");
    QCOMPARE(lines.size(), 1);
    for (const QString& part : passedOver)
        QVERIFY2(lines.first().contains(part), qPrintable(lines.first()));
}

// A name relative to the later start's folder, which the running editor
// does not know, is not looked up in a folder of its own.
void tst_MainWindow::handOverRefusesRelativeNames()
{
    writeProjectFile("relative.vtprj");
    const QString folder = QDir::currentPath();
    // The relative name resolves from this folder for the later start, yet the running window must
    // not open it.
    QVERIFY(QDir::setCurrent(m_dir.filePath("projects")));
    LaterStart later;
    connect(&later.runningInstance(), &SingleInstanceGuard::argumentsReceived, m_window.get(),
            &MainWindow::onAppStartRequest);
    const bool handedOver = later.handOver({"corvane-configurator", "relative.vtprj"});
    QTRY_VERIFY(!m_window->isHandingOver());
    // The old folder is set back before the checks, so a failed check does not leave the process
    // working in the projects folder.
    QDir::setCurrent(folder);
    QVERIFY(handedOver);
    QVERIFY(!m_window->hasOpenedConfig());
    QCOMPARE(m_dialogs->boxes.size(), 0);
}

void tst_MainWindow::handOverBringsUpAMinimisedWindow_data()
{
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("nothing to save") << false;
    QTest::newRow("asked to save first") << true;
}

// A project handed over by a later start while the window is minimised:
// the window comes up, shown and active, with the project; the question
// to save comes over the restored window; twice in a row.
void tst_MainWindow::handOverBringsUpAMinimisedWindow()
{
    QFETCH(bool, unsaved);
    QVERIFY(m_window->openConfig(writeProjectFile("mine.vtprj")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    LaterStart later;
    connect(&later.runningInstance(), &SingleInstanceGuard::argumentsReceived, m_window.get(),
            &MainWindow::onAppStartRequest);
    for (int pass = 0; pass < 2; ++pass) {
        const QString handed = writeProjectFile(QStringLiteral("handed-%1.vtprj").arg(pass));
        if (unsaved)
            makeChange();
        // Minimised again before each hand-over, on both passes.
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        bool askedInSight = false;
        m_dialogs->saveAnswers = {QMessageBox::Discard};
        // Runs while the ask-to-save box is up: the window must already be restored and shown by
        // then.
        m_dialogs->whileNextBoxIsOpen = [&] { askedInSight = m_window->isVisible() && !m_window->isMinimized(); };
        QVERIFY(later.handOver({"corvane-configurator", handed}));
        QTRY_VERIFY(!m_window->isHandingOver());
        QCOMPARE(m_window->currentFilePath(), handed);
        // The questions add up across passes: one more each pass where the project has a change,
        // none otherwise.
        QCOMPARE(m_dialogs->askToSaveCount, unsaved ? pass + 1 : 0);
        QCOMPARE(askedInSight, unsaved);
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY(!m_window->isMinimized());
        QTRY_VERIFY(m_window->isActiveWindow());
    }
}

void tst_MainWindow::saveFailureKeepsOldFileAndChangeMark()
{
    const QString path = writeProjectFile("kept.vtprj");
    const QByteArray old = readAll(path);
    QVERIFY(m_window->openConfig(path));
    makeChange();
    // The file replaced by a folder cannot be written over.
    QVERIFY(QFile::rename(path, path + ".old"));
    QVERIFY(QDir().mkpath(path));
    // The save fails and says so in one Error box beginning with the path; the change mark stays
    // and the old bytes survive in the .old file.
    QVERIFY(!m_window->saveAction());
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
    QVERIFY(m_dialogs->boxes.at(0).text.startsWith(QString("The project cannot be saved to \"%1\"").arg(path)));
    QVERIFY(m_window->config()->hasChanges());
    QCOMPARE(readAll(path + ".old"), old);
}

void tst_MainWindow::writeFailingPartWayKeepsOldFile()
{
    // A child limited in file size (as on a full disk) saves a grown project.
    const QString path = writeProjectFile("limited.vtprj");
    const QByteArray old = readAll(path);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this test binary started with --save-under-limit, which main() hands to
    // saveUnderLimit.
    child.start(QCoreApplication::applicationFilePath(), {"--save-under-limit", path});
    // Up to 60 seconds for the child to open, grow and try to save the project.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // saved, error boxes, still changed
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("0 1 1"));
    QCOMPARE(readAll(path), old);
    // No temporary or partial file is left beside the project.
    QCOMPARE(QDir(m_dir.filePath("projects")).entryList(QDir::Files), QStringList{"limited.vtprj"});
}

void tst_MainWindow::saveOnFullDiskKeepsFileAndChangeMark()
{
    // A project on a 128 KiB file system of its own, which fills up before
    // Save.
    const QString folder = FullDisk::smallFileSystemFolder(128 * 1024);
    if (folder.isEmpty())
        return; // ran in a child, or skipped
    const QString path = folder + "/house.vtprj";
    // Written before the disk fills, so the project can still be opened.
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 30), path));
    const QByteArray old = readAll(path);
    QVERIFY(m_window->openConfig(path));
    makeChange();
    QVERIFY(FullDisk::fill(folder));
    QAction* save = ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION);
    QVERIFY(save);
    save->trigger();
    // Logged before the checks, so the outcome shows even where one of them fails.
    qInfo("project of %lld bytes saved on a full disk: %lld bytes after, unchanged: %s, %lld message(s)",
          qint64(old.size()), QFileInfo(path).size(), readAll(path) == old ? "yes" : "no",
          qint64(m_dialogs->boxes.size()));
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
    QVERIFY(m_dialogs->boxes.at(0).text.contains(QString("No space is left on the disk that holds %1.").arg(folder)));
    QVERIFY(m_window->config()->hasChanges());
    QCOMPARE(readAll(path), old);
    // Only the filler and the project remain, hidden files included: the failed save leaves
    // nothing behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "house.vtprj"}));
}

// The project of a refusing folder, open in the shown, active window; no
// project where the folder could not be made here.
void tst_MainWindow::openInRefusingFolder(Refusal refusal, RefusingFolder& place)
{
    refusingFolder(refusal, place);
    // An empty project means refusingFolder stopped; the caller must check it too.
    if (place.project.isEmpty())
        return;
    QVERIFY(m_window->openConfig(place.project));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_MainWindow::refusingFolder(Refusal refusal, RefusingFolder& place)
{
    if (refusal == Refusal::FolderNotWritable) {
        // Root may write in any folder.
        if (!Unprivileged::here())
            return;
        const QString folder = m_dir.filePath("projects/locked");
        QVERIFY(QDir().mkpath(folder));
        // Mode 0555: anyone may list and enter the folder, nobody may write in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
        // The project itself is written beside the locked folder, in projects, so opening it and a
        // later Save work; only a Save As into the locked folder is refused.
        place = {folder, writeProjectFile("house.vtprj")};
        return;
    }
    // The full disk and the read-only file system need a small file system of their own.
    const QString folder = FullDisk::smallFileSystemFolder(128 * 1024);
    if (folder.isEmpty())
        return; // ran in a child, or skipped
    const QString project = folder + "/house.vtprj";
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 3), project));
    // The full disk is filled after the project is written; otherwise the file system is remounted
    // read-only, keeping nosuid and nodev.
    if (refusal == Refusal::FullDisk)
        QVERIFY(FullDisk::fill(folder));
    else
        QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                         MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr),
                 0);
    place = {folder, project};
}

void tst_MainWindow::endRefusal(Refusal refusal, const RefusingFolder& place)
{
    // A locked folder needs nothing undone here: the project to save lies outside it. Removing the
    // filler gives back the room it took.
    if (refusal == Refusal::FullDisk)
        QVERIFY(QFile::remove(place.folder + "/filler"));
    else if (refusal == Refusal::ReadOnlyFileSystem)
        QCOMPARE(::mount(nullptr, QFile::encodeName(place.folder).constData(), nullptr,
                         MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr),
                 0);
}

void tst_MainWindow::failedSaveAsLeavesTheProjectAsItWas_data()
{
    QTest::addColumn<Refusal>("refusal");

    QTest::newRow("folder not writable") << Refusal::FolderNotWritable;
    QTest::newRow("full disk") << Refusal::FullDisk;
    QTest::newRow("read-only file system") << Refusal::ReadOnlyFileSystem;
}

// A Save As that cannot write its file leaves the open project as it was:
// its id and version, its file, its change mark and the window's texts,
// twice over; the next Ctrl+S writes the file it came from under its own
// id, so that the control program still knows the project.
void tst_MainWindow::failedSaveAsLeavesTheProjectAsItWas()
{
    QFETCH(Refusal, refusal);
    RefusingFolder place;
    openInRefusingFolder(refusal, place);
    // Stops where no place could be made, or where a check inside the helpers failed, since a
    // failed QVERIFY there only left the helper.
    if (place.project.isEmpty() || QTest::currentTestFailed())
        return;
    makeChange();
    Configuration* project = m_window->config();
    const QUuid id = project->id();
    const int version = project->version();
    const QString status = m_window->statusText();
    const QString title = m_window->windowTitle();
    const QString lastFolder = InitSettings::lastOpenedPath();
    QAction* saveAs = ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_AS_ACTION);
    QVERIFY(saveAs && saveAs->isEnabled());
    const QString copy = place.folder + "/copy.vtprj";
    // Two attempts, so a first failure that changed some hidden state would show on the second.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_dialogs->saveNames = {copy};
        saveAs->trigger();
        QVERIFY(m_dialogs->saveNames.isEmpty());
        QCOMPARE(m_dialogs->boxes.size(), attempt);
        QCOMPARE(m_dialogs->boxes.last().icon, QMessageBox::Critical);
        QCOMPARE(m_window->config(), project);
        QCOMPARE(project->id(), id);
        QCOMPARE(project->version(), version);
        QVERIFY(project->hasChanges());
        QCOMPARE(m_window->currentFilePath(), place.project);
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(InitSettings::lastOpenedPath(), lastFolder);
        // No copy, not even a partial one, stays in the folder.
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(idIn(place.project), id);
    }
    // With the refusal lifted, Ctrl+S writes the original file: version plus one, the same id and
    // no new box.
    endRefusal(refusal, place);
    QTest::keyClick(m_window->adminConfigurator()->devicesTree(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_dialogs->boxes.size(), 2);
    QVERIFY(!project->hasChanges());
    QCOMPARE(project->id(), id);
    QCOMPARE(project->version(), version + 1);
    QCOMPARE(idIn(place.project), id);
    QCOMPARE(descriptionIn(place.project), QString("Changed"));
    QVERIFY(!QFileInfo::exists(copy));
    qInfo("two failed Save As into %s, then Ctrl+S: %s holds id %s (the project's before: %s), version %d",
          qPrintable(place.folder), qPrintable(place.project), qPrintable(idIn(place.project).toString()),
          qPrintable(id.toString()), project->version());
}

void tst_MainWindow::saveFailureIsToldByItsCause_data()
{
    QTest::addColumn<SaveCommand>("command");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("locale");
    // %1 the file written, %2 its folder, %3 the file that stays.
    QTest::addColumn<QString>("text");

    // %1 is the file written, %2 the cause line, %3 the line on what is on disk. arg() below fills
    // %2 and %3 in one pass and puts %1 back, so the %2 and %3 inside the cause and disk lines
    // survive for the test's own replace() calls.
    const QString english = "The project cannot be saved to \"%1\": %2\n\n%3";
    const QString german = "Das Projekt kann nicht in \u201e%1\u201c gespeichert werden: %2\n\n%3";
    const QString fullDisk = "No space is left on the disk that holds %2.";
    const QString fullDiskGerman = "Auf dem Datentr\u00e4ger, der %2 enth\u00e4lt, ist kein Speicherplatz mehr frei.";
    const QString intact = "The file %3 is intact: it holds what it held before.";
    const QString intactGerman = "Die Datei %3 ist unversehrt: Sie enth\u00e4lt, was sie vorher enthielt.";
    const QString noFile = "No file was written.";
    const QString noFileGerman = "Es wurde keine Datei geschrieben.";
    const QString notWritable = "You may not write in the folder %2 (owner nobody, mode 0555).";
    const QString notWritableGerman =
        "Sie d\u00fcrfen nicht in den Ordner %2 schreiben (Eigent\u00fcmer nobody, Modus 0555).";
    const QString readOnly = "%2 is on a file system mounted read-only: nothing can be written there.";
    const QString readOnlyGerman =
        "%2 liegt auf einem schreibgesch\u00fctzt eingeh\u00e4ngten Dateisystem: Dort kann nichts geschrieben werden.";

    // Only Save meets a file that already holds something, hence "intact"; Save As writes nothing,
    // hence "No file was written."
    QTest::newRow("save, full disk, en_US") << SaveCommand::Save << Refusal::FullDisk << "en_US"
                                            << english.arg("%1", fullDisk, intact);
    QTest::newRow("save, full disk, de_DE") << SaveCommand::Save << Refusal::FullDisk << "de_DE"
                                            << german.arg("%1", fullDiskGerman, intactGerman);
    QTest::newRow("save as, full disk, en_US") << SaveCommand::SaveAs << Refusal::FullDisk << "en_US"
                                               << english.arg("%1", fullDisk, noFile);
    QTest::newRow("save as, full disk, de_DE") << SaveCommand::SaveAs << Refusal::FullDisk << "de_DE"
                                               << german.arg("%1", fullDiskGerman, noFileGerman);
    QTest::newRow("save as, folder not writable, en_US") << SaveCommand::SaveAs << Refusal::FolderNotWritable
                                                         << "en_US" << english.arg("%1", notWritable, noFile);
    QTest::newRow("save as, folder not writable, de_DE") << SaveCommand::SaveAs << Refusal::FolderNotWritable
                                                         << "de_DE"
                                                         << german.arg("%1", notWritableGerman, noFileGerman);
    QTest::newRow("save as, read-only file system, en_US") << SaveCommand::SaveAs << Refusal::ReadOnlyFileSystem
                                                           << "en_US" << english.arg("%1", readOnly, noFile);
    QTest::newRow("save as, read-only file system, de_DE") << SaveCommand::SaveAs << Refusal::ReadOnlyFileSystem
                                                           << "de_DE" << german.arg("%1", readOnlyGerman, noFileGerman);
}

// A save that fails says why, in the user's language, in the real message
// box: the cause (no space left, a folder the user may not write with its
// owner and mode, a read-only file system) and what is on disk now; it
// gives no advice to run the program as administrator. Pictures of the
// boxes go to the folder CORVANE_MESSAGE_PICTURES names, if any.
void tst_MainWindow::saveFailureIsToldByItsCause()
{
    QFETCH(SaveCommand, command);
    QFETCH(Refusal, refusal);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    RefusingFolder place;
    openInRefusingFolder(refusal, place);
    if (place.project.isEmpty() || QTest::currentTestFailed())
        return;
    // The libraries' catalogues, as the program loads them.
    auto* translators = Corvane::Utilities::Localization::TranslatorsManager::instance();
    // The libraries' catalogues are added, so the texts they give are translated too; the guard
    // takes them out again however the test returns.
    translators->setAdditionalTranslatableTargets({Globals::gadgetsLibName(), Globals::devicesLibName(),
                                                   Globals::platformLibName()});
    const auto programsOwn = qScopeGuard([translators] { translators->setAdditionalTranslatableTargets({}); });
    QVERIFY(chooseLanguage(locale));
    makeChange();
    const QByteArray old = readAll(place.project);
    const QString copy = place.folder + "/copy.vtprj";
    const QString written = command == SaveCommand::Save ? place.project : copy;

    // The scripted service is dropped, so the program's real QMessageBox and QFileDialog come up
    // and RealDialogs answers them.
    m_dialogs.reset(); // the program's own dialogs from here
    RealDialogs dialogs({copy}, qEnvironmentVariable("CORVANE_MESSAGE_PICTURES"));
    // The data tag becomes the picture's name: "save, full disk, en_US" gives
    // save-full-disk-en_US.
    dialogs.pictureName = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-');
    QTest::keyClick(m_window->adminConfigurator()->devicesTree(), Qt::Key_S,
                    command == SaveCommand::Save ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialogs.texts.size(), 1);
    // The expected text gets its paths: %1 the file written, %2 the folder, %3 the project.
    QCOMPARE(dialogs.texts.at(0),
             QString(text).replace("%1", written).replace("%2", place.folder).replace("%3", place.project));
    QVERIFY(!dialogs.texts.at(0).contains("administrator", Qt::CaseInsensitive));
    QVERIFY(m_window->config()->hasChanges());
    QCOMPARE(readAll(place.project), old);
    QVERIFY(!QFileInfo::exists(copy));
    // English again for the tests that follow; reached only where every check passed.
    QVERIFY(chooseLanguage("en_US"));
}

void tst_MainWindow::saveOnReadOnlyProjectSaysSoFirst_data()
{
    QTest::addColumn<bool>("changedOnDisk");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    QTest::newRow("cancelled") << false << QMessageBox::Cancel;
    QTest::newRow("saved as") << false << QMessageBox::Save;
    QTest::newRow("changed on disk, cancelled") << true << QMessageBox::Cancel;
    QTest::newRow("changed on disk, saved as") << true << QMessageBox::Save;
}

// A project the user may read but not write (a shared project whose group
// may only read it): Save says so before anything else and offers Save As;
// the file stays as it is.
void tst_MainWindow::saveOnReadOnlyProjectSaysSoFirst()
{
    QFETCH(bool, changedOnDisk);
    QFETCH(QMessageBox::StandardButton, answer);
    // Root may write any file; a user may not write a read-only project,
    // though its folder is the user's.
    if (!Unprivileged::here())
        return;
    const QString path = writeProjectFile("read-only.vtprj");
    QVERIFY(m_window->openConfig(path));
    // Rewritten before the mode change, so the Save meets both a read-only file and a change on
    // disk; the read-only question must come first.
    if (changedOnDisk)
        changeOnDisk(path, DiskChange::RewrittenInPlace);
    // Mode 0444: read-only for everyone, owner included.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray old = readAll(path);
    const ino_t inode = statOf(path).st_ino;
    makeChange();
    const QString copy = m_dir.filePath("projects/copy.vtprj");
    // The one answer is for the read-only question; a Save As then takes the queued copy name.
    m_dialogs->answers = {answer};
    m_dialogs->saveNames = {copy};
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    const ScriptedDialogService::Box& box = m_dialogs->boxes.at(0);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QCoreApplication::applicationName());
    QCOMPARE(box.text, QString("The file %1 cannot be written: you may read it, but not change it. Do you want to save "
                               "the project under another name?")
                           .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Cancel);
    QCOMPARE(box.buttonTexts.value(QMessageBox::Save), QString("Save As..."));
    QCOMPARE(box.defaultButton, QMessageBox::Save);
    const bool savedAs = answer == QMessageBox::Save;
    QCOMPARE(m_dialogs->saveSuffixes.size(), savedAs ? 1 : 0);
    QCOMPARE(m_window->config()->hasChanges(), !savedAs);
    QCOMPARE(readAll(path), old);
    // The same inode and mode: the file was neither replaced nor given a new mode.
    QCOMPARE(statOf(path).st_ino, inode);
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0444));
    // "<unreadable>" where Save As was cancelled, since no copy exists.
    QCOMPARE(descriptionIn(copy), savedAs ? QString("Changed") : QString("<unreadable>"));
    QCOMPARE(m_window->currentFilePath(), savedAs ? copy : path);

    // The next Save of the copy asks nothing; of the read-only file, the same again.
    m_dialogs->boxes.clear();
    m_dialogs->answers = {QMessageBox::Cancel};
    m_window->config()->webServers().constFirst()->setDescription("Changed again");
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), savedAs ? 0 : 1);
    QCOMPARE(readAll(path), old);
}

void tst_MainWindow::saveAsksWhenTheFileChangedOnDisk_data()
{
    QTest::addColumn<DiskChange>("change");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    // NoButton, as nothing is asked when the file is unchanged.
    QTest::newRow("unchanged") << DiskChange::None << QMessageBox::NoButton;
    const QList<QPair<const char*, DiskChange>> changes{
        {"rewritten in place", DiskChange::RewrittenInPlace},
        {"replaced by a file of the same size and time", DiskChange::ReplacedBySameSizeAndTime},
        {"modification time changed", DiskChange::Touched}};
    for (const auto& [name, change] : changes) {
        QTest::addRow("%s, no", name) << change << QMessageBox::No;
        QTest::addRow("%s, yes", name) << change << QMessageBox::Yes;
        QTest::addRow("%s, save as", name) << change << QMessageBox::Save;
    }
}

// A change made on disk while the project is open is not lost without a
// word: Save asks, No leaves the file as the other program wrote it (and
// the next Save asks again), Yes overwrites it.
void tst_MainWindow::saveAsksWhenTheFileChangedOnDisk()
{
    QFETCH(DiskChange, change);
    QFETCH(QMessageBox::StandardButton, answer);
    const bool asked = change != DiskChange::None;

    const QString path = writeProjectFile("shared.vtprj");
    QVERIFY(m_window->openConfig(path));
    makeChange();
    changeOnDisk(path, change);
    // The bytes as the other program left them, to check that No and Save As keep them.
    const QByteArray theirs = readAll(path);
    const QString copy = m_dir.filePath("projects/ours.vtprj");
    m_dialogs->answers = {answer};
    m_dialogs->saveNames = {copy};
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), asked ? 1 : 0);
    if (asked) {
        const ScriptedDialogService::Box& box = m_dialogs->boxes.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.text, QString("The file %1 has changed on disk since it was opened: another program or another "
                                   "person has written it. If you save now, their change is lost. Do you want to "
                                   "overwrite it?")
                               .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Save);
        QCOMPARE(box.buttonTexts.value(QMessageBox::Save), QString("Save As..."));
        // No is the default, so a plain Return keeps the other program's file.
        QCOMPARE(box.defaultButton, QMessageBox::No);
    }
    if (answer == QMessageBox::Save) {
        // Save As keeps both: theirs on disk, ours in the new file.
        QCOMPARE(readAll(path), theirs);
        // The copy holds the editor's change and becomes the open file, without a change mark.
        QCOMPARE(descriptionIn(copy), QString("Changed"));
        QCOMPARE(m_window->currentFilePath(), copy);
        QVERIFY(!m_window->config()->hasChanges());
        return;
    }
    const bool refused = answer == QMessageBox::No;
    QCOMPARE(m_window->config()->hasChanges(), refused);
    if (refused)
        QCOMPARE(readAll(path), theirs);
    else
        QCOMPARE(descriptionIn(path), QString("Changed"));

    // Refused, the next Save asks again; once written, the file is the
    // project's own version again.
    m_dialogs->boxes.clear();
    m_dialogs->answers = {QMessageBox::Yes};
    m_window->config()->webServers().constFirst()->setDescription("Changed again");
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), refused ? 1 : 0);
    QCOMPARE(descriptionIn(path), QString("Changed again"));
    QVERIFY(!m_window->config()->hasChanges());
}

// The file the editor wrote itself is the version it holds: after Save and
// after Save As, the next saves ask nothing.
void tst_MainWindow::ownSavesAreNotChangesOnDisk()
{
    const QString path = writeProjectFile("own.vtprj");
    QVERIFY(m_window->openConfig(path));
    // Three saves in a row, each asking nothing: each write must become the file's known state, or
    // the second save would see a change on disk.
    for (const QString description : {"First", "Second", "Third"}) {
        m_window->config()->webServers().constFirst()->setDescription(description);
        triggerSave();
        QCOMPARE(descriptionIn(path), description);
    }
    const QString copy = m_dir.filePath("projects/own-copy.vtprj");
    m_dialogs->saveNames = {copy};
    QVERIFY(m_window->saveAs());
    for (const QString description : {"Fourth", "Fifth"}) {
        m_window->config()->webServers().constFirst()->setDescription(description);
        triggerSave();
        QCOMPARE(descriptionIn(copy), description);
    }
    QCOMPARE(m_dialogs->boxes.size(), 0);

    // And a change on disk after them is still seen.
    changeOnDisk(copy, DiskChange::Touched);
    m_window->config()->webServers().constFirst()->setDescription("Sixth");
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    // After the question the copy still holds Fifth.
    QCOMPARE(descriptionIn(copy), QString("Fifth"));
}

// A project a later start handed over is held as the version that was read.
void tst_MainWindow::handedOverFileIsHeldAsItWasRead()
{
    const QString path = writeProjectFile("handed.vtprj");
    LaterStart later;
    connect(&later.runningInstance(), &SingleInstanceGuard::argumentsReceived, m_window.get(),
            &MainWindow::onAppStartRequest);
    QVERIFY(later.handOver({"corvane-configurator", path}));
    QTRY_VERIFY(!m_window->isHandingOver());
    QCOMPARE(m_window->currentFilePath(), path);
    makeChange();
    // The first Save after the hand-over asks nothing: what the worker read counts as the file's
    // known state.
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), 0);
    // A rewrite after that is seen, so the next Save asks and the change mark stays.
    changeOnDisk(path, DiskChange::RewrittenInPlace);
    m_window->config()->webServers().constFirst()->setDescription("Changed again");
    triggerSave();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QVERIFY(m_window->config()->hasChanges());
}

// A project of a folder shared by a group stays the group's, with its mode,
// whoever saves it.
void tst_MainWindow::saveKeepsTheSharedProjectsGroupAndMode()
{
    const std::optional<gid_t> group = otherGroup();
    if (!group)
        QSKIP("the test runs in no group but its own");
    const QString path = writeProjectFile("group.vtprj");
    // uid -1 leaves the owner as it is; only the group changes.
    QCOMPARE(::chown(QFile::encodeName(path).constData(), uid_t(-1), *group), 0);
    // Mode 0664: the group may write the file, others read it.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther));
    QVERIFY(m_window->openConfig(path));
    for (const QString description : {"First", "Second"}) {
        const ino_t inode = statOf(path).st_ino;
        m_window->config()->webServers().constFirst()->setDescription(description);
        triggerSave();
        QCOMPARE(descriptionIn(path), description);
        // A new inode each time: the save replaces the file rather than writing it in place, yet
        // the group and the mode carry over.
        QVERIFY(statOf(path).st_ino != inode);
        QCOMPARE(statOf(path).st_gid, *group);
        QCOMPARE(statOf(path).st_mode & 07777, mode_t(0664));
    }
    QCOMPARE(m_dialogs->boxes.size(), 0);
}

// The child of writeFailingPartWayKeepsOldFile.
static int saveUnderLimit(int argc, char** argv)
{
    QApplication application(argc, argv);
    ConfiguratorTest::initResources();
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    const QString path = QString::fromLocal8Bit(argv[2]);
    // The limit is the file's size plus 4 KiB: a 3,000-byte project may grow to 7,096 bytes. The
    // 300 long light descriptions added below make the saved file larger than that.
    const rlimit limit{rlim_t(QFileInfo(path).size() + 4096), rlim_t(QFileInfo(path).size() + 4096)};
    setrlimit(RLIMIT_FSIZE, &limit);
    ScriptedDialogService dialogs;
    MainWindow window;
    if (!window.openConfig(path))
        return 2;
    const int server = window.config()->webServers().constFirst()->id();
    for (int i = 0; i < 300; ++i)
        ConfiguratorTest::addLight(*window.config(), server, QStringLiteral("A light with a long description %1").arg(i));
    const bool saved = window.saveAction();
    // Saved, box count and change mark as three numbers, which the parent expects as "0 1 1".
    std::printf("%d %d %d\n", int(saved), int(dialogs.boxes.size()), int(window.config()->hasChanges()));
    // Cleared so that the window goes without a pending change.
    window.config()->clearChanges();
    return 0;
}

void tst_MainWindow::loadFailures()
{
    // No active project exists yet, so Load reports it and opens nothing.
    m_window->loadConfiguration();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Could not find active configuration!"));
    QVERIFY(!m_window->hasOpenedConfig());

    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(2, 1), PathProvider::configPrjFullName()));
    m_window->loadConfiguration();
    QVERIFY(m_window->hasOpenedConfig());
    QCOMPARE(m_window->config()->webServers().size(), 2);
    // A loaded active project has no file path of its own, and the status calls it the default
    // project.
    QVERIFY(m_window->currentFilePath().isEmpty());
    QVERIFY(m_window->statusText().endsWith("Project: Default project"));
    // The working copy does not become the last opened folder.
    QVERIFY(InitSettings::lastOpenedPath() != QFileInfo(PathProvider::configTempFullName()).absolutePath());

    // A damaged active project: the error box, the loaded project stays.
    Configuration* before = m_window->config();
    QFile active(PathProvider::configPrjFullName());
    QVERIFY(active.open(QIODevice::WriteOnly | QIODevice::Truncate));
    active.write("<project");
    active.close();
    m_window->loadConfiguration();
    QCOMPARE(m_window->config(), before);
    // The damaged file gives an Error box, the last one shown.
    QCOMPARE(m_dialogs->boxes.constLast().title, QString("Error"));
}

void tst_MainWindow::activation()
{
    const QString path = writeProjectFile("activate.vtprj");
    QVERIFY(m_window->openConfig(path));
    // A description left empty is a warning: it does not block.
    m_window->config()->devices().constFirst()->setDescription("");
    const QByteArray userFile = readAll(path);
    const int version = m_window->config()->version();
    m_window->activateConfiguration();
    // One box: only the success, as no active project existed to ask about.
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Configuration activated successfully!"));
    QUuid id;
    int activeVersion = -1;
    // The active file holds the project's id and its version raised by one.
    QVERIFY(XmlSerializer::readIdVersion(PathProvider::configPrjFullName(), id, activeVersion));
    QCOMPARE(id, m_window->config()->id());
    QCOMPARE(activeVersion, version + 1);
    // The user's own file was not written: the change mark stays.
    QVERIFY(m_window->config()->hasChanges());
    QCOMPARE(readAll(path), userFile);
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());

    // Again: the overwrite question comes first.
    m_dialogs->answers = {QMessageBox::Yes};
    m_window->activateConfiguration();
    // Three boxes in all: the first success, the overwrite question with Yes and No, then the
    // second success.
    QCOMPARE(m_dialogs->boxes.size(), 3);
    QCOMPARE(m_dialogs->boxes.at(1).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_dialogs->boxes.at(2).text, QString("Configuration activated successfully!"));
}

void tst_MainWindow::activationBlockedByErrors()
{
    m_window->newFile();
    m_window->config()->addDevice(new WebServerDeviceProperties(-1)); // IP 0.0.0.0
    // The error stops activation before any version raise or write.
    m_window->activateConfiguration();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Activation operation is not allowed when there are errors"));
    QCOMPARE(m_window->config()->version(), 0);
    QVERIFY(!QFileInfo::exists(PathProvider::configPrjFullName()));
}

// The working copy's folder in the user's cache, when activation makes it.
void tst_MainWindow::activationMakesTheCacheFolderPrivate()
{
    const QString path = writeProjectFile("activate.vtprj");
    QVERIFY(m_window->openConfig(path));
    // The check hands over a folder; its parent becomes the cache, so the working copy should land
    // inside it. The lambda reports whether it did and whether the activation ended in success.
    PrivateFolderCheck::run("corvane", [this](const QString& folder) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QFileInfo(folder).path()));
        m_dialogs->answers = {QMessageBox::Yes};
        m_dialogs->boxes.clear();
        m_window->activateConfiguration();
        return PathProvider::configTempFullName().startsWith(folder + u'/')
               && QFileInfo::exists(PathProvider::configTempFullName()) && !m_dialogs->boxes.isEmpty()
               && m_dialogs->boxes.last().text == QString("Configuration activated successfully!");
    });
    // The test's own cache is set back for the tests that follow.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
}

void tst_MainWindow::activationOverwriteRefused()
{
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QByteArray active = readAll(PathProvider::configPrjFullName());
    QVERIFY(m_window->openConfig(writeProjectFile("refused.vtprj")));
    const int version = m_window->config()->version();
    // No to the overwrite question: the version stays and the active file keeps its bytes.
    m_dialogs->answers = {QMessageBox::No};
    m_window->activateConfiguration();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_window->config()->version(), version);
    QCOMPARE(readAll(PathProvider::configPrjFullName()), active);
}

void tst_MainWindow::failedActivationKeepsChangeMark()
{
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QByteArray active = readAll(PathProvider::configPrjFullName());
    QVERIFY(m_window->openConfig(writeProjectFile("nopkexec.vtprj")));
    makeChange();
    ProjectActivator* activator = privilegedActivator();
    // No file exists at this pkexec path.
    activator->setPkexecPath(m_dir.filePath("no-pkexec"));
    m_dialogs->answers = {QMessageBox::Yes};
    m_window->activateConfiguration();
    // Told before the overwrite question, which is not asked.
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
    // The box names the active folder.
    QVERIFY(m_dialogs->boxes.at(0).text.contains(QDir::toNativeSeparators(PathProvider::configPath())));
    QVERIFY(m_window->config()->hasChanges());
    QCOMPARE(readAll(PathProvider::configPrjFullName()), active);
}

void tst_MainWindow::refusedAuthorisationIsToldApart_data()
{
    QTest::addColumn<bool>("pkexecPresent");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");

    const QString refused = "The administrator authorisation needed to write the active configuration into %1 was "
                            "refused or dismissed. Nothing was changed.";
    const QString failed = "The administrator authorisation needed to write the active configuration into %1 "
                           "failed (a wrong password, or no PolicyKit agent answered). Nothing was changed.";
    const QString missing = "Could not write the active configuration into %1: the folder needs administrator "
                            "privileges, and pkexec, which asks for them, is not installed. Nothing was changed.";
    // told holds %1 for the active folder, filled in by the test.
    QTest::newRow("prompt dismissed") << true << 126 << refused;
    // pkexec answers 127 to a wrong password and when no agent answers.
    QTest::newRow("authorisation failed") << true << 127 << failed;
    QTest::newRow("no pkexec") << false << 0 << missing;
}

// A dismissed password prompt or a failed authorisation is not reported as
// a missing pkexec.
void tst_MainWindow::refusedAuthorisationIsToldApart()
{
    QFETCH(bool, pkexecPresent);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QByteArray active = readAll(PathProvider::configPrjFullName());
    QVERIFY(m_window->openConfig(writeProjectFile("privileged.vtprj")));
    ProjectActivator* activator = privilegedActivator();
    // Any existing file passes as pkexec here, since the runner replaces running it and returns
    // exitCode.
    activator->setPkexecPath(pkexecPresent ? QCoreApplication::applicationFilePath() : m_dir.filePath("no-pkexec"));
    int runs = 0;
    activator->setRunner([&runs, exitCode](const QString&, const QStringList&) {
        ++runs;
        return exitCode;
    });
    m_dialogs->answers = {QMessageBox::Yes};
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    // The runner is reached once where pkexec exists, never where it is missing.
    QCOMPARE(runs, pkexecPresent ? 1 : 0);
    // A missing pkexec is told before the overwrite question, which is not asked.
    QCOMPARE(m_dialogs->boxes.size(), pkexecPresent ? 2 : 1);
    QCOMPARE(m_dialogs->boxes.constLast().icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->boxes.constLast().text, told.arg(QDir::toNativeSeparators(PathProvider::configPath())));
    QCOMPARE(readAll(PathProvider::configPrjFullName()), active);
}

// An active path the helper would refuse is refused before anyone is asked
// for a password, with its reason.
void tst_MainWindow::destinationOutsideTheHelpersFoldersRefusedFirst()
{
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QByteArray active = readAll(PathProvider::configPrjFullName());
    QVERIFY(m_window->openConfig(writeProjectFile("elsewhere.vtprj")));
    ProjectActivator* activator = privilegedActivator();
    activator->setSystemRoot({}); // the real root: the test folder is no account's
    activator->setPkexecPath(QCoreApplication::applicationFilePath());
    int runs = 0;
    // Counts its calls; it would report success, so runs must stay at 0.
    activator->setRunner([&runs](const QString&, const QStringList&) { return ++runs, 0; });
    m_dialogs->answers = {QMessageBox::Yes};
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QCOMPARE(runs, 0);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
    // The account's home as a canonical path, links resolved, as the message names it.
    const QString account = QFileInfo(QFile::decodeName(::getpwuid(::getuid())->pw_dir)).canonicalFilePath()
        + "/.config/corvane";
    QCOMPARE(m_dialogs->boxes.at(0).text,
             QString("The active configuration is not written into %1: with administrator privileges it is written "
                     "only into your own configuration folder %2 or into the folder that an administrator names in "
                     "/etc/xdg/corvane/ActiveProjectFolder. Nothing was changed.")
                 .arg(QDir::toNativeSeparators(PathProvider::configPath()), account));
    QCOMPARE(readAll(PathProvider::configPrjFullName()), active);

    // Named by the administrator, the same folder is written.
    if (::geteuid() != 0)
        return;
    const QString root = m_dir.filePath("admin-root");
    nameAdministratorsFolder(root, PathProvider::configPath());
    activator->setSystemRoot(root);
    activator->setRunner([&runs, active = PathProvider::configPrjFullName()](const QString&, const QStringList& arguments) {
        ++runs;
        // The runner does the helper's copy from arguments.at(2) onto the active path; 4 reports a
        // failure.
        return QFile::remove(active) && copyAsTheHelper(arguments.at(2), active) ? 0 : 4;
    });
    m_dialogs->answers = {QMessageBox::Yes};
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QCOMPARE(runs, 1);
    QCOMPARE(m_dialogs->boxes.size(), 3);
    QCOMPARE(m_dialogs->boxes.at(2).text, QString("Configuration activated successfully!"));
}

// An administrator's folder on whose way another account than root may
// change a folder is refused before anyone is asked for a password, naming
// that folder; made root's alone, the same folder is written.
void tst_MainWindow::administratorsFolderOthersMayChangeRefusedFirst()
{
    if (::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's");
    const QString root = m_dir.filePath("admin-root");
    nameAdministratorsFolder(root, PathProvider::configPath());
    // The parent of the active folder.
    const QString shared = QFileInfo(PathProvider::configPath()).absolutePath();
    // Mode 0775: the group may change the parent folder.
    QVERIFY(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
    QVERIFY(m_window->openConfig(writeProjectFile("shared.vtprj")));
    ProjectActivator* activator = privilegedActivator();
    activator->setSystemRoot(root);
    activator->setPkexecPath(QCoreApplication::applicationFilePath());
    int runs = 0;
    activator->setRunner([&runs, active = PathProvider::configPrjFullName()](const QString&, const QStringList& arguments) {
        ++runs;
        // The old active file is removed, since QFile::copy will not replace it.
        QFile::remove(active);
        return copyAsTheHelper(arguments.at(2), active) ? 0 : 4;
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_dialogs->boxes.clear();
        ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
        QCOMPARE(runs, 0);
        QCOMPARE(m_dialogs->boxes.size(), 1);
        QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(m_dialogs->boxes.at(0).text,
                 QString("The active configuration is not written into %1 with administrator privileges: %2 may be "
                         "changed by other accounts than root, which could put another folder in its place. Ask your "
                         "administrator to make it writable by root alone. Nothing was changed.")
                     .arg(QDir::toNativeSeparators(PathProvider::configPath()), QDir::toNativeSeparators(shared)));
        QVERIFY(!QFileInfo::exists(PathProvider::configPrjFullName()));
    }

    // Mode 0755: only the owner may change it now.
    QVERIFY(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
    m_dialogs->boxes.clear();
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    QCOMPARE(runs, 1);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Configuration activated successfully!"));
}

void tst_MainWindow::refusalIsToldBeforeTheOverwriteQuestion_data()
{
    QTest::addColumn<QString>("refusal");

    QTest::newRow("pkexec missing") << "pkexec missing";
    QTest::newRow("no folder of the helper's") << "no folder of the helper's";
    QTest::newRow("a folder on the way others may change") << "others may change";
    QTest::newRow("a link on the way another account owns") << "another's link";
}

// An active project that cannot be replaced is told before the user is
// asked whether to overwrite it: nothing is asked, raised or written.
void tst_MainWindow::refusalIsToldBeforeTheOverwriteQuestion()
{
    QFETCH(QString, refusal);
    // The last two refusals need an administrator's file of root's, so they run only as root.
    const bool administrators = refusal == "others may change" || refusal == "another's link";
    if (administrators && ::geteuid() != 0)
        QSKIP("The administrator's file and folders must be root's");
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QByteArray active = readAll(PathProvider::configPrjFullName());
    QVERIFY(m_window->openConfig(writeProjectFile("refused-first.vtprj")));
    const int version = m_window->config()->version();
    ProjectActivator* activator = privilegedActivator();
    activator->setPkexecPath(refusal == "pkexec missing" ? m_dir.filePath("no-pkexec")
                                                         : QCoreApplication::applicationFilePath());
    int runs = 0;
    activator->setRunner([&runs](const QString&, const QStringList&) { return ++runs, 0; });
    const QString folder = QDir::toNativeSeparators(PathProvider::configPath());
    const QString shared = QFileInfo(PathProvider::configPath()).absolutePath();
    const QString link = m_dir.filePath("linked");
    const QString root = m_dir.filePath("admin-root");
    QString told;
    if (refusal == "pkexec missing") {
        told = QString("Could not write the active configuration into %1: the folder needs administrator privileges, "
                       "and pkexec, which asks for them, is not installed. Nothing was changed.")
                   .arg(folder);
    } else if (refusal == "no folder of the helper's") {
        activator->setSystemRoot({}); // the real root: the test folder is no account's
        told = QString("The active configuration is not written into %1: with administrator privileges it is "
                       "written only into your own configuration folder %2 or into the folder that an "
                       "administrator names in /etc/xdg/corvane/ActiveProjectFolder. Nothing was changed.")
                   .arg(folder, QFileInfo(QFile::decodeName(::getpwuid(::getuid())->pw_dir)).canonicalFilePath()
                                    + "/.config/corvane");
    } else if (refusal == "others may change") {
        nameAdministratorsFolder(root, PathProvider::configPath());
        activator->setSystemRoot(root);
        // Mode 0775 makes the active folder's parent writable by its group.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0775), 0);
        told = QString("The active configuration is not written into %1 with administrator privileges: %2 may be "
                       "changed by other accounts than root, which could put another folder in its place. Ask your "
                       "administrator to make it writable by root alone. Nothing was changed.")
                   .arg(folder, QDir::toNativeSeparators(shared));
    } else {
        // A link to that parent; lchown gives the link itself, not its target, to nobody.
        QVERIFY(QFile::link(shared, link));
        constexpr uid_t NOBODY = 65534; // the user "nobody" of Debian
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), NOBODY, NOBODY), 0);
        // The administrator names a folder reached through the link.
        nameAdministratorsFolder(root, link + "/corvane");
        activator->setSystemRoot(root);
        told = QString("The active configuration is not written into %1 with administrator privileges: %2 is a "
                       "symbolic link to %3 that another account than root owns, which could lead the copy "
                       "anywhere. Ask your administrator to replace it with a folder or a link of root's. Nothing "
                       "was changed.")
                   .arg(folder, QDir::toNativeSeparators(link), QDir::toNativeSeparators(shared));
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_dialogs->boxes.clear();
        m_dialogs->answers = {QMessageBox::Yes};
        ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
        QCOMPARE(m_dialogs->boxes.size(), 1);
        QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
        QCOMPARE(m_dialogs->boxes.at(0).text, told);
        QCOMPARE(runs, 0);
        QCOMPARE(m_window->config()->version(), version);
        QCOMPARE(readAll(PathProvider::configPrjFullName()), active);
    }
    // The parent's mode and the link are put back for the later tests, whichever refusal ran.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    QFile::remove(link);
}

// A project activated into the administrator's folder that other accounts
// cannot reach is told, naming the folder that keeps them out; once they
// may enter it, activation succeeds plainly.
void tst_MainWindow::outOfOthersReachIsToldInsteadOfSuccess()
{
    if (::geteuid() != 0)
        QSKIP("The administrator's file must be root's");
    const QString root = m_dir.filePath("admin-root");
    nameAdministratorsFolder(root, PathProvider::configPath());
    const QString home = m_dir.filePath("home");
    // Mode 0700 on the test home keeps every other account from entering it on the way to the
    // active folder.
    QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0700), 0);
    QVERIFY(m_window->openConfig(writeProjectFile("out-of-reach.vtprj")));
    m_window->activator()->setSystemRoot(root);
    const QString told = QString("The configuration was activated in %1, but other accounts cannot reach it: they may "
                                 "not enter %2, so their programs go on with their own active configuration. Ask your "
                                 "administrator to let every account enter %2.")
                             .arg(QDir::toNativeSeparators(PathProvider::configPath()), QDir::toNativeSeparators(home));
    // Two activations out of reach, then two within reach: each outcome twice in a row.
    for (const bool reachable : {false, false, true, true}) {
        if (reachable)
            QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0755), 0);
        makeChange();
        m_dialogs->boxes.clear();
        m_dialogs->answers = {QMessageBox::Yes};
        ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
        QVERIFY(!m_dialogs->boxes.isEmpty());
        const auto& box = m_dialogs->boxes.constLast();
        // A warning while out of reach, information once other accounts may enter.
        QCOMPARE(box.icon, reachable ? QMessageBox::Information : QMessageBox::Warning);
        QCOMPARE(box.text, reachable ? QString("Configuration activated successfully!") : told);
        QUuid id;
        int activeVersion = -1;
        QVERIFY(XmlSerializer::readIdVersion(PathProvider::configPrjFullName(), id, activeVersion));
        // The activation wrote either way: the active file holds the editor's version.
        QCOMPARE(activeVersion, m_window->config()->version());
    }
}

void tst_MainWindow::administratorsFolderOutOfReachIsToldFirst_data()
{
    QTest::addColumn<QString>("way"); // what "office" on the way to the administrator's folder is
    QTest::addColumn<QString>("told"); // %1: the test folder

    QTest::newRow("a link that leads nowhere")
        << "dangling"
        << "%1/office is a symbolic link to %1/nowhere, which does not exist";
    QTest::newRow("a link that leads round in a loop")
        << "loop"
        << "%1/office is a symbolic link to %1/office-loop that leads round in a loop or through more symbolic "
           "links than are followed";
    QTest::newRow("a file") << "file" << "%1/office is not a folder";
}

// The folder an administrator names for every account cannot be reached:
// Activate says so, naming the folder as written and what stops its way,
// before anything is asked, and writes nothing in the user's own folder.
// Once the way leads to a folder, the same activation goes on.
void tst_MainWindow::administratorsFolderOutOfReachIsToldFirst()
{
    QFETCH(QString, way);
    QFETCH(QString, told);
    if (QFileInfo::exists(QString::fromLatin1(Corvane::Activation::ActiveProjectFolders::ADMINISTRATOR_FILE)))
        QSKIP("This machine's administrator names a folder for the active project");
    const QString srv = m_dir.filePath("srv-" + way);
    QVERIFY(QDir().mkpath(srv));
    const QString office = srv + "/office";
    if (way == "dangling")
        QVERIFY(QFile::link(srv + "/nowhere", office));
    else if (way == "loop")
        QVERIFY(QFile::link(srv + "/office-loop", office) && QFile::link(office, srv + "/office-loop"));
    else
        QVERIFY(QFile(office).open(QIODevice::WriteOnly));
    const QString root = m_dir.filePath("admin-root");
    nameAdministratorsFolder(root, office + "/corvane");
    // The user's own folder, as without CORVANE_CONFIG_DIR.
    const QByteArray configDir = qgetenv("CORVANE_CONFIG_DIR");
    const QByteArray xdgConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("CORVANE_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("own-" + way)));
    // The user's own active path with the variable unset, taken now so the test can check that
    // nothing appears there.
    const QString own = PathProvider::configPrjFullName();
    QVERIFY(m_window->openConfig(writeProjectFile("unreachable.vtprj")));
    const int version = m_window->config()->version();
    m_window->activator()->setSystemRoot(root);
    const QString expected = QString("The active configuration is not written: %1, the folder that an administrator "
                                     "names in /etc/xdg/corvane/ActiveProjectFolder for every account, cannot be "
                                     "reached from your account: %2. Nothing was written, there or in your own "
                                     "configuration folder. Ask your administrator to make %1 reachable.")
                                 .arg(office + "/corvane", told.arg(srv));
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_dialogs->boxes.clear();
        m_dialogs->answers = {QMessageBox::Yes};
        ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
        QCOMPARE(m_dialogs->boxes.size(), 1);
        QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(m_dialogs->boxes.at(0).title, QString("Error"));
        QCOMPARE(m_dialogs->boxes.at(0).text, expected);
        QCOMPARE(m_window->config()->version(), version);
        QVERIFY(!QFileInfo::exists(own));
    }
    QFile::remove(office);
    // The way now leads to a real folder, so the same activation goes on.
    QVERIFY(QDir().mkpath(office));
    m_dialogs->boxes.clear();
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    // The environment is set back before the checks, so a failed check does not leave it changed.
    qputenv("CORVANE_CONFIG_DIR", configDir);
    qputenv("XDG_CONFIG_HOME", xdgConfig);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).text, QString("Configuration activated successfully!"));
}

void tst_MainWindow::activationOverReadOnlyActiveProjectFails()
{
    // A user may not replace a read-only active project, though its folder
    // is the user's (root may).
    if (!Unprivileged::here())
        return;
    const QString active = PathProvider::configPrjFullName();
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), active));
    QVERIFY(QFile::setPermissions(active, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray old = readAll(active);
    const ino_t inode = statOf(active).st_ino;
    QVERIFY(m_window->openConfig(writeProjectFile("read-only-active.vtprj")));
    m_dialogs->answers = {QMessageBox::Yes};
    ActionManager::getActionByKey(ActionManager::CONFIG_ACTIVATE_ACTION)->trigger();
    // Two boxes: the overwrite question, then the error.
    QCOMPARE(m_dialogs->boxes.size(), 2);
    QCOMPARE(m_dialogs->boxes.at(1).title, QString("Error"));
    QCOMPARE(m_dialogs->boxes.at(1).text,
             QString("Could not write the active configuration into %1: You may not write the file %2 (owner nobody, "
                     "mode 0444). The active configuration there is as it was.")
                 .arg(QFileInfo(active).absolutePath(), active));
    QCOMPARE(readAll(active), old);
    // The same inode: the active file was not replaced.
    QCOMPARE(statOf(active).st_ino, inode);
}

// Load cannot replace a working copy the user may not write: it says why,
// and the open project stays.
void tst_MainWindow::loadFailureIsToldByItsCause()
{
    if (!Unprivileged::here())
        return;
    const QString active = PathProvider::configPrjFullName();
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(2, 1), active));
    const QString working = PathProvider::configTempFullName();
    // The working copy's folder may not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(working).absolutePath()));
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 1), working));
    // Mode 0444, so the user may read the working copy but not replace it.
    QVERIFY(QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray old = readAll(working);
    QVERIFY(m_window->openConfig(writeProjectFile("open.vtprj")));
    Configuration* before = m_window->config();
    ActionManager::getActionByKey(ActionManager::CONFIG_LOAD_ACTION)->trigger();
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->boxes.at(0).text,
             QString("Could not copy the active configuration %1 into the working copy %2: You may not write the file "
                     "%2 (owner nobody, mode 0444). The project open in the editor is as it was.")
                 .arg(active, working));
    QCOMPARE(m_window->config(), before);
    QCOMPARE(readAll(working), old);
}

void tst_MainWindow::copiesWithPasswordsAreTheUsers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("copiesExist"); // of mode 0644
    QTest::addColumn<mode_t>("expected");  // of both copies

    QTest::newRow("activation makes them") << ActionManager::CONFIG_ACTIVATE_ACTION << false << mode_t(0600);
    QTest::newRow("load makes the working copy") << ActionManager::CONFIG_LOAD_ACTION << false << mode_t(0600);
    // Copies that exist keep their mode 0644; new ones are made 0600.
    QTest::newRow("activation replaces them") << ActionManager::CONFIG_ACTIVATE_ACTION << true << mode_t(0644);
}

void tst_MainWindow::copiesWithPasswordsAreTheUsers()
{
    QFETCH(QString, action);
    QFETCH(bool, copiesExist);
    QFETCH(mode_t, expected);
    // With umask 022 a file made with the default mode comes out 0644; the old umask is put back
    // after the command.
    const mode_t umask = ::umask(022);
    const QString active = PathProvider::configPrjFullName();
    const QString working = PathProvider::configTempFullName();
    // No working copy from before, unless the row writes one again.
    QFile::remove(working);
    const bool loading = action == ActionManager::CONFIG_LOAD_ACTION;
    if (copiesExist || loading) {
        QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), active));
        QVERIFY(QDir().mkpath(QFileInfo(working).absolutePath()));
    }
    if (copiesExist)
        QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), working));
    QVERIFY(m_window->openConfig(writeProjectFile("passwords.vtprj")));
    m_dialogs->answers = {QMessageBox::Yes};
    ActionManager::getActionByKey(action)->trigger();
    ::umask(umask);
    // No critical box: the command went through.
    for (const auto& box : std::as_const(m_dialogs->boxes))
        QVERIFY2(box.icon != QMessageBox::Critical, qPrintable(box.text));
    QCOMPARE(statOf(working).st_mode & 07777, expected);
    // Load does not write the active file, which keeps the 0644 it was written with.
    QCOMPARE(statOf(active).st_mode & 07777, loading ? mode_t(0644) : expected);
}

void tst_MainWindow::enableRulesInWindow()
{
    auto action = [](const QString& key) { return ActionManager::getActionByKey(key)->isEnabled(); };
    // With no project open, Save As is off and New is on.
    QVERIFY(!action(ActionManager::CONFIG_SAVE_AS_ACTION));
    QVERIFY(action(ActionManager::CONFIG_NEW_ACTION));
    QVERIFY(m_window->openConfig(writeProjectFile("rules.vtprj", 0)));
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    const int server = m_window->config()->webServers().constFirst()->id();
    // On the gateway node Remove is on and Add off; nothing has changed yet, so Save is off.
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodePlant, server));
    QVERIFY(action(ActionManager::DEVICES_REMOVE_ACTION));
    QVERIFY(!action(ActionManager::DEVICES_ADD_ACTION));
    QVERIFY(!action(ActionManager::CONFIG_SAVE_ACTION));
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, server));
    QVERIFY(action(ActionManager::DEVICES_ADD_ACTION));
    // Adding a light is a change, so Save and Remove All come on.
    ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
    QVERIFY(action(ActionManager::CONFIG_SAVE_ACTION));
    QVERIFY(action(ActionManager::DEVICES_REMOVE_ALL_ACTION));
}

void tst_MainWindow::statusLabel()
{
    // Nothing open: the label ends with the bare prefix. A new project and the default-project
    // status give fixed texts with three leading spaces.
    QVERIFY(m_window->statusText().endsWith("Project: "));
    m_window->newFile();
    QCOMPARE(m_window->statusText(), QString("   Project: New project"));
    m_window->updateStatusLabel(MainWindow::STATUS_DEFAULT_PROJECT);
    QCOMPARE(m_window->statusText(), QString("   Project: Default project"));
}

void tst_MainWindow::arabicTurnsWindowRightToLeft()
{
    m_window->switchLayoutDirection(Corvane::Utilities::Localization::LanguageSettings::ARABIC_LOCALE);
    QCOMPARE(m_window->layoutDirection(), Qt::RightToLeft);
    // Any other locale, Italian here, turns the window back to left to right.
    m_window->switchLayoutDirection("it_IT");
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
}

// In a right-to-left status text (Arabic), the path's first slash stays
// before its first folder instead of moving to the path's end.
void tst_MainWindow::projectPathReadsLeftToRightInRightToLeftText()
{
    ArabicProjectLabel arabic;
    // Installed only for this label, then removed, so other texts stay as they were.
    QCoreApplication::installTranslator(&arabic);
    m_window->updateStatusLabel(QStringLiteral("/home/user/demo.vtprj"));
    QCoreApplication::removeTranslator(&arabic);
    const QString text = m_window->statusText();
    QTextLayout layout(text, m_window->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // 2000 px keeps the text on one line, so positions along it can be compared.
    line.setLineWidth(2000);
    layout.endLayout();
    const int slash = text.indexOf(u'/');
    QVERIFY(slash > 0);
    // The slash's edge lies left of the next character's, so the path reads left to right inside
    // the right-to-left text.
    QVERIFY2(line.cursorToX(slash) < line.cursorToX(slash + 1), qPrintable(text));
}

void tst_MainWindow::brandSiteAndAbout()
{
    QUrl opened;
    // The opener records the URL and reports success, so nothing is actually opened.
    m_window->setUrlOpener([&opened](const QUrl& url) { return opened = url, true; });
    ActionManager::getActionByKey(ActionManager::BRAND_SITE_ACTION)->trigger();
    QCOMPARE(opened, QUrl("http://" + InitSettings::domainName()));
    // Import exists, with its texts, but is offered in no menu and on no tool bar.
    QAction* import = ActionManager::getActionByKey(ActionManager::IMPORT_DATA_ACTION);
    QVERIFY(import);
    QCOMPARE(import->text(), QString("&Import data..."));
    QCOMPARE(import->associatedObjects(), QList<QObject*>{});

    // About shows the about box centred on the window.
    m_window->setGeometry(100, 80, 950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    ActionManager::getActionByKey(ActionManager::ABOUT_ACTION)->trigger();
    auto* box = m_window->findChild<Corvane::Gadgets::SplashScreen*>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    const QPoint centre = m_window->geometry().center();
    // Centred with whole pixels: a box 401 px wide has its left edge 200 px left of the window's
    // centre.
    QCOMPARE(box->pos(), centre - QPoint((box->width() - 1) / 2, (box->height() - 1) / 2));
}

void tst_MainWindow::aboutBoxClosesWithKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("escape") << int(Qt::Key_Escape);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void tst_MainWindow::aboutBoxClosesWithKeys()
{
    QFETCH(int, key);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    ActionManager::getActionByKey(ActionManager::ABOUT_ACTION)->trigger();
    auto* box = m_window->findChild<Corvane::Gadgets::SplashScreen*>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // Keys go to the active window, so the box must have become it first.
    QTRY_COMPARE(QApplication::activeWindow(), box);
    QTest::keyClick(QApplication::activeWindow(), Qt::Key(key));
    QTRY_VERIFY(!box->isVisible());
}

void tst_MainWindow::deviceCommandsInMenuAndKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("rows");

    const QStringList lights{"Light 1", "Light 2", "Light 3"};
    // rows lists the descriptions the table shows after the key, starting from three lights.
    QTest::newRow("Insert in the tree") << "devicesTree" << -1 << QKeySequence(Qt::Key_Insert)
                                        << (lights + QStringList{"Actuator"});
    QTest::newRow("Insert in the table") << "devicesTable" << 0 << QKeySequence(Qt::Key_Insert)
                                         << (lights + QStringList{"Actuator"});
    QTest::newRow("Delete in the table") << "devicesTable" << 0 << QKeySequence(Qt::Key_Delete)
                                         << QStringList{"Light 2", "Light 3"};
    QTest::newRow("Ctrl+Down in the table") << "devicesTable" << 0 << QKeySequence(Qt::CTRL | Qt::Key_Down)
                                            << QStringList{"Light 2", "Light 1", "Light 3"};
    QTest::newRow("Ctrl+Up in the table") << "devicesTable" << 2 << QKeySequence(Qt::CTRL | Qt::Key_Up)
                                          << QStringList{"Light 1", "Light 3", "Light 2"};
    // Delete in the validation list removes no device.
    QTest::newRow("Delete in the validation list") << "validationList" << 0 << QKeySequence(Qt::Key_Delete) << lights;
}

void tst_MainWindow::deviceCommandsInMenuAndKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, selectedRow);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, rows);

    // The device commands are entries of a menu of the menu bar.
    QStringList entries;
    for (const QAction* menu : m_window->menuBar()->actions()) {
        // The menu that holds Add is the device menu; its entries are listed by object name.
        if (menu->menu() && menu->menu()->actions().contains(ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION))) {
            for (const QAction* entry : menu->menu()->actions())
                entries << entry->objectName();
        }
    }
    // QString() is the separator's empty object name.
    QCOMPARE(entries, (QStringList{ActionManager::DEVICES_ADD_ACTION, ActionManager::DEVICES_REMOVE_ACTION,
                                   ActionManager::DEVICES_REMOVE_ALL_ACTION, QString(),
                                   ActionManager::DEVICES_MOVE_UP_ACTION, ActionManager::DEVICES_MOVE_DOWN_ACTION}));

    QVERIFY(m_window->openConfig(writeProjectFile("keys.vtprj", 3)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    AdminConfigurator* admin = m_window->adminConfigurator();
    admin->devicesTree()->setCurrentIndex(
        admin->devicesTree()->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    DeviceTableView* table = admin->devicesTable();
    if (selectedRow >= 0)
        table->selectRow(selectedRow);
    auto* target = admin->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    // Yes for any confirmation the key asks.
    m_dialogs->answers = {QMessageBox::Yes};
    QTest::keySequence(target, key);
    QStringList shown;
    for (const BaseDeviceProperties* device : table->devices())
        shown << device->description();
    QCOMPARE(shown, rows);
}

void tst_MainWindow::columnWidthsReachTheSettingsFile()
{
    QVERIFY(m_window->openConfig(writeProjectFile("widths.vtprj", 3)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    AdminConfigurator* admin = m_window->adminConfigurator();
    admin->devicesTree()->setCurrentIndex(
        admin->devicesTree()->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    admin->devicesTable()->selectRow(1);
    // The first two columns dragged to 111 and 122 px.
    admin->devicesTable()->horizontalHeader()->resizeSection(0, 111);
    admin->devicesTable()->horizontalHeader()->resizeSection(1, 122);
    QTest::mouseClick(admin->findChild<QToolBar*>()->widgetForAction(
                          ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)),
                      Qt::LeftButton);
    m_dialogs->saveAnswers = {QMessageBox::Discard};
    // Closing writes the settings; the project is discarded.
    QVERIFY(m_window->close());
    // Cleared in memory, so the read below gets only what the file holds.
    InitSettings::configuratorColumnWidths().clear();
    InitSettings::readSettings();
    const QList<int> saved = InitSettings::configuratorColumnWidths().values(DevicesTreeModel::NodeLights);
    QVERIFY(!saved.isEmpty());
    // values() lists the widths so that column 0's 111 comes last and column 1's 122 just before
    // it.
    QCOMPARE(saved.constLast(), 111);
    QCOMPARE(saved.at(saved.size() - 2), 122);
    // The columns the user left alone are stored as fitted (0).
    QCOMPARE(saved.first(saved.size() - 2), QList<int>(saved.size() - 2, 0));
}

namespace {

// Checks that every column of table but skipped is as wide as its title
// and the cells on screen need, and that the columns stay within the table.
void checkColumnsInView(const DeviceTableView* table, int skipped = -1)
{
    QList<int> titles;
    // columnNeeds gives each column's need and fills titles with the width of each title.
    const QList<int> needs = columnNeeds(table, titles);
    int total = 0;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        total += table->columnWidth(column);
        const int needed = needs.at(column);
        QVERIFY2(column == skipped || table->columnWidth(column) >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(column).arg(table->columnWidth(column)).arg(needed)));
    }
    // All columns together fit the viewport, so no horizontal scroll bar shows.
    QVERIFY2(total <= table->viewport()->width(), qPrintable(QString::number(total)));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

// The tool tip that the table shows over cell; empty for none.
QString toolTipOver(DeviceTableView* table, const QModelIndex& cell)
{
    // Any tool tip is hidden and awaited gone first, so a tip shown after the event comes from
    // this cell.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tool tip stays)");
    const QPoint at = table->visualRect(cell).center();
    // A ToolTip help event at the cell's centre, as a pointer resting there gives.
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(table->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// A description far longer than the editor allows, from a file: at the
// window's first size every column of the page stays in view, the long
// text elided with the whole of it as tool tip; shortened in its editor,
// its column narrows. Twice, the project opened anew; saving then cuts the
// text to the editor's length.
void tst_MainWindow::longDescriptionLeavesEveryColumnInView()
{
    const QString longText =
        QStringLiteral("Ceiling light of the living room, the one by the window facing the garden, dimmed by the "
                       "switch beside the door and the scene of the evening.")
            .leftJustified(150, u'.');
    QCOMPARE(longText.size(), 150);
    auto project = ConfiguratorTest::makeProject(1, 4);
    const int server = project->webServers().constFirst()->id();
    // Longer than this program writes: as another tool or a hand edit
    // leaves it in the file.
    ConfiguratorTest::addLight(*project, server, QStringLiteral("LONG_TEXT"));
    const QString path = m_dir.filePath("projects/long.vtprj");
    QVERIFY(XmlSerializer::write(*project, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The short text is swapped for the long one in the written bytes, past what the editor
    // accepts.
    const QByteArray content = file.readAll().replace("LONG_TEXT", longText.toUtf8());
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();
    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    AdminConfigurator* admin = m_window->adminConfigurator();
    DeviceTableView* table = admin->devicesTable();

    for (int round = 0; round < 2; ++round) {
        QVERIFY(m_window->openConfig(path));
        admin->devicesTree()->setCurrentIndex(admin->devicesTree()->findIndex(
            DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
        QCoreApplication::processEvents();
        // Row 4 is the added light, after the four made with the project.
        const QModelIndex cell = table->model()->index(4, 0);
        QCOMPARE(cell.data().toString(), longText);
        checkColumnsInView(table, 0);
        // Narrower than the text needs, so the text is elided.
        QVERIFY(table->columnWidth(0) < table->sizeHintForIndex(cell).width());
        QCOMPARE(toolTipOver(table, cell), longText);
        // A description that fits has no tip.
        QCOMPARE(toolTipOver(table, table->model()->index(0, 0)), QString());

        const int cutWidth = table->columnWidth(0);
        auto* editor = ConfiguratorTest::openEditor<QLineEdit>(table, cell);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Porch");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!table->isEditing());
        QCOMPARE(cell.data().toString(), QString("Porch"));
        // Shortened to "Porch", the column narrows below the width it had with the long text.
        QVERIFY2(table->columnWidth(0) < cutWidth, qPrintable(QString::number(table->columnWidth(0))));
        checkColumnsInView(table);
        // Cleared so the next openConfig asks nothing.
        m_window->config()->clearChanges();
    }

    QVERIFY(m_window->openConfig(path));
    QVERIFY(m_window->saveAction());
    const std::unique_ptr<Configuration> saved(XmlSerializer::read(path));
    QList<BaseDeviceProperties*> lights;
    saved->getDevicesByGroup(lights, BaseDeviceProperties::Lights, saved->webServers().constFirst()->id(), true);
    // Saving cuts the text to maxDescriptionChars().
    QCOMPARE(lights.constLast()->description(), longText.left(InitSettings::maxDescriptionChars()));
}

// A column the user dragged keeps its width across page switches, the
// project opened anew and the settings written and read (the program
// started again); twice. Widths an earlier version stored as the columns
// showed are fitted instead, and written anew in today's form.
void tst_MainWindow::draggedWidthKeptAcrossReopen()
{
    // Widths in the earlier form: bare numbers for each column of the lights page, with no marker
    // for a dragged one.
    QSettings(PathProvider::iniFilePath(), QSettings::IniFormat)
        .setValue(InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY,
                  QStringLiteral("%1:130 %1:130 %1:130 %1:260 %1:240").arg(int(DevicesTreeModel::NodeLights)));
    InitSettings::readSettings();
    const QString path = writeProjectFile("dragged.vtprj", 3);
    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    AdminConfigurator* admin = m_window->adminConfigurator();
    DeviceTableView* table = admin->devicesTable();
    const auto showPage = [&](DevicesTreeModel::NodeType node) {
        admin->devicesTree()->setCurrentIndex(
            admin->devicesTree()->findIndex(node, m_window->config()->webServers().constFirst()->id()));
        QCoreApplication::processEvents();
    };
    QVERIFY(m_window->openConfig(path));
    showPage(DevicesTreeModel::NodeLights);
    // Fitted: every column in view, Type and Address no wider than the
    // room shared out gives them.
    checkColumnsInView(table);
    // Fitted: the stored 240 and 260 are not both kept.
    QVERIFY(table->columnWidth(0) < 240 || table->columnWidth(1) < 260);

    const int pul = 3;
    // Column 3 is widened by 70 px from its fitted width.
    const int pulWidth = table->columnWidth(pul) + 70;
    table->horizontalHeader()->resizeSection(pul, pulWidth);
    for (int round = 0; round < 2; ++round) {
        showPage(DevicesTreeModel::NodeSensors);
        showPage(DevicesTreeModel::NodeLights);
        QVERIFY(table->columnWidth(pul) >= pulWidth);
        checkColumnsInView(table);
        m_window->config()->clearChanges();
        QVERIFY(m_window->openConfig(path));
        showPage(DevicesTreeModel::NodeLights);
        QVERIFY(table->columnWidth(pul) >= pulWidth);
        showPage(DevicesTreeModel::NodeSensors);
        QVERIFY(InitSettings::writeSettings());
        const QString written = QSettings(PathProvider::iniFilePath(), QSettings::IniFormat)
                                    .value(InitSettings::CONFIGURATOR_COLUMN_WIDTHS_KEY)
                                    .toString();
        // Today's form: the word dragged, then one entry per column, 0 for a fitted column and the
        // width for the dragged one.
        QCOMPARE(written, QStringLiteral("dragged %1:0 %1:%2 %1:0 %1:0 %1:0")
                              .arg(int(DevicesTreeModel::NodeLights))
                              .arg(pulWidth));
        InitSettings::readSettings();
    }
}

void tst_MainWindow::languageSwitchKeepsTypedText()
{
    QVERIFY(m_window->openConfig(writeProjectFile("language.vtprj")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    AdminConfigurator* admin = m_window->adminConfigurator();
    admin->devicesTree()->setCurrentIndex(
        admin->devicesTree()->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    DeviceTableView* table = admin->devicesTable();
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(table, table->model()->index(0, 0));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Typed");
    auto* language = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    QVERIFY(language && !language->menu()->actions().isEmpty());
    // Choosing a language while the editor is open must keep the typed text in the project.
    language->menu()->actions().constFirst()->trigger();
    QCOMPARE(m_window->config()->devices().constFirst()->description(), QString("Typed"));
}

void tst_MainWindow::typedTextReachesEveryCommand_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("written");

    // Where the typed text must arrive: the user's file (directly, or
    // through the ask-to-save question), the file saved as, the active one.
    QTest::newRow("save") << ActionManager::CONFIG_SAVE_ACTION << "mine";
    QTest::newRow("save as") << ActionManager::CONFIG_SAVE_AS_ACTION << "saved as";
    QTest::newRow("activate") << ActionManager::CONFIG_ACTIVATE_ACTION << "active";
    QTest::newRow("new") << ActionManager::CONFIG_NEW_ACTION << "mine";
    QTest::newRow("open") << ActionManager::CONFIG_OPEN_ACTION << "mine";
    QTest::newRow("load configuration") << ActionManager::CONFIG_LOAD_ACTION << "mine";
    QTest::newRow("hand-over") << QString() << "mine";
    QTest::newRow("exit") << ActionManager::EXIT_ACTION << "mine";
}

void tst_MainWindow::typedTextReachesEveryCommand()
{
    QFETCH(QString, action);
    QFETCH(QString, written);

    const QString mine = writeProjectFile("typed.vtprj");
    const QString other = writeProjectFile("other.vtprj", 3);
    const QString savedAs = m_dir.filePath("projects/saved-as.vtprj");
    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 2), PathProvider::configPrjFullName()));
    QVERIFY(m_window->openConfig(mine));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    auto* editor = ConfiguratorTest::openEditor<QLineEdit>(table, table->model()->index(0, 0));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Typed");
    // Typed text in an open editor is not yet a change of the project.
    QVERIFY(!m_window->config()->hasChanges());
    // The typed text counts as a change: Save is offered.
    QVERIFY(ActionManager::getActionByKey(ActionManager::CONFIG_SAVE_ACTION)->isEnabled());

    // Each kind of question gets an answer that writes: Save to ask-to-save, Yes to overwrite, a
    // name to Save As, and other.vtprj to Open.
    m_dialogs->saveAnswers = {QMessageBox::Save};
    m_dialogs->answers = {QMessageBox::Yes};
    m_dialogs->saveNames = {savedAs};
    m_dialogs->openNames = {other};
    if (action.isEmpty())
    {
        m_window->onAppStartRequest({"corvane-configurator", other});
        QTRY_VERIFY(!m_window->isHandingOver());
    } else
        ActionManager::getActionByKey(action)->trigger();

    // written picks the file: mine, the saved-as name, or the active project.
    const QString file = written == "mine" ? mine : written == "saved as" ? savedAs : PathProvider::configPrjFullName();
    std::unique_ptr<Configuration> saved(XmlSerializer::read(file));
    QVERIFY(saved);
    QCOMPARE(saved->devices().constFirst()->description(), QString("Typed"));
}

void tst_MainWindow::handOverWaitsForTheRunningCommand_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QMessageBox::StandardButton>("saveAnswer");

    QTest::newRow("overwrite question of Activate") << ActionManager::CONFIG_ACTIVATE_ACTION << QMessageBox::Save;
    QTest::newRow("remove question") << ActionManager::DEVICES_REMOVE_ACTION << QMessageBox::Discard;
}

void tst_MainWindow::handOverWaitsForTheRunningCommand()
{
    QFETCH(QString, action);
    QFETCH(QMessageBox::StandardButton, saveAnswer);

    QVERIFY(XmlSerializer::write(*ConfiguratorTest::makeProject(1, 0), PathProvider::configPrjFullName()));
    const QString mine = writeProjectFile("mine.vtprj", 2);
    // The same ids, and a gateway without address: an error.
    auto handedProject = ConfiguratorTest::makeProject(1, 2);
    handedProject->webServers().constFirst()->setNetAddress(DeviceNetworkAddress());
    const QString handed = m_dir.filePath("projects/handed.vtprj");
    QVERIFY(XmlSerializer::write(*handedProject, handed));

    QVERIFY(m_window->openConfig(mine));
    const QUuid mineId = m_window->config()->id();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    table->selectRow(0);
    // The row Remove targets; the handed project has the same ids, so this id is found again once
    // it is open.
    const int removed = table->selectedDeviceId();

    // A double-click on a file while the command's question is open.
    m_dialogs->whileNextBoxIsOpen = [this, handed] { m_window->onAppStartRequest({"corvane-configurator", handed}); };
    m_dialogs->answers = {QMessageBox::Yes};
    m_dialogs->saveAnswers = {saveAnswer};
    ActionManager::getActionByKey(action)->trigger();

    // The command finished on the project it started with, then the
    // handed-over file was opened, untouched.
    if (action == ActionManager::CONFIG_ACTIVATE_ACTION) {
        QCOMPARE(m_dialogs->boxes.constLast().text, QString("Configuration activated successfully!"));
        QUuid activeId;
        int version = -1;
        QVERIFY(XmlSerializer::readIdVersion(PathProvider::configPrjFullName(), activeId, version));
        QCOMPARE(activeId, mineId);
    }
    QTRY_COMPARE(m_window->currentFilePath(), handed);
    // Found with two lights: the handed project opened untouched, after the command had finished
    // on its own project.
    QVERIFY(m_window->config()->getDeviceById(removed));
    QCOMPARE(m_window->config()->devices().size(), 2);
}

void tst_MainWindow::fileDialogsStartInAFolderThatExists()
{
    // An account without a documents folder.
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdgConfig = qgetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir().mkpath(m_dir.filePath("home")));
    qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("home/.config")));
    // No last opened folder, so the window must find one of its own.
    InitSettings::lastOpenedPath().clear();
    const QString folder = m_window->lastOpenedConfigFolderPath();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", xdgConfig);
    // A home without a documents folder gives the home itself.
    QCOMPARE(folder, m_dir.filePath("home"));
}

void tst_MainWindow::secondWindowAfterFirstClosed()
{
    m_window->close();
    m_window.reset();
    // Actions go with their window: after the reset none is registered.
    QVERIFY(!ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION));
    m_window = std::make_unique<MainWindow>();
    QAction* newAction = ActionManager::getActionByKey(ActionManager::CONFIG_NEW_ACTION);
    QVERIFY(newAction);
    // The new action belongs to the second window.
    QCOMPARE(newAction->parent(), m_window.get());
    newAction->trigger();
    QVERIFY(m_window->hasOpenedConfig());
    // The second window offers each language once, as the first did.
    const auto offered = [this] {
        QStringList codes;
        auto* button = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
        for (const QAction* action : button ? button->menu()->actions() : QList<QAction*>())
            codes << action->data().toString();
        return codes;
    };
    QStringList expected;
    for (const auto& language : MainWindow::locales())
        expected << language.locale();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(offered(), expected);
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(offered(), expected);
    // createAction refuses a key that is already registered.
    QVERIFY(!ActionManager::createAction(ActionManager::CONFIG_NEW_ACTION, QIcon()));
}

void tst_MainWindow::languageButtonKeepsItsGroundWhenHovered()
{
    m_window->resize(900, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    QVERIFY(button);
    // The window is grabbed, not the button alone: the button must show the
    // tool bar's ground through it.
    const auto cornerOf = [this, button] {
        const QRect area(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
        return m_window->grab(area).toImage().pixelColor(1, 1);
    };
    const QColor resting = cornerOf();

    QTest::mouseMove(button, button->rect().center());
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QColor hovered = cornerOf();
    // Lightness above 96 in both states: the corner stays light, hovered or not.
    QVERIFY2(hovered.lightness() > 96 && resting.lightness() > 96,
             qPrintable(QStringLiteral("resting %1, hovered %2").arg(resting.name(), hovered.name())));
}

// The languages of the build's catalogues are offered; the one chosen with
// the flag button is shown at once, Arabic right to left.
void tst_MainWindow::flagButtonSwitchesLanguageAtOnce()
{
    using Corvane::Utilities::Localization::LanguageSettings;
    QStringList offered;
    for (const auto& locale : MainWindow::locales())
        offered.append(locale.locale());
    // The offered locales match the build's space-separated list, in its order.
    QCOMPARE(offered, QStringLiteral(CORVANE_OFFERED_LOCALES).split(u' '));

    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    QVERIFY(button && button->menu());
    const auto choose = [button](const QString& locale) {
        const QList<QAction*> actions = button->menu()->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&locale](const QAction* action) { return action->data() == locale; });
        if (found != actions.end())
            (*found)->trigger();
        return found != actions.end();
    };
    const auto fileMenuTitle = [this] { return m_window->menuBar()->actions().constFirst()->text(); };
    // The help text and the dialogs the window opens turn with it.
    const auto helpDirection = [this] {
        const QTextEdit* help = m_window->findChild<QTextEdit*>(QStringLiteral("helpEdit"));
        return help->document()->defaultTextOption().textDirection();
    };
    QCOMPARE(fileMenuTitle(), QStringLiteral("&File"));
    for (const QString& locale : {QStringLiteral("de_DE"), LanguageSettings::ARABIC_LOCALE}) {
        QTranslator catalogue;
        // The catalogue is loaded directly to learn the expected text of &File.
        QVERIFY(catalogue.load(QStringLiteral("VantrelConfig_") + locale, PathProvider::translationsPath()));
        const QString translated = catalogue.translate("Corvane::Configurator::MainWindow", "&File");
        QVERIFY2(!translated.isEmpty() && translated != u"&File", qPrintable(locale));
        QVERIFY(choose(locale));
        QCOMPARE(fileMenuTitle(), translated);
        const Qt::LayoutDirection direction =
            locale == LanguageSettings::ARABIC_LOCALE ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(m_window->layoutDirection(), direction);
        QCOMPARE(helpDirection(), direction);
        // A new dialog whose parent is the window takes the direction too.
        QCOMPARE(QDialog(m_window.get()).layoutDirection(), direction);
    }
    QVERIFY(choose(LanguageSettings::DEFAULT_LOCALE));
    QCOMPARE(fileMenuTitle(), QStringLiteral("&File"));
    QCOMPARE(m_window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(helpDirection(), Qt::LeftToRight);
    QCOMPARE(QDialog(m_window.get()).layoutDirection(), Qt::LeftToRight);
}

// The demo with its CD player of a type a later version might write: the
// window says so on open and Save As writes it back as it was.
void tst_MainWindow::unknownDeviceIsToldAndSavedBack()
{
    QByteArray demo = readAll(QStringLiteral(DEMO_PROJECT));
    QVERIFY(demo.contains(R"(type="23002" description="CD player")"));
    // The CD player's type becomes one this program does not know.
    demo.replace(R"(type="23002" description="CD player")", R"(type="23009" description="CD player")");
    const QString path = m_dir.filePath("projects/later.vtprj");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(demo) == demo.size());
    file.close();

    LogCapture log;
    QVERIFY(m_window->openConfig(path));
    // The unknown device is logged with its id and line.
    QVERIFY(log.contains(QStringLiteral("keeping device 28 of unknown type 23009 (line 112) as read")));
    const QAbstractItemModel* findings = m_window->adminConfigurator()->validationList()->model();
    QStringList texts;
    for (int row = 0; row < findings->rowCount(); ++row)
        texts << findings->index(row, 0).data().toString();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QStringLiteral("\"CD player\" (id 28) on line 112")), qPrintable(texts.first()));
    const int known = m_window->config()->devicesCount();

    // Saved as another file, twice over: the device comes back each time.
    for (const QString& name : {QStringLiteral("copy-1.vtprj"), QStringLiteral("copy-2.vtprj")}) {
        const QString copy = m_dir.filePath("projects/" + name);
        m_dialogs->saveNames = {copy};
        QVERIFY(m_window->saveAs());
        const QByteArray written = readAll(copy);
        QVERIFY(written.contains(R"(<device id="28" group="7" type="23009" description="CD player">)"));
        QVERIFY(m_window->openConfig(copy));
        QCOMPARE(m_window->config()->devicesCount(), known);
        // One kept element: the unknown device carried through.
        QCOMPARE(m_window->config()->keptElements().size(), 1);
    }
}

namespace {

// The pane of the administration view that holds the keyboard focus, by
// object name.
QString focusedPane(const AdminConfigurator* view)
{
    // Walks from the focus widget up its parents, stopping at the view; the first known pane name
    // wins, empty where the focus is outside every pane.
    const QStringList panes{"devicesTree", "soundSystemTable", "devicesTable", "helpEdit", "validationList"};
    for (QWidget* widget = QApplication::focusWidget(); widget && widget != view; widget = widget->parentWidget()) {
        if (panes.contains(widget->objectName()))
            return widget->objectName();
    }
    return QString();
}

void pressOn(QWidget* widget, const QKeySequence& keys)
{
    // Only the sequence's first combination is sent, as one key click with its modifiers.
    const QKeyCombination combination = keys[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

} // namespace

void tst_MainWindow::keysGoRoundThePanes_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("editing"); // a cell's editor open at the start
    QTest::addColumn<QStringList>("panes");

    // From the table, forward reaches help, validation, tree, the table again, then help.
    const QStringList forward{"helpEdit", "validationList", "devicesTree", "devicesTable", "helpEdit"};
    const QStringList backward{"devicesTree", "validationList", "helpEdit", "devicesTable", "devicesTree"};
    // Shift+Tab arrives as Backtab with Shift held.
    const QKeySequence ctrlShiftTab(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    for (const bool editing : {false, true}) {
        const char* start = editing ? ", from an open editor" : "";
        QTest::addRow("Ctrl+Tab%s", start) << QKeySequence(Qt::CTRL | Qt::Key_Tab) << editing << forward;
        QTest::addRow("F6%s", start) << QKeySequence(Qt::Key_F6) << editing << forward;
        QTest::addRow("Ctrl+Shift+Tab%s", start) << ctrlShiftTab << editing << backward;
        QTest::addRow("Shift+F6%s", start) << QKeySequence(Qt::SHIFT | Qt::Key_F6) << editing << backward;
    }
}

// The keyboard reaches every pane from a table and comes back to it, round
// and round; Tab stays with the table's cells.
void tst_MainWindow::keysGoRoundThePanes()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, editing);
    QFETCH(QStringList, panes);

    QVERIFY(m_window->openConfig(writeProjectFile("panes.vtprj", 3)));
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    AdminConfigurator* view = m_window->adminConfigurator();
    DevicesTree* tree = view->devicesTree();
    DeviceTableView* table = view->devicesTable();
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLights, m_window->config()->webServers().constFirst()->id()));
    const QModelIndex description = table->model()->index(1, 0);
    // A click on row 1's description gives the table the focus.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(description).center());
    QCOMPARE(focusedPane(view), QStringLiteral("devicesTable"));
    // Tab moves to the next cell of the row and keeps the focus in the table.
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    QCOMPARE(focusedPane(view), QStringLiteral("devicesTable"));
    if (editing) {
        table->setCurrentIndex(description);
        QTest::keyClick(table, Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        // Typed but not committed yet.
        QTest::keyClicks(QApplication::focusWidget(), "Hall");
    }

    QStringList reached;
    for (int press = 0; press < panes.size(); ++press) {
        pressOn(QApplication::focusWidget(), keys);
        reached << focusedPane(view);
    }
    QCOMPARE(reached, panes);
    if (editing) // leaving the cell wrote what was typed
        QCOMPARE(table->model()->index(1, 0).data().toString(), QStringLiteral("Hall"));

    // On the sound-system page its own table is a pane too.
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeSoundSystem, m_window->config()->webServers().constFirst()->id()));
    tree->setFocus();
    QStringList soundPanes;
    // Five presses on the sound-system page, which has a pane more; the fifth lands back on the
    // tree.
    for (int press = 0; press < 5; ++press) {
        pressOn(QApplication::focusWidget(), keys);
        soundPanes << focusedPane(view);
    }
    QVERIFY2(soundPanes.contains(QStringLiteral("soundSystemTable")), qPrintable(soundPanes.join(u' ')));
    QCOMPARE(soundPanes.last(), QStringLiteral("devicesTree"));
}

void tst_MainWindow::tabPassesOverCaptions_data()
{
    QTest::addColumn<int>("node");
    QTest::newRow("gateway") << int(DevicesTreeModel::NodePlant);
    QTest::newRow("general parameters") << int(DevicesTreeModel::NodeGeneralParams);
}

// Tab and Shift+Tab on the gateway and general-parameter pages go from value
// to value, never to a caption.
void tst_MainWindow::tabPassesOverCaptions()
{
    QFETCH(int, node);

    QVERIFY(m_window->openConfig(writeProjectFile("captions.vtprj", 1)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    // General parameters belong to no gateway, so -1.
    const int server = node == DevicesTreeModel::NodePlant ? m_window->config()->webServers().constFirst()->id() : -1;
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeType(node), server));
    const QAbstractItemModel* model = table->model();
    QVERIFY(model);
    const QModelIndex first = model->index(0, 1);
    QVERIFY(first.flags().testFlag(Qt::ItemIsEditable));
    // As after Ctrl+Tab into the table.
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(first);

    QList<QModelIndex> visited{first};
    // One Tab per row brings the cursor round the page back to the first value.
    for (int press = 0; press < model->rowCount(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << table->currentIndex();
    }
    for (const QModelIndex& cell : std::as_const(visited))
        QVERIFY2(cell.flags().testFlag(Qt::ItemIsEditable), qPrintable(cell.data().toString()));
    QVERIFY(visited.at(1).row() > 0);
    QCOMPARE(visited.last(), first); // round the page
    // Shift+Tab goes back one value, to the last one before the wrap.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(table->currentIndex(), visited.at(visited.size() - 2));
    QVERIFY(table->currentIndex().flags().testFlag(Qt::ItemIsEditable));
}

bool tst_MainWindow::chooseLanguage(const QString& locale)
{
    // Triggers the language button's entry whose data is locale; false where the button, its menu
    // or that locale is missing.
    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("languageButton"));
    if (!button || !button->menu())
        return false;
    for (QAction* action : button->menu()->actions()) {
        if (action->data() == locale) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void tst_MainWindow::typeCellsReadWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("ar_SA")}) {
        for (int width : {1900, 950})
            QTest::addRow("%s, %d px", qPrintable(locale), width) << locale << width;
    }
}

// Every type cell of the demo's pages reads whole where the page's texts
// fit the table together, the editor of a load's type always; the room
// left is shared out rather than given to the last column, in every
// language, in a wide and in a normal window.
void tst_MainWindow::typeCellsReadWhole()
{
    QFETCH(QString, locale);
    QFETCH(int, width);

    QVERIFY(m_window->openConfig(QStringLiteral(DEMO_PROJECT)));
    m_window->resize(width, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(chooseLanguage(locale));
    QCoreApplication::processEvents();

    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    const int server = m_window->config()->webServers().constFirst()->id();
    int typeCells = 0;
    int pagesWhole = 0;
    for (int node = DevicesTreeModel::NodeLights; node <= DevicesTreeModel::NodeLoad; ++node) {
        const auto type = DevicesTreeModel::NodeType(node);
        tree->setCurrentIndex(tree->findIndex(type, server));
        QCoreApplication::processEvents();
        const auto* model = qobject_cast<const TableModels::BaseTableModel*>(table->model());
        QVERIFY(model && model->rowCount() > 0);
        QList<int> titles;
        const QList<int> needs = columnNeeds(table, titles);
        // A page whose needs exceed the view is not checked; only pages that fit whole count.
        if (std::accumulate(needs.cbegin(), needs.cend(), 0) > table->viewport()->width())
            continue;
        ++pagesWhole;
        const QFontMetrics metrics(table->font());
        for (TableModels::Column column : {TableModels::Column::Type, TableModels::Column::SecondType}) {
            const int section = model->columnIndex(column);
            if (section < 0)
                continue;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex cell = model->index(row, section);
                const QString text = cell.data().toString();
                // The icon's width is added to the text's where the cell has one.
                const int icon = cell.data(Qt::DecorationRole).isNull() ? 0 : table->iconSize().width();
                QVERIFY2(table->columnWidth(section) >= drawnWidth(table, cell)
                             && table->columnWidth(section) > metrics.horizontalAdvance(text) + icon,
                         qPrintable(QStringLiteral("%1 (%2 px)").arg(text).arg(table->columnWidth(section))));
                ++typeCells;
            }
        }
        // The columns fill the table, each with an equal share of the room
        // beyond what its title and cells need.
        int total = 0;
        QList<int> shares;
        for (int column = 0; column < model->columnCount(); ++column) {
            total += table->columnWidth(column);
            shares.append(table->columnWidth(column) - needs.at(column));
        }
        // The shares differ by at most 1 px: the room beyond the needs is split evenly, its
        // remainder a pixel at a time.
        const auto [least, most] = std::minmax_element(shares.cbegin(), shares.cend());
        QVERIFY2(*most - *least <= 1, qPrintable(QStringLiteral("%1 / %2").arg(*least).arg(*most)));
        QCOMPARE(total, table->viewport()->width());
    }
    QVERIFY(pagesWhole >= (width > 1000 ? 8 : 4));
    QVERIFY(typeCells > (width > 1000 ? 20 : 10));

    // The load type editor shows the name whole.
    tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodeLoad, server));
    const auto* loads = qobject_cast<const TableModels::BaseTableModel*>(table->model());
    // Row 1 of the loads page, whose type must read 18002.
    const QModelIndex oven = loads->index(1, loads->columnIndex(TableModels::Column::Type));
    table->setFocus();
    table->setCurrentIndex(oven);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QComboBox*>(table->indexWidget(oven));
    QVERIFY(editor);
    QCOMPARE(editor->currentData().toInt(), 18002);
    // The open editor is at least as wide as its own size hint, so the name shows whole.
    QVERIFY2(editor->width() >= editor->sizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(editor->width()).arg(editor->sizeHint().width())));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
}

namespace {

// Narrows table pixel by pixel from 1,400 px of view to 400 and checks at
// each width how the columns share it; the first fault found, empty for
// none.
QString sweepColumns(QTableView* table)
{
    QList<int> titles;
    const QList<int> needs = columnNeeds(table, titles);
    const int count = int(needs.size());
    // The table's width beyond its viewport, so each resize aims the viewport at viewWidth.
    const int frame = table->width() - table->viewport()->width();
    const auto total = [](const QList<int>& widths) { return std::accumulate(widths.cbegin(), widths.cend(), 0); };
    QList<int> before;
    for (int viewWidth = 1400; viewWidth >= 400; --viewWidth) {
        table->resize(viewWidth + frame, table->height());
        const int view = table->viewport()->width();
        QList<int> widths;
        for (int column = 0; column < count; ++column)
            widths.append(table->columnWidth(column));
        const auto fault = [&](const QString& what) {
            QStringList columns;
            for (int column = 0; column < count; ++column)
                columns << QStringLiteral("%1 of %2 (title %3)").arg(widths.at(column)).arg(needs.at(column)).arg(titles.at(column));
            return QStringLiteral("%1 px of view: %2; %3").arg(view).arg(what, columns.join(u", "));
        };
        // While the titles fit, the columns must fill the view exactly.
        if (total(titles) <= view && total(widths) != view)
            return fault(QStringLiteral("the columns do not fill the view"));
        bool cut = false;
        int widestCut = 0;
        for (int column = 0; column < count; ++column) {
            const int width = widths.at(column);
            // No column wider than the view, unless its title alone is.
            if (width > std::max(view, titles.at(column)))
                return fault(QStringLiteral("a column wider than the view"));
            if (total(titles) <= view && width < titles.at(column))
                return fault(QStringLiteral("a title cut while the titles fit"));
            if (total(needs) <= view && width < needs.at(column))
                return fault(QStringLiteral("a text cut while all fit"));
            // One pixel less of view moves no column by more than 2 px.
            if (!before.isEmpty() && std::abs(before.at(column) - width) > 2)
                return fault(QStringLiteral("a column moved by %1 px").arg(before.at(column) - width));
            // A column held at its title keeps more than the level.
            if (width < needs.at(column)) {
                cut = true;
                if (width > titles.at(column))
                    widestCut = std::max(widestCut, width);
            }
        }
        // Checked only once some column is cut.
        for (int column = 0; cut && column < count; ++column) {
            const int width = widths.at(column);
            if (width > needs.at(column))
                return fault(QStringLiteral("a column cut while another holds more than it needs"));
            // A column that needs less than the widest cut one must be whole.
            if (needs.at(column) < widestCut && width < needs.at(column))
                return fault(QStringLiteral("a column needing less than the cut ones is cut"));
            // Cut columns lie within 1 px of the widest cut one, unless held at their title.
            if (width < needs.at(column) && width + 1 < widestCut && width != titles.at(column))
                return fault(QStringLiteral("cut columns of unequal widths"));
        }
        before = widths;
    }
    return {};
}

} // namespace

void tst_MainWindow::columnsShareEveryWidth_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("project"); // "demo" or "new"
    QTest::addColumn<QString>("replaced"); // a text of the demo
    QTest::addColumn<int>("length"); // of the text that replaces it
    QTest::addColumn<int>("page"); // 0 for every page

    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("ar_SA")}) {
        const QByteArray name = locale.toUtf8();
        const char* tag = name.constData();
        QTest::addRow("%s, demo", tag) << locale << "demo" << QString() << 0 << 0;
        QTest::addRow("%s, new project", tag) << locale << "new" << QString() << 0 << 0;
        // 40 characters, as long as the description editor allows.
        QTest::addRow("%s, light of 40 characters", tag)
            << locale << "demo" << "Hall" << 40 << int(DevicesTreeModel::NodeLights);
        QTest::addRow("%s, light of 108 characters", tag)
            << locale << "demo" << "Hall" << 108 << int(DevicesTreeModel::NodeLights);
        QTest::addRow("%s, meter of 110 characters", tag)
            << locale << "demo" << "Solar panels" << 110 << int(DevicesTreeModel::NodeEnergy);
    }
}

// Every page of the demo and of a new project, and pages with a long
// description, narrowed pixel by pixel in each language: while the texts
// fit they are whole and share the room left; past that the widest give
// way first, one pixel of view at a time, every title in view until even
// the titles do not fit.
void tst_MainWindow::columnsShareEveryWidth()
{
    QFETCH(QString, locale);
    QFETCH(QString, project);
    QFETCH(QString, replaced);
    QFETCH(int, length);
    QFETCH(int, page);

    m_window->resize(950, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(chooseLanguage(locale));
    if (project == u"new") {
        m_window->newFile();
    } else {
        QByteArray demo = readAll(QStringLiteral(DEMO_PROJECT));
        if (!replaced.isEmpty()) {
            const QByteArray attribute = "description=\"" + replaced.toUtf8() + '"';
            QVERIFY(demo.contains(attribute));
            const QString text = QStringLiteral("Ceiling light of the living room, by the window on the garden, "
                                                "dimmed at the door and by the evening scene")
                                     .leftJustified(length, u'.', true);
            demo.replace(attribute, "description=\"" + text.toUtf8() + '"');
        }
        const QString path = m_dir.filePath("projects/sweep.vtprj");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(demo) == demo.size());
        file.close();
        QVERIFY(m_window->openConfig(path));
    }
    QCoreApplication::processEvents();

    DevicesTree* tree = m_window->adminConfigurator()->devicesTree();
    DeviceTableView* table = m_window->adminConfigurator()->devicesTable();
    if (project == u"new") {
        // The new project's first plant, added on the plant list.
        tree->setCurrentIndex(tree->findIndex(DevicesTreeModel::NodePlantList, -1));
        ActionManager::getActionByKey(ActionManager::DEVICES_ADD_ACTION)->trigger();
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_window->config()->webServers().size(), 1);
    const int server = m_window->config()->webServers().constFirst()->id();
    QList<DevicesTreeModel::NodeType> pages{DevicesTreeModel::NodeGeneralParams, DevicesTreeModel::NodePlantList,
                                            DevicesTreeModel::NodePlant};
    for (int node = DevicesTreeModel::NodeLights; node <= DevicesTreeModel::NodeLoad; ++node)
        pages.append(DevicesTreeModel::NodeType(node));
    int swept = 0;
    for (DevicesTreeModel::NodeType node : std::as_const(pages)) {
        if (page != 0 && node != page)
            continue;
        // Nodes up to the plant list take -1, the rest the gateway's id.
        const QModelIndex index = tree->findIndex(node, node <= DevicesTreeModel::NodePlantList ? -1 : server);
        QVERIFY2(index.isValid(), qPrintable(QString::number(node)));
        tree->setCurrentIndex(index);
        QCoreApplication::processEvents();
        // Pages without columns are skipped.
        if (!table->model() || table->model()->columnCount(table->rootIndex()) == 0)
            continue;
        // At the window's size: a description as long as its editor allows
        // reads whole.
        QList<int> titles;
        const QList<int> needs = columnNeeds(table, titles);
        const int needed = std::accumulate(needs.cbegin(), needs.cend(), 0);
        // Only the 40-character row requires the whole page to fit.
        QVERIFY2(length != 40 || needed <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(table->viewport()->width())));
        for (int column = 0; needed <= table->viewport()->width() && column < needs.size(); ++column)
            QVERIFY(table->columnWidth(column) >= needs.at(column));
        const QString fault = sweepColumns(table);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(node).arg(fault)));
        ++swept;
    }
    // Every page means at least 8 pages swept; a single page once.
    QVERIFY(swept >= (page == 0 ? 8 : 1));
    m_window->config()->clearChanges();
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
}

int main(int argc, char** argv)
{
    // The child that writeFailingPartWayKeepsOldFile starts runs saveUnderLimit instead of the
    // tests.
    if (argc == 3 && qstrcmp(argv[1], "--save-under-limit") == 0)
        return saveUnderLimit(argc, argv);
    QApplication application(argc, argv);
    tst_MainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
