/*
 * Tests VersionUpdater's two jobs, checking a check file for a newer kit and downloading a kit,
 * against a local HttpTestServer whose answer for each path a test sets up first. init gives every
 * test row a fresh server, a fresh temporary folder and a fresh updater. That updater has a 1000
 * ms transfer timeout, a network probe that reads m_online, and timers that run on a ManualClock.
 * Each test starts a job, waits through QSignalSpy for checkForNewVersionFinished or
 * updateDownloadFinished, and then compares the UpdaterResult codes in the order they were
 * emitted, the LogCapture lines and the files left in the folder. Deadline and rate timers expire
 * only when fireTimer advances the clock, so a test decides exactly when they fire.
 */
#include "time/ManualClock.h"
#include "updatechecker/VersionUpdater.h"

#include "FullDisk.h"
#include "HttpTestServer.h"
#include "LogCapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace Corvane::UpdateChecker;

namespace {

// Transfer timeout given to every updater in init; checkFailsWhenServerNeverAnswers waits up to
// ten times this for the result.
constexpr int TimeoutMs = 1000;
const QString CheckPath = QStringLiteral("/updates/Vantrel/check.xml");
// Its file name matches both the link attribute written by checkXml and target(), so a saved kit
// lands under the same name as on the server.
const QString KitPath = QStringLiteral("/updates/Vantrel/vantrel_2.1.0_amd64.deb");

// Deterministic and not uniform, so the SHA-256 that checkXml announces matches what the server
// sends, and changing a single byte changes that digest.
QByteArray kitBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

// Builds a check file with one KIT whose size and sha256 attributes are computed from kit, so they
// always agree with the bytes served. extra goes right before the closing "/>", as in "
// firmware=\"1\"". Tests build other cases with QByteArray::replace on the link, package or size
// text of the result.
QByteArray checkXml(const QByteArray& version, const QByteArray& kit, const QByteArray& extra = QByteArray())
{
    return "<?xml version=\"1.0\"?>\n<UPDATES>\n  <KIT version=\"" + version
        + "\" stage=\"4\" os=\"3\" architecture=\"2\" package=\"3\" link=\"vantrel_2.1.0_amd64.deb\" size=\""
        + QByteArray::number(kit.size()) + "\" sha256=\""
        + QCryptographicHash::hash(kit, QCryptographicHash::Sha256).toHex() + "\"" + extra + "/>\n</UPDATES>\n";
}

// Takes the first argument of each recorded emission as an int, so QCOMPARE against
// QList<int>{...} checks both the codes and their order.
QList<int> results(const QSignalSpy& spy)
{
    QList<int> codes;
    for (const QList<QVariant>& arguments : spy)
        codes << arguments.at(0).value<UpdaterResult>();
    return codes;
}

} // namespace

class tst_VersionUpdater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void check_data();
    void check();
    void checkFailsWhenServerNeverAnswers();
    void checkWithoutListeningServer_data();
    void checkWithoutListeningServer();
    void checkAbortEndsOnce();
    void checkFailureLogsCause_data();
    void checkFailureLogsCause();
    void checkFileDeadline_data();
    void checkFileDeadline();

    void downloadSavesVerifiedKit();
    void downloadReplacesExistingFile();
    void downloadLeavesUsersPartFileAlone();
    void failedRenameKeepsOldFile();
    void diskFullWhileWritingIsExplained();
    void downloadRefusesDeclaredSize_data();
    void downloadRefusesDeclaredSize();
    void downloadHoldsBoundedBuffer();
    void downloadMinimumRate_data();
    void downloadMinimumRate();
    void downloadFailure_data();
    void downloadFailure();
    void downloadIntoMissingFolderFailsSaving();
    void downloadRefusesUnsafeLink_data();
    void downloadRefusesUnsafeLink();
    void downloadAbortDuringSlowTransferEndsOnce();
    void downloadAbortDuringSavingEndsOnce();

