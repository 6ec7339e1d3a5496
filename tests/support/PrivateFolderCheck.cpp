/*
 * Runs a writer twice under umask 022 in a temporary root: into a missing folder with a missing
 * parent, expecting both at 0700, and into an existing 0755 folder, expecting it and its parent
 * left at 0755.
 */
#include "PrivateFolderCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Sets the umask for its lifetime.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_previous(umask(mask))
    {
    }
    // Restores the previous mask even when a QVERIFY or QCOMPARE returns early.
    ~Umask() { umask(m_previous); }

private:
    mode_t m_previous;
};

QString octal(int permissions)
{
    return QString::number(permissions, 8);
}

} // namespace

int PrivateFolderCheck::permissionsOf(const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // Masking with 07777 drops the file-type bits, so a plain folder reads as 700 or 755 in octal.
    return int(status.st_mode & 07777);
}

void PrivateFolderCheck::run(const QString& leaf, const std::function<bool(const QString& folder)>& writeIn)
{
    // Under 022 a folder made with default permissions comes out 0755, so 0700 shows the writer
    // chose it.
    const Umask mask(022);
    QTemporaryDir root;
    QVERIFY(root.isValid());

    const QString madeParent = root.filePath(QStringLiteral("made"));
    const QString made = madeParent + u'/' + leaf;
    QVERIFY2(writeIn(made), qPrintable(made));
    QCOMPARE(octal(permissionsOf(madeParent)), QStringLiteral("700"));
    QCOMPARE(octal(permissionsOf(made)), QStringLiteral("700"));

    const QString existing = root.filePath(QStringLiteral("existing/") + leaf);
    QVERIFY(QDir().mkpath(existing));
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QVERIFY2(writeIn(existing), qPrintable(existing));
    QCOMPARE(octal(permissionsOf(existing)), QStringLiteral("755"));
    QCOMPARE(octal(permissionsOf(root.filePath(QStringLiteral("existing")))), QStringLiteral("755"));
}
