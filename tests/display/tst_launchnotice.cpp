#include "display/DisplayCheck.h"
#include "display/LaunchNotice.h"

#include "DisplayCase.h"

#include "utilities/SingleInstanceGuard.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

using Corvane::Display::DisplayCheck;
using Corvane::Display::LaunchNotice;
using Corvane::Utilities::SingleInstanceGuard;

namespace {

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The startup notification messages that reach the root window of a
// display, as a launcher (a panel, a desktop's launch feedback) sees them.
class StartupMessages
{
public:
    explicit StartupMessages(const QByteArray& display)
        : m_connection(xcb_connect(display.constData(), nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        m_begin = atomOf(m_connection, "_NET_STARTUP_INFO_BEGIN");
        m_more = atomOf(m_connection, "_NET_STARTUP_INFO");
    }
    ~StartupMessages() { xcb_disconnect(m_connection); }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // The messages complete by now, waiting up to a few seconds for count
    // of them.
    QList<QByteArray> take(qsizetype count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_complete.size() < count) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (!DisplayCheck::waitForInput(m_connection, deadline))
                    break;
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                read(*reinterpret_cast<const xcb_client_message_event_t*>(event));
            std::free(event);
        }
        return std::exchange(m_complete, {});
    }

private:
    void read(const xcb_client_message_event_t& event)
    {
        if (event.type != m_begin && event.type != m_more)
            return;
        if (event.type == m_begin)
            m_partial.clear();
        const QByteArray piece(reinterpret_cast<const char*>(event.data.data8), 20);
        const qsizetype end = piece.indexOf('\0');
        m_partial += piece.left(end < 0 ? piece.size() : end);
        if (end >= 0)
            m_complete.append(std::exchange(m_partial, {}));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_begin = XCB_ATOM_NONE;
    xcb_atom_t m_more = XCB_ATOM_NONE;
    QByteArray m_partial;
    QList<QByteArray> m_complete;
};

} // namespace

// The end of a launch: a later start, which shows no window (Qt ends the
// launch at the first window shown), ends the launch it was given itself.
class tst_LaunchNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeMessage_data();
    void removeMessage();
    void piecesOf_data();
    void piecesOf();
    void laterStartEndsItsLaunch_data();
    void laterStartEndsItsLaunch();
};

void tst_LaunchNotice::removeMessage_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("plain") << QByteArray("panel-12-host-sentrel-0_TIME42") << QByteArray("remove: ID=panel-12-host-sentrel-0_TIME42");
    QTest::newRow("with a space") << QByteArray("a b") << QByteArray("remove: ID=\"a b\"");
    QTest::newRow("with a quote") << QByteArray("a\"b") << QByteArray("remove: ID=\"a\\\"b\"");
    QTest::newRow("with a backslash") << QByteArray("a\\b") << QByteArray("remove: ID=\"a\\\\b\"");
}

void tst_LaunchNotice::removeMessage()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, message);
    QCOMPARE(LaunchNotice::removeMessage(id), message);
}

void tst_LaunchNotice::piecesOf_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieces");
    QTest::newRow("shorter than a piece") << 5 << 1;
    QTest::newRow("a piece but the zero") << 19 << 1;
    QTest::newRow("a piece: the zero in the next") << 20 << 2;
    QTest::newRow("more than one") << 45 << 3;
}

// The text, ended by a zero byte, in pieces of 20 bytes, the last filled up
// with zeros.
void tst_LaunchNotice::piecesOf()
{
    QFETCH(int, length);
    QFETCH(int, pieces);
    const QByteArray message(length, 'm');
    const QList<QByteArray> sent = LaunchNotice::piecesOf(message);
    QCOMPARE(sent.size(), pieces);
    QByteArray joined;
    for (const QByteArray& piece : sent) {
        QCOMPARE(piece.size(), 20);
        joined += piece;
    }
    QCOMPARE(joined, message + QByteArray(20 * pieces - length, '\0'));
}

void tst_LaunchNotice::laterStartEndsItsLaunch_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("key");
    QTest::newRow("Sentrel") << QStringLiteral(SENTREL) << QStringLiteral("Talvera.TalveraVantrel");
    QTest::newRow("Configurator") << QStringLiteral(CONFIGURATOR) << QStringLiteral("Talvera.VantrelConfig");
    QTest::newRow("Updater") << QStringLiteral(UPDATER) << QStringLiteral("Talvera.TalveraVantrelUpdater");
}

// A launcher started the program while it runs: the later start hands its
// arguments over and ends, and with it the launch it was given, each
// later start its own; a start without an id sends nothing.
void tst_LaunchNotice::laterStartEndsItsLaunch()
{
    QFETCH(QString, program);
    QFETCH(QString, key);
    const DisplayCase display(DisplayCase::Working);
    if (!display.isReady())
        QSKIP("needs Xvfb (Debian package xvfb)");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkdir("runtime"));
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The running instance: this test, under the program's key, in the
    // same folders as the later starts.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + "/runtime"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    SingleInstanceGuard running(key);
    QVERIFY(!running.start({QStringLiteral("running")}));
    QVERIFY(running.isListening());
    StartupMessages messages(display.display());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"CONFIG", "DATA", "STATE"})
        environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder), home.path() + "/" + folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", QString::fromLatin1(display.display()));
    const QList<QByteArray> ids{QByteArray(), "launcher-1-host-program-0_TIME1000", "launcher-2-host-program-1_TIME2000"};
    for (const QByteArray& id : ids) {
        environment.remove("DESKTOP_STARTUP_ID");
        if (!id.isEmpty())
            environment.insert("DESKTOP_STARTUP_ID", QString::fromLatin1(id));
        QSignalSpy handedOver(&running, &SingleInstanceGuard::argumentsReceived);
        QProcess later;
        later.setProcessEnvironment(environment);
        later.start(program, {});
        QVERIFY(handedOver.wait(20000));
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitCode(), 0);
    }
    // In order, each later start's own; nothing from the start without an id.
    QCOMPARE(messages.take(2),
             (QList<QByteArray>{LaunchNotice::removeMessage(ids.at(1)), LaunchNotice::removeMessage(ids.at(2))}));
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_CACHE_HOME");
}

QTEST_GUILESS_MAIN(tst_LaunchNotice)
#include "tst_launchnotice.moc"
