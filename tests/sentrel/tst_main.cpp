// The program as a whole: real starts of sentrel.
#include "EmbeddedPictures.h"
#include "PaddedDrawings.h"
#include "ReferencedDrawings.h"
#include "ZipBuilder.h"

#include "devices/ConfigPage.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start on a skin new to the trial waits for the trial program twice (the
// built-in skin measured once, then the skin), each within the trial's own
// bound of several times its processor time: a sanitized build on a busy
// machine takes tens of seconds.
constexpr int FIRST_FRAME_AFTER_TRIAL_MS = 90000;

} // namespace

class tst_Main : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartHandsOverAndEnds();
    void laterStartLogsTheArgumentsItDrops();
    void startWithoutPrivateFolderRunsUnguardedAndSaysSo();
    void skinOfTooManyDrawingsFallsBackToTheBuiltInTheme();
    void skinPicturesAreCheckedAtStart_data();
    void skinPicturesAreCheckedAtStart();
    void skinsCostlyToDrawAreRefusedAtStart_data();
    void skinsCostlyToDrawAreRefusedAtStart();
    void startWithoutUsableDisplaySaysSoAndEnds_data();
    void startWithoutUsableDisplaySaysSoAndEnds();
    void startsOnAnX11DisplayWithoutOtherClients();
    void placesStoredAtAnotherScaleAreKept();

private:
    QProcessEnvironment environment() const;
    bool chooseSkin(const QString& skin) const;
    QString readLog() const;
    QTemporaryDir m_home;
};

QString tst_Main::readLog() const
{
    QFile log(m_home.path() + "/state/corvane/TalveraVantrel.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The user's folders in the test's own home; the runtime folder private.
QProcessEnvironment tst_Main::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"CORVANE_CONFIG_DIR", "CORVANE_DATA_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* folder : {"config", "data", "state", "cache", "runtime"}) {
        QDir(m_home.path()).mkpath(folder);
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(QString(folder).toUpper()), m_home.path() + "/" + folder);
    }
    QFile::setPermissions(m_home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", m_home.path() + "/runtime");
    return environment;
}

void tst_Main::secondStartHandsOverAndEnds()
{
    const QProcessEnvironment environment = this->environment();

    // Where the second start runs: a project, a folder, a pipe, a text.
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath("sub"));
    QVERIFY(QFile::copy(QStringLiteral(DEMO_PROJECT), work.path() + "/house.vtprj"));
    QVERIFY(QFile::setPermissions(work.path() + "/house.vtprj", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(mkfifo(QFile::encodeName(work.path() + "/pipe.vtprj").constData(), 0600), 0);
    QFile text(work.path() + "/notes.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a project");
    text.close();

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_home.path() + "/runtime/Talvera.TalveraVantrel.instance"), 15000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(work.path());
    second.start(QStringLiteral(SENTREL),
                 {"/NoServer", "house.vtprj", "sub", "pipe.vtprj", "notes.txt", "/dev/zero", "missing.vtprj"});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    const QString folder = QDir(work.path()).canonicalPath();
    const QString project = folder + "/house.vtprj";
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("A later start opens the project " + project), 10000);
    // What the running program passed over comes in one line, each refusal
    // with its reason.
    const QStringList passedOver = readLog().split('\n').filter("A later start handed over");
    QCOMPARE(passedOver.size(), 1);
    QVERIFY(passedOver.first().contains("switches 1, repeats 0, refused 5 ("));
    for (const QString& refused : {folder + "/sub", folder + "/pipe.vtprj", folder + "/notes.txt",
                                   QStringLiteral("/dev/zero"), QStringLiteral("missing.vtprj")})
        QVERIFY2(passedOver.first().contains(refused + ": "), qPrintable(refused));
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