private:
    // Only the installed version varies; release, platform, architecture, package type and product
    // name stay fixed, matching the attributes that checkXml writes.
    void check(const QString& installedVersion);
    // Serves the check file announcing kit, and kit itself: in chunks of
    // chunkSize bytes every chunkIntervalMs when chunkSize > 0.
    void serveKit(const QByteArray& kit, int chunkSize = 0, int chunkIntervalMs = 0);
    QString kitLink() const;
    // DownloadCompleted is left out of the count because a saving result follows it. The wait is
    // true only when exactly one other result has come within 10 s and no second one comes in the
    // next 100 ms.
    bool waitForFinalDownloadResult(QSignalSpy& spy);
    // Times out the updater's running timer that was started with interval;
    // false when none runs.
    bool fireTimer(int interval);
    QString target() const;
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // still show up in the comparisons.
    QStringList leftFiles() const;
    void writeFile(const QString& path, const QByteArray& bytes);
    // A file that cannot be read yields a marker text rather than an empty array, so it can never
    // equal expected content, not even an empty one.
    QByteArray readFile(const QString& path);

    HttpTestServer* m_server = nullptr;
    VersionUpdater* m_updater = nullptr;
    // The updater's timers time out only when the test moves this clock.
    Corvane::Time::ManualClock* m_clock = nullptr;
    QTemporaryDir* m_dir = nullptr;
    // Read by the probe lambda set in init each time the updater calls it, so a test changes what
    // the updater sees by setting this before starting a job.
    bool m_online = true;
};

void tst_VersionUpdater::initTestCase()
{
    // Proxy variables of the machine must not reroute loopback requests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// Runs before every test function and every data row, so no row inherits server answers, clock
// time or files from another.
void tst_VersionUpdater::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    m_clock = new Corvane::Time::ManualClock;
    // The updater gets the manual clock here; its deadline and rate timers then wait for fireTimer
    // instead of real time.
    m_updater = new VersionUpdater(this, m_clock);
    m_updater->setTransferTimeout(TimeoutMs);
    m_online = true;
    // The lambda captures this, not the value, so it reports m_online as it is at the moment of
    // the call.
    m_updater->setNetworkAvailabilityProbe([this] { return m_online; });
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

// The updater is deleted before the clock it was given and before the server it talks to, so it
// never outlives either of them.
void tst_VersionUpdater::cleanup()
{
    delete m_updater;
    delete m_clock;
    delete m_server;
    delete m_dir;
}

bool tst_VersionUpdater::fireTimer(int interval)
{
    // The clock moves only here, so a timer started with interval is due
    // exactly interval from now.
    if (m_clock->nextDueIn() != interval)
        return false;
    // Example: in checkFileDeadline the 200 ms check deadline is due before the 1000 ms transfer
    // timeout, so fireTimer(200) finds it next and times it out, while fireTimer(1000) would
    // return false.
    m_clock->advance(interval);
    return true;
}

QString tst_VersionUpdater::target() const
{
    return m_dir->filePath("vantrel_2.1.0_amd64.deb");
}

QStringList tst_VersionUpdater::leftFiles() const
{
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
}

void tst_VersionUpdater::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray tst_VersionUpdater::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void tst_VersionUpdater::check(const QString& installedVersion)
{
    m_updater->checkForNewVersion(m_server->url(CheckPath).toString(), installedVersion, Release, Linux, X64,
                                  DebianPackage, "Vantrel");
}

// The check file always announces version 2.1.0 with the size and digest of this kit, so a changed
// kit changes what is announced as well.
void tst_VersionUpdater::serveKit(const QByteArray& kit, int chunkSize, int chunkIntervalMs)
{
    m_server->setResponse(CheckPath, 200, checkXml("2.1.0", kit));
    HttpTestServer::Response response;
    response.body = kit;
    response.chunkSize = chunkSize;
    response.chunkIntervalMs = chunkIntervalMs;
    m_server->setResponse(KitPath, response);
}

QString tst_VersionUpdater::kitLink() const
{
    return m_server->url(KitPath).toString();
}

// Expected results: a newer kit gives its file name; an equal or older one gives UpToDate; kits of
// another package or with unusable link names give NoKitsAvailable. A 404 also counts as
// NoKitsAvailable, while a 500 or a document that is not a check file gives ServerUnreachable.
void tst_VersionUpdater::check_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("fileName");

    const QByteArray kit = kitBytes();
    const QString kitName = "vantrel_2.1.0_amd64.deb";
    QTest::newRow("newer kit") << 200 << checkXml("2.1.0", kit) << "2.0.93" << int(NewVersionAvailable) << kitName;
    QTest::newRow("newer kit with firmware")
        << 200 << checkXml("2.1.0", kit, " firmware=\"1\"") << "2.0.93" << int(NewVersionWithFirmwareAvailable)
        << kitName;
    // An installed version of "-1.-1.-1" still gets NewVersionAvailable for 2.1.0.
    QTest::newRow("no software information")
        << 200 << checkXml("2.1.0", kit) << "-1.-1.-1" << int(NewVersionAvailable) << kitName;
    QTest::newRow("same version") << 200 << checkXml("2.1.0", kit) << "2.1.0" << int(UpToDate) << "";
    QTest::newRow("older kit") << 200 << checkXml("2.0.9", kit) << "2.0.10" << int(UpToDate) << "";
    QTest::newRow("kit of other package")
        << 200 << checkXml("2.1.0", kit).replace("package=\"3\"", "package=\"4\"") << "2.0.0"
        << int(NoKitsAvailable) << "";
    // Two whole check documents, one with the link "../x" and one with "/etc/x"; neither may be
    // offered as a kit.
    QTest::newRow("hostile kit names")
        << 200
        << checkXml("2.1.0", kit).replace("vantrel_2.1.0_amd64.deb", "../x")
               + checkXml("2.1.0", kit).replace("vantrel_2.1.0_amd64.deb", "/etc/x")
        << "2.0.0" << int(NoKitsAvailable) << "";
    QTest::newRow("empty kit name")
        << 200 << checkXml("2.1.0", kit).replace("vantrel_2.1.0_amd64.deb", "") << "2.0.0" << int(NoKitsAvailable)
        << "";
    QTest::newRow("no check file") << 404 << QByteArray("not here") << "2.0.0" << int(NoKitsAvailable) << "";
    QTest::newRow("server error") << 500 << QByteArray("oops") << "2.0.0" << int(ServerUnreachable) << "";
    QTest::newRow("not a check file") << 200 << QByteArray("<html/>") << "2.0.0" << int(ServerUnreachable) << "";
}

