/*
 * Tests the Wayland display check in three parts: how a socket path follows from WAYLAND_DISPLAY
 * and the runtime folder, how opening a socket within a time bound sorts the outcome into a
 * failure kind, and the one-line message each failure gives. The opening cases build their socket
 * in a temporary folder. It is either a FakeCompositor set to answer a round trip, stay silent or
 * send junk, or a plain file, or nothing at all. Each case compares WaylandCheck's result with the
 * expected Failure value.
 */
#include "display/WaylandCheck.h"

#include "FakeCompositor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Corvane::Display::WaylandCheck;
using Failure = WaylandCheck::Failure;
using namespace std::chrono_literals;

// Registering Failure as a meta-type lets it serve as a QTest data column read back through
// QFETCH.
Q_DECLARE_METATYPE(WaylandCheck::Failure)

namespace {

// Short, for the cases that wait it out; the compositor that answers does
// so at once.
constexpr std::chrono::milliseconds SHORT_BOUND = 1000ms;

// How a case prepares its socket path: Compositor, Silent and Junk are FakeCompositor listeners
// with that answer, RegularFile is an empty file at the path, and Nothing leaves the path absent.
enum class Socket { Compositor, Silent, Junk, Nothing, RegularFile };

} // namespace

Q_DECLARE_METATYPE(Socket)

// The Wayland display a program would open: a compositor that answers, and
// every way a socket can fail to be one, on sockets of the test's own.
class tst_WaylandCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void socketPath_data();
    void socketPath();
    void socketIsToldApart_data();
    void socketIsToldApart();
    void noRuntimeFolder();
    void message_data();
    void message();
};

void tst_WaylandCheck::socketPath_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("path");
    // With WAYLAND_DISPLAY unset the name falls back to wayland-0 in the runtime folder; an
    // absolute value is used as it stands even without a runtime folder, while a bare name without
    // one yields an empty path.
    QTest::newRow("not set") << QByteArray() << "/run/user/1000" << "/run/user/1000/wayland-0";
    QTest::newRow("a name") << QByteArrayLiteral("wayland-1") << "/run/user/1000" << "/run/user/1000/wayland-1";
    QTest::newRow("an absolute path") << QByteArrayLiteral("/tmp/sockets/w") << "/run/user/1000" << "/tmp/sockets/w";
    QTest::newRow("absolute, no runtime folder") << QByteArrayLiteral("/tmp/sockets/w") << QString() << "/tmp/sockets/w";
    QTest::newRow("a name, no runtime folder") << QByteArrayLiteral("wayland-1") << QString() << QString();
}

void tst_WaylandCheck::socketPath()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, runtime);
    QFETCH(QString, path);
    QCOMPARE(WaylandCheck::socketPath(waylandDisplay, runtime), path);
}

void tst_WaylandCheck::socketIsToldApart_data()
{
    QTest::addColumn<Socket>("socket");
    QTest::addColumn<Failure>("failure");
    QTest::newRow("a compositor") << Socket::Compositor << Failure::None;
    QTest::newRow("stale: no socket") << Socket::Nothing << Failure::NoCompositor;
    QTest::newRow("a file that is no socket") << Socket::RegularFile << Failure::NoCompositor;
    QTest::newRow("silent listener") << Socket::Silent << Failure::NoAnswer;
    QTest::newRow("junk") << Socket::Junk << Failure::NoAnswer;
}

// A stale WAYLAND_DISPLAY, a listener that never answers and one that is no
// compositor each end the look within the bound, told apart; a compositor's
// first round trip passes.
void tst_WaylandCheck::socketIsToldApart()
{
    QFETCH(Socket, socket);
    QFETCH(Failure, failure);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The name is joined to the temporary folder, giving <folder>/wayland-7, so each case has a
    // path of its own that the folder removes afterwards.
    const QString path = WaylandCheck::socketPath("wayland-7", runtime.path());
    std::unique_ptr<FakeCompositor> compositor;
    if (socket == Socket::Compositor || socket == Socket::Silent || socket == Socket::Junk) {
        // The three listener kinds differ only in the Answer given; the unique_ptr keeps the
        // listener alive until the check below has run.
        compositor = std::make_unique<FakeCompositor>(path, socket == Socket::Compositor ? FakeCompositor::Answer::RoundTrip
                                                             : socket == Socket::Silent  ? FakeCompositor::Answer::Nothing
                                                                                         : FakeCompositor::Answer::Junk);
        QVERIFY(compositor->isListening());
    } else if (socket == Socket::RegularFile) {
        // Opening for writing creates the file empty, and it closes at the end of this block,
        // leaving a path that exists but is no socket.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Silent and junk listeners accept the connection, so they are expected to end as NoAnswer
    // once SHORT_BOUND runs out, while a missing path or a plain file cannot be connected to and
    // are expected to end as NoCompositor.
    QCOMPARE(WaylandCheck::open(path, SHORT_BOUND), failure);
}

void tst_WaylandCheck::noRuntimeFolder()
{
    // A bare name with no runtime folder gives an empty path, as in socketPath's last row, and
    // open must report that as NoRuntimeFolder.
    QCOMPARE(WaylandCheck::open(WaylandCheck::socketPath("wayland-0", QString()), SHORT_BOUND),
             Failure::NoRuntimeFolder);
}

void tst_WaylandCheck::message_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("line");
    // Each expected line starts with this text naming the program and the display; the unset case
    // names wayland-0 instead and says WAYLAND_DISPLAY is not set.
    const QString named = QStringLiteral("The Updater cannot open the Wayland display \"wayland-3\" that WAYLAND_DISPLAY names: ");
    QTest::newRow("no runtime folder") << Failure::NoRuntimeFolder << QByteArrayLiteral("wayland-3")
                                       << named + "XDG_RUNTIME_DIR, the folder of its socket, is not set.";
    QTest::newRow("no compositor") << Failure::NoCompositor << QByteArrayLiteral("wayland-3")
                                   << named + "no Wayland compositor there lets it connect.";
    QTest::newRow("no answer") << Failure::NoAnswer << QByteArrayLiteral("wayland-3")
                               << named + "no Wayland compositor there answered within 2.5 s.";
    QTest::newRow("not set") << Failure::NoCompositor << QByteArray()
                             << "The Updater cannot open the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is not "
                                "set): no Wayland compositor there lets it connect.";
}

void tst_WaylandCheck::message()
{
    QFETCH(Failure, failure);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, line);
    // The bound of 2500ms given here is the one the expected lines show as "2.5 s".
    const QString said = WaylandCheck::message(failure, QStringLiteral("The Updater"), waylandDisplay, 2500ms);
    QCOMPARE(said, line);
    // A message must stay on one line, so no failure text may hold a line break.
    QVERIFY(!said.contains(u'\n'));
}

QTEST_GUILESS_MAIN(tst_WaylandCheck)
#include "tst_waylandcheck.moc"