// A later start whose arguments exceed the hand-over's limit ends before
// the program sets up its log; the line about what it dropped reaches the
// log all the same.
void tst_Main::laterStartLogsTheArgumentsItDrops()
{
    // The running instance, in the runtime folder the environment makes: a
    // listener that takes whatever comes and, once the whole hand-over (its
    // length first) has come, confirms it.
    const QProcessEnvironment environment = this->environment();
    const QString socket = m_home.path() + "/runtime/Talvera.TalveraVantrel.instance";
    QLocalServer::removeServer(socket);
    QLocalServer running;
    QVERIFY(running.listen(socket));
    connect(&running, &QLocalServer::newConnection, this, [&running] {
        while (QLocalSocket* socket = running.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
                received->append(socket->readAll());
                quint32 length = 0;
                QDataStream(received->left(4)) >> length;
                if (received->size() >= 4 && received->size() - 4 == qint64(length))
                    socket->write("\x06", 1);
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    // Twelve arguments of 100,000 characters: more than the 1 MiB limit.
    QStringList arguments{"/logwarnings"};
    for (int i = 0; i < 12; ++i)
        arguments.append(QString(100000, QChar(u'a' + i)));
    QProcess later;
    later.setProcessEnvironment(environment);
    later.start(QStringLiteral(SENTREL), arguments);
    QVERIFY(later.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 15000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QVERIFY(readLog().contains("exceed the hand-over limit"));
}

// No private folder for the socket (the cache folder is a file, the runtime
// folder unset): the program runs without single-instance protection and
// its log says so.
void tst_Main::startWithoutPrivateFolderRunsUnguardedAndSaysSo()
{
    QProcessEnvironment environment = this->environment();
    environment.remove("XDG_RUNTIME_DIR");
    QFile cache(m_home.path() + "/cache-file");
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();
    environment.insert("XDG_CACHE_HOME", cache.fileName());

    QProcess lone;
    lone.setProcessEnvironment(environment);
    lone.start(QStringLiteral(SENTREL), {"/noserver", "/logwarnings"});
    QVERIFY(lone.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("without single-instance protection"), 15000);
    QCOMPARE(lone.state(), QProcess::Running);
    lone.terminate();
    QVERIFY(lone.waitForFinished(10000));
}

// The user settings name skin as the skin to use.
bool tst_Main::chooseSkin(const QString& skin) const
{
    QFile settings(m_home.path() + "/config/corvane/UserConfiguration.xml");
    if (!QDir(m_home.path()).mkpath("config/corvane") || !settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userSettings format=\"1\"><gui skin=\""
                   + skin.toUtf8() + "\"/></userSettings>\n");
    return true;
}

// The skin of the user settings holds every file of the built-in theme and
// 12 MiB of drawings besides, each small: the start refuses it for their
// size together, says why and which skin, and goes on with the built-in
// theme.
void tst_Main::skinOfTooManyDrawingsFallsBackToTheBuiltInTheme()
{
    const QString skin = m_home.path() + "/heavy.zip";
    ZipBuilder zip;
    zip.addFolder(QStringLiteral(BUILT_IN_THEME));
    PaddedDrawings::add(zip, "page", 12, 12 * 1024 * 1024);
    QVERIFY(zip.write(skin));
    QVERIFY(chooseSkin(skin));

    QProcess sentrel;
    sentrel.setProcessEnvironment(environment());
    sentrel.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
    QVERIFY(sentrel.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("Reverting to default theme"), 15000);
    const QString log = readLog();
    const qsizetype why = log.indexOf("The skin " + skin + " holds ");
    QVERIFY2(why >= 0, qPrintable(log));
    QVERIFY(log.indexOf("bytes of SVG documents, more than the", why) > why);
    QVERIFY(!log.contains("Theme changed successfully to \"" + skin));
    QCOMPARE(sentrel.state(), QProcess::Running);
    sentrel.terminate();
    QVERIFY(sentrel.waitForFinished(10000));
}

// Skins of the built-in theme's files, some of its documents embedding
// pictures: pictures whose header understates what decoding them takes (an
// icon file holding a larger PNG picture, GIF frames larger than their
// screen) make the start refuse the skin, say why and go on with the
// built-in theme; the most pictures a skin may hold, on the gadget's first
// page, are drawn.
void tst_Main::skinPicturesAreCheckedAtStart_data()
{
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QList<QByteArray>>("pictures");
    QTest::addColumn<QString>("refusal"); // empty when the skin is used

    const QStringList theme = QDir(QStringLiteral(BUILT_IN_THEME)).entryList({"*.svg"}, QDir::Files, QDir::Name);
    const QString formatRefusal = "Required file %1 in %2 holds a picture in the %3 format; a skin's pictures may be "
                                  "PNG or JPEG pictures only";
    QTest::newRow("icon files declaring 16 x 16, holding PNG pictures of 2896 x 2896")
        << theme.mid(0, 30)
        << QList<QByteArray>{EmbeddedPictures::icon(QSize(16, 16), EmbeddedPictures::png(QSize(2896, 2896)))}
        << formatRefusal.arg(theme.first(), "%1", "ICO");
    QTest::newRow("GIF pictures of a 16 x 16 screen and a 2896 x 2896 frame")
        << theme.mid(0, 100) << QList<QByteArray>(9, EmbeddedPictures::gif(QSize(16, 16), QSize(2896, 2896)))
        << formatRefusal.arg(theme.first(), "%1", "GIF");
    // Pictures that declare few pixels and make their decoder work beyond
    // them: compressed text inflating to gigabytes, a scan repeated
    // thousands of times.
    QByteArray inflating;
    for (int i = 0; i < 50; ++i)
        inflating += EmbeddedPictures::inflatingText(7900 * 1000);
    QTest::newRow("PNG picture of 16 x 16 with 50 texts inflating to 7.9 MB each")
        << QStringList{"navigation.svg"}
        << QList<QByteArray>{EmbeddedPictures::withChunks(EmbeddedPictures::png(QSize(16, 16)), inflating)}
        << "Required file navigation.svg in %1 holds a PNG picture whose compressed text and colour profile chunks";
    QTest::newRow("progressive JPEG picture of 5000 scans")
        << QStringList{"navigation.svg"}
        << QList<QByteArray>{EmbeddedPictures::withScans(EmbeddedPictures::progressiveJpeg(QSize(64, 64)), 5000)}
        << "Required file navigation.svg in %1 holds a JPEG picture of 5000 scans";
    QTest::newRow("largest pictures, one on the navigation ring")
        << QStringList{theme.first(), "navigation.svg"}
        << QList<QByteArray>{EmbeddedPictures::png(QSize(4096, 2048), QImage::Format_RGB32)} << QString();
}

void tst_Main::skinPicturesAreCheckedAtStart()
{
    QFETCH(QStringList, documents);
    QFETCH(QList<QByteArray>, pictures);
    QFETCH(QString, refusal);

    const QString skin = m_home.path() + "/pictures.zip";
    ZipBuilder zip;
    zip.addFolder(QStringLiteral(BUILT_IN_THEME), documents);
    for (const QString& name : std::as_const(documents)) {
        QFile document(QStringLiteral(BUILT_IN_THEME "/") + name);
        QVERIFY(document.open(QIODevice::ReadOnly));
        zip.add(name, EmbeddedPictures::withPictures(document.readAll(), pictures));
    }
    QVERIFY(zip.write(skin));
    QVERIFY(QFileInfo(skin).size() < 1024 * 1024);
    QVERIFY(chooseSkin(skin));
    QFile::remove(m_home.path() + "/state/corvane/TalveraVantrel.log");

    QProcess sentrel;
    sentrel.setProcessEnvironment(environment());
    sentrel.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
    QVERIFY(sentrel.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("first frame painted"), FIRST_FRAME_AFTER_TRIAL_MS);
    const QString log = readLog();
    const bool used = log.contains("Theme changed successfully to \"" + skin);
    QCOMPARE(used, refusal.isEmpty());
    // The skin is checked once at start.
    QCOMPARE(log.count("Reverting to default theme"), used ? 0 : 1);
    QCOMPARE(log.count("Theme changed successfully to \"" + skin), used ? 1 : 0);
    if (!used)
        QVERIFY2(log.contains(refusal.arg(skin)), qPrintable(log));
    QVERIFY2(!log.contains("Refused"), qPrintable(log));
    QCOMPARE(sentrel.state(), QProcess::Running);
    sentrel.terminate();
    QVERIFY(sentrel.waitForFinished(10000));
}

using Members = QList<QPair<QString, QByteArray>>;

// Skins of the built-in theme's files, some replaced by files small in the
// zip that cost much to decode or draw: a background picture whose decoder
// reads on past a marker segment that ends a walk, the gadget's background
// drawing through references nested eight deep or drawing a picture
// 100,000 times, a style sheet of 33 MB. The start refuses each, says why, naming the file,
// and goes on with the built-in theme; a skin of a user's own, of a JPEG
// background and pictures of 16 bits a channel, is used.
void tst_Main::skinsCostlyToDrawAreRefusedAtStart_data()
{
    QTest::addColumn<Members>("members");
    QTest::addColumn<QString>("refusal"); // %1: the skin; empty when the skin is used

    const auto builtIn = [](const QString& name) {
        QFile file(QStringLiteral(BUILT_IN_THEME "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray progressive = EmbeddedPictures::progressiveJpeg(QSize(64, 64));
    QTest::newRow("background of 5000 scans behind a segment of length 0")
        << Members{{"fullScreenBackground.png", progressive.left(2) + QByteArray("\xff\xef\x00\x00", 4)
                                                    + EmbeddedPictures::withScans(progressive, 5000).mid(2)}}
        << "Required file fullScreenBackground.png in %1 holds a JPEG picture that is not laid out as encoders "
           "write it: a marker segment shorter than its own length field at byte 2";
    QTest::newRow("navigation ring drawing through uses nested eight deep")
        << Members{{"navigation.svg",
                    ReferencedDrawings::withBody(builtIn("navigation.svg"), ReferencedDrawings::nestedUses(8, 10),
                                                 "background")}}
        << "Required file navigation.svg in %1 would draw ";
    QTest::newRow("navigation ring drawing a picture through 100000 uses")
        << Members{{"navigation.svg",
                    ReferencedDrawings::withBody(
                        builtIn("navigation.svg"),
                        ReferencedDrawings::pictureUses(EmbeddedPictures::png(QSize(16, 16)), 100000),
                        "background")}}
        << "Required file navigation.svg in %1 would draw ";
    QTest::newRow("style sheet of 33 MB")
        << Members{{"mainUI.qss", builtIn("mainUI.qss") + QByteArray(33000000, ' ')}}
        << "Required file mainUI.qss in %1 cannot be read: \"mainUI.qss\" is too large (";
    QTest::newRow("user's skin of a JPEG background and pictures of 16 bits a channel")
        << Members{{"fullScreenBackground.png", EmbeddedPictures::progressiveJpeg(QSize(1920, 1080))},
                   {"DownArrow.png", EmbeddedPictures::png(QSize(16, 16), QImage::Format_RGBA64)},
                   {"scrollbar_thumb.png", EmbeddedPictures::png(QSize(12, 40), QImage::Format_RGBA64)},
                   {"slider_thumb.png", EmbeddedPictures::png(QSize(24, 24), QImage::Format_RGBA64)}}
        << QString();
}

void tst_Main::skinsCostlyToDrawAreRefusedAtStart()
{
    QFETCH(Members, members);
    QFETCH(QString, refusal);

    const QString skin = m_home.path() + "/costly.zip";
    ZipBuilder zip;
    QStringList replaced;
    for (const auto& member : std::as_const(members))
        replaced << member.first;
    zip.addFolder(QStringLiteral(BUILT_IN_THEME), replaced);
    for (const auto& [name, contents] : std::as_const(members))
        zip.add(name, contents);
    QVERIFY(zip.write(skin));
    QVERIFY(QFileInfo(skin).size() < 2 * 1024 * 1024);
    QVERIFY(chooseSkin(skin));
    QFile::remove(m_home.path() + "/state/corvane/TalveraVantrel.log");

    QProcess sentrel;
    sentrel.setProcessEnvironment(environment());
    sentrel.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
    QVERIFY(sentrel.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("first frame painted"), FIRST_FRAME_AFTER_TRIAL_MS);
    const QString log = readLog();
    const bool used = log.contains("Theme changed successfully to \"" + skin);
    QVERIFY2(used == refusal.isEmpty(), qPrintable(log.right(2000)));
    QCOMPARE(log.count("Reverting to default theme"), used ? 0 : 1);
    if (!used)
        QVERIFY2(log.contains(refusal.arg(skin)), qPrintable(log.right(2000)));
    QCOMPARE(sentrel.state(), QProcess::Running);
    sentrel.terminate();
    QVERIFY(sentrel.waitForFinished(10000));
}

void tst_Main::startWithoutUsableDisplaySaysSoAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("unservedDisplay");
    QTest::addColumn<QString>("line"); // %1: the display

    const QString notSet = "Sentrel needs an X11 display, and DISPLAY is not set (on a Wayland session it runs "
                           "through XWayland).";
    const QString notOpened = "Sentrel cannot open the X11 display \"%1\" that DISPLAY names: no X server there "
                              "lets it connect.";
    QTest::newRow("no display, platform not asked for") << QString() << false << notSet;
    QTest::newRow("no display, X11 asked for") << QStringLiteral("xcb") << false << notSet;
    QTest::newRow("unserved display, platform not asked for") << QString() << true << notOpened;
    QTest::newRow("unserved display, X11 asked for") << QStringLiteral("xcb") << true << notOpened;
}

// Started from a text console or over ssh: neither DISPLAY nor
// WAYLAND_DISPLAY, or a DISPLAY that no X server serves (a stale one over
// ssh). One line says why, and the exit is an ordinary failure, not Qt's
// abort.
void tst_Main::startWithoutUsableDisplaySaysSoAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(bool, unservedDisplay);
    QFETCH(QString, line);
    QProcessEnvironment environment = this->environment();
    environment.remove("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QString display;
    if (unservedDisplay) {
        int number = 99;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
               || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            ++number;
        display = QStringLiteral(":%1").arg(number);
        environment.insert("DISPLAY", display);
    }

    QProcess sentrel;
    sentrel.setProcessEnvironment(environment);
    sentrel.start(QStringLiteral(SENTREL), {"/noserver", QStringLiteral(DEMO_PROJECT)});
    QVERIFY(sentrel.waitForStarted());
    QVERIFY(sentrel.waitForFinished(15000));
    QCOMPARE(sentrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sentrel.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(sentrel.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList{unservedDisplay ? line.arg(display) : line});
}

// On an X server of the test's own that has no other client, started as
// display managers start theirs (with an authorisation file): the start's
// own look at the display must not leave the server without clients
// before the program has connected, or the server resets itself and drops
// the program's connection (Qt's abort, now and then). No start of many
// aborts: each paints its first frame, or, when it came while the server
// reset itself after the previous start had ended, says in its line that
// it cannot open the display.
void tst_Main::startsOnAnX11DisplayWithoutOtherClients()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xauth = QStandardPaths::findExecutable("xauth");
    if (xvfb.isEmpty() || xauth.isEmpty())
        QSKIP("needs Xvfb and xauth (Debian packages xvfb, xauth)");
    const QString authority = m_home.path() + "/Xauthority";
    QByteArray cookie;
    for (int i = 0; i < 4; ++i)
        cookie += QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');

    // The server writes the display number it chose to descriptor 3 once
    // it accepts connections.
    int displayPipe[2];
    QCOMPARE(pipe(displayPipe), 0);
    QProcess server;
    server.setChildProcessModifier([&displayPipe] { dup2(displayPipe[1], 3); });
    server.start(xvfb, {"-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-auth", authority});
    close(displayPipe[1]);
    QVERIFY(server.waitForStarted());
    QFile numbers;
    QVERIFY(numbers.open(displayPipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QString display = ":" + QString::fromLatin1(numbers.readLine().trimmed());
    QVERIFY(display.size() > 1);
    QCOMPARE(QProcess::execute(xauth, {"-f", authority, "add", display, ".", QString::fromLatin1(cookie)}), 0);

    QProcessEnvironment environment = this->environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display);
    environment.insert("XAUTHORITY", authority);
    int painted = 0;
    for (int start = 0; start < 30; ++start) {
        QFile::remove(m_home.path() + "/state/corvane/TalveraVantrel.log");
        QProcess sentrel;
        sentrel.setProcessEnvironment(environment);
        sentrel.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
        QVERIFY(sentrel.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            readLog().contains("first frame painted") || sentrel.state() == QProcess::NotRunning, 20000);
        if (readLog().contains("first frame painted")) {
            ++painted;
            sentrel.terminate();
            QVERIFY(sentrel.waitForFinished(10000));
            continue;
        }
        const QString said = QString::fromUtf8(sentrel.readAllStandardError());
        QCOMPARE(sentrel.exitStatus(), QProcess::NormalExit);
        QVERIFY2(sentrel.exitCode() == 1 && said.startsWith("Sentrel cannot open the X11 display"),
                 qPrintable(QString("start %1, exit %2: %3").arg(start).arg(sentrel.exitCode()).arg(said)));
    }
    QVERIFY2(painted >= 15, qPrintable(QString::number(painted)));
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
}

// Two favourites and the gadget placed on a screen of 2560 by 1440 pixels at
// a device pixel ratio of 1, and the program started at a ratio of 2: the
// smaller logical screen shows them within it, while their places stay as
// the user put them; back at a ratio of 1 they are where they were. Each
// start is ended as the session ends, which writes the user settings.
void tst_Main::placesStoredAtAnotherScaleAreKept()
{
    using Corvane::Devices::ConfigPage;
    using Corvane::Devices::UserDeviceSettings;
    using Corvane::Devices::Serialization::UserConfigurationXmlSerializer;
    const QUuid demo(QStringLiteral("6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234"));
    const QString file = m_home.path() + "/config/corvane/UserConfiguration.xml";
    QVERIFY(QDir(m_home.path()).mkpath("config/corvane"));
    Corvane::Devices::UserConfigurationProperties stored;
    stored.gui().setPosition(QPoint(1600, 700));
    const QList<QPoint> favourites{QPoint(1800, 1000), QPoint(2200, 1150)};
    for (int i = 0; i < favourites.size(); ++i)
        stored.userSettings().addFavorite(UserDeviceSettings::Favorite(
            2 + i, Corvane::Devices::ItemKey::INVALID_SUB_ID, ConfigPage::Lighting, favourites.at(i).x(),
            favourites.at(i).y(), 50, false, 1.0));
    QVERIFY(UserConfigurationXmlSerializer::write(file, demo.toString(QUuid::WithoutBraces), &stored));

    QProcessEnvironment environment = this->environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" HIDPI_SCREEN_CONFIG);
    for (const char* ratio : {"2", "1", "2"}) {
        const QByteArray when = QByteArray("at ratio ") + ratio;
        QFile::remove(m_home.path() + "/state/corvane/TalveraVantrel.log");
        environment.insert("QT_SCALE_FACTOR", QString::fromLatin1(ratio));
        QProcess sentrel;
        sentrel.setProcessEnvironment(environment);
        sentrel.start(QStringLiteral(SENTREL), {"/noserver", "/logverbose", QStringLiteral(DEMO_PROJECT)});
        QVERIFY2(sentrel.waitForStarted(), when);
        // The gadget and both favourites have shown.
        QTRY_VERIFY2_WITH_TIMEOUT(readLog().count("FavoriteWindow: first frame painted") == 2
                                      && readLog().contains("NavigationWindow: first frame painted"),
                                  when, 30000);
        QCOMPARE(::kill(pid_t(sentrel.processId()), SIGTERM), 0);
        QVERIFY2(sentrel.waitForFinished(30000), when);
        QCOMPARE(sentrel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sentrel.exitCode(), 0);

        Corvane::Devices::UserConfigurationProperties written;
        QString error;
        QVERIFY2(UserConfigurationXmlSerializer::read(file, demo, &written, true, &error), qPrintable(error));
        QCOMPARE(written.gui().position(), stored.gui().position());
        const QList<UserDeviceSettings::Favorite> places = written.userSettings().favorites();
        QCOMPARE(places.size(), favourites.size());
        for (const UserDeviceSettings::Favorite& favourite : places)
            QCOMPARE(QPoint(favourite.x, favourite.y), favourites.at(favourite.deviceId - 2));
    }
}

QTEST_GUILESS_MAIN(tst_Main)
#include "tst_main.moc"