void tst_VersionUpdater::check()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, installed);
    QFETCH(int, result);
    QFETCH(QString, fileName);

    m_server->setResponse(CheckPath, status, body);
    QSignalSpy finished(m_updater, &VersionUpdater::checkForNewVersionFinished);
    check(installed);
    QVERIFY(finished.wait());
    QCOMPARE(results(finished), QList<int>{result});
    // The second argument is the kit's file name: non-empty only in the rows that announce a newer
    // kit.
    QCOMPARE(finished.at(0).at(1).toString(), fileName);
    // The updater must be free again once its finished signal has gone out.
    QVERIFY(!m_updater->isBusy());
}

void tst_VersionUpdater::checkFailsWhenServerNeverAnswers()
{
    // The server never answers, so the transfer timeout is what must end the check, well before
    // the ten-fold wait runs out.
    HttpTestServer::Response silent;
    silent.neverAnswer = true;
    m_server->setResponse(CheckPath, silent);
    QSignalSpy finished(m_updater, &VersionUpdater::checkForNewVersionFinished);
    check("2.0.0");
    QVERIFY(finished.wait(TimeoutMs * 10));
    QCOMPARE(results(finished), QList<int>{ServerUnreachable});
}

// Nothing listens on closedPort, so the request fails either way; the probe alone decides between
// ServerUnreachable when online and NetworkUnavailable when offline.
void tst_VersionUpdater::checkWithoutListeningServer_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("result");

    QTest::newRow("network up") << true << int(ServerUnreachable);
    QTest::newRow("network down") << false << int(NetworkUnavailable);
}

void tst_VersionUpdater::checkWithoutListeningServer()
{
    QFETCH(bool, online);
    QFETCH(int, result);

    m_online = online;
    QSignalSpy finished(m_updater, &VersionUpdater::checkForNewVersionFinished);
    m_updater->checkForNewVersion(QString("http://127.0.0.1:%1/check.xml").arg(HttpTestServer::closedPort()),
                                  "2.0.0", Release, Linux, X64, DebianPackage, "Vantrel");
    QVERIFY(finished.wait());
    QCOMPARE(results(finished), QList<int>{result});
}

