/*
 * Tests TerminationSignal, which watches SIGTERM while one of its objects lives and passes the
 * signal on to the event loop as its received signal. The first tests raise SIGTERM in this
 * process. They check that signals raised before the event loop runs merge into one notice, that
 * of two live watches only the first one takes the signal, and that ending a watch puts back the
 * action that was there before it. The last test sends SIGTERM to a separate program and checks
 * that it writes its pending settings and exits with 0.
 */
#include "app/TerminationSignal.h"

#include "devices/UserConfigurationProperties.h"
#include "devices/serialization/UserConfigurationXmlSerializer.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using Corvane::Sentrel::TerminationSignal;

class tst_TerminationSignal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsReachTheEventLoopOnce();
    void oneWatchAtATime();
    void endPutsBackThePreviousAction();
    void sigtermWritesPendingSettingsAndEnds();

private:
    static bool isIgnored();
};

bool tst_TerminationSignal::isIgnored()
{
    // Passing a null new action reads the current SIGTERM action without changing it.
    struct sigaction action = {};
    ::sigaction(SIGTERM, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

// Two signals before the event loop runs make one notice.
void tst_TerminationSignal::signalsReachTheEventLoopOnce()
{
    TerminationSignal watch;
    QVERIFY(watch.isWatching());
    QSignalSpy received(&watch, &TerminationSignal::received);
    QCOMPARE(::raise(SIGTERM), 0);
    QCOMPARE(::raise(SIGTERM), 0);
    // Nothing arrives before the event loop runs; once QTRY spins it, the two raises give a single
    // notice.
    QCOMPARE(received.count(), 0);
    QTRY_COMPARE(received.count(), 1);
    // A raise after that notice has been delivered gives a second one.
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE(received.count(), 2);
}

void tst_TerminationSignal::oneWatchAtATime()
{
    TerminationSignal first;
    TerminationSignal second;
    QVERIFY(first.isWatching());
    // While the first watch lives, the second does not take the signal.
    QVERIFY(!second.isWatching());
    QSignalSpy received(&first, &TerminationSignal::received);
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE(received.count(), 1);
}

void tst_TerminationSignal::endPutsBackThePreviousAction()
{
    // Ignored before: ignored again after, not the default that would end
    // this test.
    ::signal(SIGTERM, SIG_IGN);
    {
        TerminationSignal watch;
        QVERIFY(!isIgnored());
    }
    QVERIFY(isIgnored());
    ::signal(SIGTERM, SIG_DFL);
    // A later watch works again.
    TerminationSignal watch;
    QVERIFY(watch.isWatching());
}

// The session ends the program with SIGTERM while a move of the gadget is
// still to be written: the program writes it and ends normally.
void tst_TerminationSignal::sigtermWritesPendingSettingsAndEnds()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("CORVANE_CONFIG_DIR", home.path() + "/config");
    environment.insert("CORVANE_DATA_DIR", home.path() + "/data");
    environment.insert("XDG_STATE_HOME", home.path() + "/state");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TERMINATED_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForReadyRead(30000));
    // The program's first line has three words, and the last two are the x and y of the position
    // it moved to.
    const QStringList moved = QString::fromLatin1(program.readLine()).split(' ');
    QCOMPARE(moved.size(), 3);
    const QPoint position(moved.at(1).toInt(), moved.at(2).toInt());

    const QString file = home.path() + "/config/UserConfiguration.xml";
    Corvane::Devices::UserConfigurationProperties written;
    // The file may not exist yet; if it does, it must not already hold the new position.
    if (QFileInfo::exists(file)) {
        QVERIFY(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(file, QUuid(), &written, false));
        QVERIFY(written.gui().position() != position);
    }
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(30000));
    // A normal exit with code 0 means the program ended on its own after SIGTERM and was not
    // killed by the signal.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QString error;
    QVERIFY2(Corvane::Devices::Serialization::UserConfigurationXmlSerializer::read(file, QUuid(), &written, false,
                                                                                   &error),
             qPrintable(error));
    QCOMPARE(written.gui().position(), position);
}

QTEST_GUILESS_MAIN(tst_TerminationSignal)
#include "tst_terminationsignal.moc"
