/*
 * Runs the current test function again in a child copy of the test program, marked by an
 * environment variable; run() waits for the exit code and optional output, start() hands the
 * running process to the caller.
 */
#include "TestChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

constexpr int CHILD_TIME_OUT_MS = 300000;

// The argument that runs the current test function, and only its current
// data row.
QString currentTestArgument()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const char* tag = QTest::currentDataTag();
    // QTest takes "function:tag" on the command line to run only that data row; without a tag the
    // whole function runs.
    return tag ? function + QLatin1Char(':') + QString::fromUtf8(tag) : function;
}

// A child that knows itself by variable set to value.
void prepareChild(QProcess& child, const char* variable, const QString& value)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    // Error output is forwarded to ours, while standard output stays buffered for run() to read.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

} // namespace

int TestChild::run(const char* variable, const QString& value, const QStringList& wrapper,
                   const std::function<void()>& setUp, QByteArray* output)
{
    QProcess child;
    prepareChild(child, variable, value);
    if (setUp)
        child.setChildProcessModifier(setUp);
    const QStringList arguments{QCoreApplication::applicationFilePath(), currentTestArgument()};
    // With wrapper {"w", "-a"} the command becomes w -a <test program> <function:tag>.
    if (wrapper.isEmpty())
        child.start(arguments.constFirst(), arguments.mid(1));
    else
        child.start(wrapper.constFirst(), wrapper.mid(1) + arguments);
    // After five minutes the child is killed and reaped so no process is left behind, and the
    // result is -1 as for a crash.
    if (!child.waitForFinished(CHILD_TIME_OUT_MS)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    if (output)
        *output = child.readAllStandardOutput();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

std::unique_ptr<QProcess> TestChild::start(const char* variable, const QString& value)
{
    auto child = std::make_unique<QProcess>();
    prepareChild(*child, variable, value);
    child->start(QCoreApplication::applicationFilePath(), {currentTestArgument()});
    return child;
}