// The answer is held back 2000 ms and the check is aborted 50 ms in. A repeated abort and an abort
// of the other job must add nothing, leaving a single CheckCanceled; the extra 100 ms wait would
// catch a late second signal.
void tst_VersionUpdater::checkAbortEndsOnce()
{
    HttpTestServer::Response slow;
    slow.delayMs = 2000;
    slow.body = checkXml("2.1.0", kitBytes());
    m_server->setResponse(CheckPath, slow);
    QSignalSpy finished(m_updater, &VersionUpdater::checkForNewVersionFinished);
    check("2.0.0");
    QTest::qWait(50);
    m_updater->abortCheckForNewVersion();
    m_updater->abortCheckForNewVersion();
    m_updater->abortDownloadNewVersion();
    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(100);
    QCOMPARE(results(finished), QList<int>{CheckCanceled});
}

// Each row names a part of the one logged error. "@server" stands for the server's root URL, which
// is only known once it listens, and checkFailureLogsCause fills it in.
void tst_VersionUpdater::checkFailureLogsCause_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("cause");

    const QByteArray kits = checkXml("2.1.0", kitBytes());
    QTest::newRow("server error") << 500 << QByteArray() << QByteArray("oops") << "HTTP 500 Internal Server Error";
    // Half of the document, cut in the middle of an element, so it is not well-formed XML.
    QTest::newRow("malformed") << 200 << QByteArray() << kits.left(kits.size() / 2)
                               << "not a check file: not well-formed";
    QTest::newRow("other document") << 200 << QByteArray() << QByteArray("<html/>")
                                    << "not a check file: the document element is \"html\"";
    QByteArray oversized = kits;
    // MaxCheckFileSize spaces added before the closing tag push the body past the limit by the
    // size of the rest of the document; the expected text requires that limit to be 1048576.
    oversized.insert(oversized.indexOf("</UPDATES>"), QByteArray(VersionUpdater::MaxCheckFileSize, ' '));
    QTest::newRow("oversized") << 200 << QByteArray() << oversized << "the check file is larger than 1048576 bytes";
    // The Location points back to the check file itself, so the redirects never end.
    QTest::newRow("redirect loop") << 302 << QByteArray("Location: " + CheckPath.toLatin1() + "\r\n")
                                   << QByteArray() << "Too many redirects (redirect to @server" + CheckPath + ")";
    // Redirecting an http request to a file URL must fail too, and the error names that target.
    QTest::newRow("redirect to a local file")
        << 302 << QByteArray("Location: file:///etc/hostname\r\n") << QByteArray()
        << "(redirect to file:///etc/hostname)";
}

void tst_VersionUpdater::checkFailureLogsCause()
{
    QFETCH(int, status);
    QFETCH(QByteArray, headers);
    QFETCH(QByteArray, body);
    QFETCH(QString, cause);

    cause.replace("@server", m_server->url().toString());
    HttpTestServer::Response response;
    response.status = status;
    response.headers = headers;
    response.body = body;
    m_server->setResponse(CheckPath, response);
    LogCapture log;
    QSignalSpy finished(m_updater, &VersionUpdater::checkForNewVersionFinished);
    check("2.0.0");
    QVERIFY(finished.wait());
    QCOMPARE(results(finished), QList<int>{ServerUnreachable});
    const QString prefix = "Update check of " + m_server->url(CheckPath).toString() + " failed: ";
    // Exactly one error line, starting with the failed URL and containing the cause in any letter
    // case.
    QVERIFY2(log.errors().size() == 1 && log.errors().constFirst().startsWith(prefix)
                 && log.errors().constFirst().contains(cause, Qt::CaseInsensitive),
             qPrintable(log.errors().join('\n')));
}

void tst_VersionUpdater::checkFileDeadline_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("check") << false;
    QTest::newRow("check file before a download") << true;
}

// With download true, the check file fetched first by downloadNewVersion is the one trickled. In
// both cases the 200 ms deadline must end the job, log the cause and leave no file, and the server
// must see the answer abandoned.
void tst_VersionUpdater::checkFileDeadline()
{
    QFETCH(bool, download);

    // One byte every 5 ms: never silent long enough for the transfer
    // time-out, but the whole file would take seconds.
    HttpTestServer::Response trickle;
    trickle.body = checkXml("2.1.0", kitBytes());
    trickle.chunkSize = 1;
    trickle.chunkIntervalMs = 5;
    m_server->setResponse(CheckPath, trickle);
    // 200 ms is shorter than the 1000 ms transfer timeout, so fireTimer(200) below finds the
    // deadline as the next due timer.
    m_updater->setCheckDeadline(200);
    LogCapture log;
    QSignalSpy checked(m_updater, &VersionUpdater::checkForNewVersionFinished);
    QSignalSpy downloaded(m_updater, &VersionUpdater::updateDownloadFinished);
    if (download)
        m_updater->downloadNewVersion(kitLink(), target());
    else
        check("2.0.0");
    QSignalSpy& finished = download ? downloaded : checked;
    // The deadline fires only after bytes have started to flow, so it cuts a transfer that is
    // under way rather than one that never started.
    QTRY_VERIFY(m_server->sentBodyBytes(CheckPath) > 0);
    QVERIFY(finished.isEmpty());

    QVERIFY(fireTimer(200));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(results(finished), QList<int>{download ? DownloadFailed : ServerUnreachable});
    QVERIFY2(log.contains("failed: no complete check file within 200 ms"), qPrintable(log.lines().join('\n')));
    QCOMPARE(leftFiles(), QStringList());
    // One abandoned answer shows that the updater closed the connection instead of letting the
    // trickle run on.
    QTRY_COMPARE(m_server->abandonedAnswers(CheckPath), 1);
}

bool tst_VersionUpdater::waitForFinalDownloadResult(QSignalSpy& spy)
{
    auto finalCount = [&spy] {
        int count = 0;
        for (const QList<QVariant>& arguments : spy)
            count += arguments.at(0).value<UpdaterResult>() != DownloadCompleted;
        return count;
    };
    if (!QTest::qWaitFor([&finalCount] { return finalCount() >= 1; }, 10000))
        return false;
    QTest::qWait(100); // a second final result would show up now
    return finalCount() == 1;
}

// 40000-byte chunks every 10 ms send the 200000 bytes in five steps, so progress is emitted at
// least twice.
void tst_VersionUpdater::downloadSavesVerifiedKit()
{
    const QByteArray kit = kitBytes();
    serveKit(kit, 40000, 10);

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    QSignalSpy progress(m_updater, &VersionUpdater::downloadProgress);
    QSignalSpy saving(m_updater, &VersionUpdater::savingDownloadedUpdateProgress);
    const QString link = kitLink();
    m_updater->downloadNewVersion(link, target());
    QVERIFY(waitForFinalDownloadResult(finished));

    QCOMPARE(results(finished), (QList<int>{DownloadCompleted, DownloadSaved}));
    QCOMPARE(finished.at(1).at(1).toString(), link);
    QCOMPARE(finished.at(1).at(2).toString(), target());
    QVERIFY(progress.count() >= 2);
    qint64 previous = 0;
    // Each step must be larger than the one before and carry the full kit size as total; the last
    // one must equal that size.
    for (const QList<QVariant>& step : progress) {
        QVERIFY(step.at(0).toLongLong() > previous);
        QCOMPARE(step.at(1).toLongLong(), qint64(kit.size()));
        previous = step.at(0).toLongLong();
    }
    QCOMPARE(previous, qint64(kit.size()));
    QVERIFY(!saving.isEmpty());
    QCOMPARE(saving.last().at(0).toLongLong(), qint64(kit.size()));

    QFile saved(target());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kit);
    // Only the kit remains: the temporary file used while writing is gone.
    QCOMPARE(leftFiles(), QStringList{"vantrel_2.1.0_amd64.deb"});
}

void tst_VersionUpdater::downloadReplacesExistingFile()
{
    const QByteArray kit = kitBytes();
    serveKit(kit);
    QFile old(target());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old kit");
    old.close();

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished).last(), int(DownloadSaved));
    // The same QFile is reopened after close and now reads the downloaded kit instead of "old
    // kit".
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), kit);
}

// Because the user's own files already take ".part" and ".1.part", the updater must write to
// ".2.part". The lambda checks for that name while progress is being emitted, and both user files
// must end up unchanged.
void tst_VersionUpdater::downloadLeavesUsersPartFileAlone()
{
    const QByteArray kit = kitBytes();
    serveKit(kit, 40000, 10);
    writeFile(target() + ".part", "the user's own file");
    writeFile(target() + ".1.part", "another file of the user's");

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    bool partFileSeen = false;
    connect(m_updater, &VersionUpdater::downloadProgress, this,
            [&] { partFileSeen = partFileSeen || QFile::exists(target() + ".2.part"); });
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QVERIFY(partFileSeen);
    QCOMPARE(results(finished), (QList<int>{DownloadCompleted, DownloadSaved}));
    QCOMPARE(readFile(target()), kit);
    QCOMPARE(readFile(target() + ".part"), QByteArray("the user's own file"));
    QCOMPARE(readFile(target() + ".1.part"), QByteArray("another file of the user's"));
    QCOMPARE(leftFiles(), (QStringList{"vantrel_2.1.0_amd64.deb", "vantrel_2.1.0_amd64.deb.1.part",
                                       "vantrel_2.1.0_amd64.deb.part"}));
}

void tst_VersionUpdater::failedRenameKeepsOldFile()
{
    serveKit(kitBytes());
    QByteArray old;
    for (int i = 0; i < 5000; ++i)
        old.append(char(255 - i % 256));
    writeFile(target(), old);
    QString renamedFrom;
    // The injected renamer fails with a disk error, so the verified part file can never replace
    // the target.
    m_updater->setFileRenamer([&renamedFrom](const QString& from, const QString&, QString& error) {
        renamedFrom = from;
        error = "No space left on device";
        return false;
    });

    LogCapture log;
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    QSignalSpy explained(m_updater, &VersionUpdater::downloadFailureExplained);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), (QList<int>{DownloadCompleted, SavingFailed}));
    // Told to the user once, before the end.
    QCOMPARE(explained.size(), 1);
    QCOMPARE(explained.at(0).at(0).toString(),
             QString("The kit could not be put in place as %1: No space left on device.").arg(target()));
    QCOMPARE(renamedFrom, target() + ".part");
    // The 5000 bytes of the old kit must survive the failed rename.
    QCOMPARE(readFile(target()), old);
    // The part file that could not be renamed has been deleted.
    QCOMPARE(leftFiles(), QStringList{"vantrel_2.1.0_amd64.deb"});
    QVERIFY2(log.contains("cannot rename " + target() + ".part to " + target() + ": No space left on device"),
             qPrintable(log.lines().join('\n')));
}

// A disk that fills up while the kit is written (its free space was not
// known beforehand): the cause is told once, and nothing is left there.
void tst_VersionUpdater::diskFullWhileWritingIsExplained()
{
    // A folder on a 128 KiB file system, too small for the 200000-byte kit.
    const QString folder = FullDisk::smallFileSystemFolder(128 * 1024);
    if (folder.isEmpty())
        return; // ran in a child, or skipped
    serveKit(kitBytes());
    // -1 reports the free space as unknown, so nothing stops the download before writing and the
    // disk fills up during the transfer.
    m_updater->setFreeSpaceProbe([](const QString&) { return qint64(-1); });
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    QSignalSpy explained(m_updater, &VersionUpdater::downloadFailureExplained);
    m_updater->downloadNewVersion(kitLink(), folder + "/vantrel_2.1.0_amd64.deb");
    QVERIFY(waitForFinalDownloadResult(finished));
    // The write fails while bytes are still arriving, so SavingFailed comes without a
    // DownloadCompleted before it.
    QCOMPARE(results(finished), QList<int>{SavingFailed});
    QCOMPARE(explained.size(), 1);
    QCOMPARE(explained.at(0).at(0).toString(), QString("No space is left on the disk that holds %1.").arg(folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_VersionUpdater::downloadRefusesDeclaredSize_data()
{
    QTest::addColumn<qint64>("declaredSize");
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cause");

    const qint64 size = kitBytes().size();
    // A declared size one byte above MaxKitSize is refused as a download failure; the free space
    // of -1 is never reached in this row.
    QTest::newRow("above the limit") << VersionUpdater::MaxKitSize + 1 << qint64(-1) << int(DownloadFailed)
                                     << "declares 2147483649 bytes, more than the limit of 2147483648";
    // The probe reports one byte less than the 200000-byte kit needs, which is refused as a saving
    // failure; "@folder" becomes the temporary folder in the test.
    QTest::newRow("above the free space") << size << size - 1 << int(SavingFailed)
                                          << QString("the kit needs %1 bytes, %2 has %3 free")
                                                 .arg(size)
                                                 .arg("@folder")
                                                 .arg(size - 1);
}

void tst_VersionUpdater::downloadRefusesDeclaredSize()
{
    QFETCH(qint64, declaredSize);
    QFETCH(qint64, freeSpace);
    QFETCH(int, result);
    QFETCH(QString, cause);

    const QByteArray kit = kitBytes();
    serveKit(kit);
    // Only the size attribute is rewritten; the digest still belongs to the real kit.
    m_server->setResponse(CheckPath, 200,
                          checkXml("2.1.0", kit).replace("size=\"" + QByteArray::number(kit.size()),
                                                         "size=\"" + QByteArray::number(declaredSize)));
    QString askedFolder;
    m_updater->setFreeSpaceProbe([&](const QString& folder) {
        askedFolder = folder;
        return freeSpace;
    });

    LogCapture log;
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), QList<int>{result});
    // Both refusals come from the check file alone: the kit path is never requested.
    QVERIFY(!m_server->requestedPaths().contains(KitPath));
    QCOMPARE(leftFiles(), QStringList());
    cause.replace("@folder", m_dir->path());
    QVERIFY2(log.contains(cause), qPrintable(log.lines().join('\n')));
    // The folder asked about is checked only in the row that gives a real free space.
    if (freeSpace >= 0)
        QCOMPARE(askedFolder, m_dir->path());
}

void tst_VersionUpdater::downloadHoldsBoundedBuffer()
{
    // The kit arrives at loopback speed while each write stalls: the bytes
    // waiting in memory stay within the read buffer.
    QByteArray kit(16 * 1024 * 1024, 'k');
    serveKit(kit);
    qint64 largestStep = 0;
    qint64 previous = 0;
    // The 5 ms sleep on each progress signal stalls the updater while the server keeps sending,
    // which is why the transfer timeout is raised to 5000 ms below.
    connect(m_updater, &VersionUpdater::downloadProgress, this, [&](qint64 bytes) {
        largestStep = std::max(largestStep, bytes - previous);
        previous = bytes;
        QThread::msleep(5);
    });
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->setTransferTimeout(5000);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished).last(), int(DownloadSaved));
    QCOMPARE(previous, qint64(kit.size()));
    QVERIFY2(largestStep <= 2 * VersionUpdater::ReadBufferSize, qPrintable(QString::number(largestStep)));
}

void tst_VersionUpdater::downloadMinimumRate_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("result");

    // The rate window ends once the first chunk is in: 20000 bytes per
    // second over 150 ms asks for 3000 bytes.
    QTest::newRow("too slow") << 100 << int(DownloadFailed);
    QTest::newRow("fast enough") << 20000 << int(DownloadSaved);
}

void tst_VersionUpdater::downloadMinimumRate()
{
    QFETCH(int, chunkSize);
    QFETCH(int, result);

    serveKit(kitBytes(), chunkSize, 10);
    m_updater->setMinimumDownloadRate(20000, 150);
    bool windowEnded = false;
    // The connection is tied to this local object, so the lambda, which captures locals by
    // reference, stops being called once the function returns.
    const QObject context;
    connect(m_updater, &VersionUpdater::downloadProgress, &context, [&](qint64 bytes) {
        // The window timer is timed out once, as soon as the first chunk has arrived; if it is not
        // the next due timer yet, fireTimer returns false and the next progress signal tries
        // again.
        if (!windowEnded && bytes >= chunkSize)
            windowEnded = fireTimer(150);
    });
    LogCapture log;
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QVERIFY(windowEnded);
    QCOMPARE(results(finished).last(), result);
    if (result == DownloadFailed) {
        QCOMPARE(leftFiles(), QStringList());
        QVERIFY2(log.contains("ms, below the minimum of 20000 bytes per second"), qPrintable(log.lines().join('\n')));
        // A download stopped for being too slow must also drop its connection to the server.
        QTRY_COMPARE(m_server->abandonedAnswers(KitPath), 1);
    }
}

// Every row must end in a single DownloadFailed with no file left: a missing kit, a body stopped
// after 100000 of its 200000 bytes, a changed byte that breaks the digest, twice the announced
// length, a link the check file does not list, and no check file at all.
void tst_VersionUpdater::downloadFailure_data()
{
    QTest::addColumn<QByteArray>("checkFile");
    QTest::addColumn<int>("kitStatus");
    QTest::addColumn<QByteArray>("kitBody");
    QTest::addColumn<qint64>("sendBytes");

    const QByteArray kit = kitBytes();
    QByteArray tampered = kit;
    tampered[1000] = tampered[1000] + 1;
    QTest::newRow("kit missing (404)") << checkXml("2.1.0", kit) << 404 << QByteArray("gone") << qint64(-1);
    QTest::newRow("body cut halfway") << checkXml("2.1.0", kit) << 200 << kit << qint64(kit.size() / 2);
    QTest::newRow("wrong digest") << checkXml("2.1.0", kit) << 200 << tampered << qint64(-1);
    QTest::newRow("longer than announced") << checkXml("2.1.0", kit) << 200 << kit + kit << qint64(-1);
    QTest::newRow("kit not in check file")
        << checkXml("2.1.0", kit).replace("vantrel_2.1.0_amd64.deb", "other.deb") << 200 << kit << qint64(-1);
    QTest::newRow("no check file") << QByteArray() << 200 << kit << qint64(-1);
}

void tst_VersionUpdater::downloadFailure()
{
    QFETCH(QByteArray, checkFile);
    QFETCH(int, kitStatus);
    QFETCH(QByteArray, kitBody);
    QFETCH(qint64, sendBytes);

    // In the row without a check file nothing is set up for CheckPath.
    if (!checkFile.isEmpty())
        m_server->setResponse(CheckPath, 200, checkFile);
    HttpTestServer::Response kit;
    kit.status = kitStatus;
    kit.body = kitBody;
    kit.sendBytes = sendBytes;
    m_server->setResponse(KitPath, kit);

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), QList<int>{DownloadFailed});
    QCOMPARE(leftFiles(), QStringList());
}

// The target's folder does not exist, so saving fails, and the result is SavingFailed alone with
// no DownloadCompleted before it.
void tst_VersionUpdater::downloadIntoMissingFolderFailsSaving()
{
    serveKit(kitBytes());
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(kitLink(), m_dir->filePath("missing/kit.deb"));
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), QList<int>{SavingFailed});
}

// Links whose path ends in a slash or in ".." give no file name to download.
void tst_VersionUpdater::downloadRefusesUnsafeLink_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("no file name") << "/updates/Vantrel/";
    QTest::newRow("parent folder") << "/updates/Vantrel/..";
}

void tst_VersionUpdater::downloadRefusesUnsafeLink()
{
    QFETCH(QString, path);

    const int requestsBefore = m_server->requestedPaths().size();
    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    m_updater->downloadNewVersion(m_server->url().toString() + path, target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), QList<int>{DownloadFailed});
    // The link is refused before any request: the server's request count is unchanged.
    QCOMPARE(m_server->requestedPaths().size(), requestsBefore);
    QCOMPARE(leftFiles(), QStringList());
}

void tst_VersionUpdater::downloadAbortDuringSlowTransferEndsOnce()
{
    // 1000 bytes every 20 ms spreads the 200000 bytes over about 4 s, giving enough time to abort
    // mid-transfer while the part file exists.
    serveKit(kitBytes(), 1000, 20);

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    QSignalSpy progress(m_updater, &VersionUpdater::downloadProgress);
    m_updater->downloadNewVersion(kitLink(), target());
    QTRY_VERIFY(progress.count() >= 2);
    QVERIFY(QFile::exists(target() + ".part"));
    m_updater->abortCheckForNewVersion(); // the other kind: ignored
    m_updater->abortDownloadNewVersion();
    m_updater->abortDownloadNewVersion();
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), QList<int>{DownloadCanceled});
    QCOMPARE(leftFiles(), QStringList());
}

void tst_VersionUpdater::downloadAbortDuringSavingEndsOnce()
{
    serveKit(kitBytes());

    QSignalSpy finished(m_updater, &VersionUpdater::updateDownloadFinished);
    // This lambda is connected after the spy, so the spy records DownloadCompleted before the
    // abort lands while the kit is being saved; the result must still be a single DownloadCanceled
    // with nothing left.
    connect(m_updater, &VersionUpdater::updateDownloadFinished, this, [this](UpdaterResult result) {
        if (result == DownloadCompleted)
            m_updater->abortDownloadNewVersion();
    });
    m_updater->downloadNewVersion(kitLink(), target());
    QVERIFY(waitForFinalDownloadResult(finished));
    QCOMPARE(results(finished), (QList<int>{DownloadCompleted, DownloadCanceled}));
    QCOMPARE(leftFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_VersionUpdater)
#include "tst_versionupdater.moc"
