#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

#include <sys/types.h>

class QWidget;

namespace Corvane::Configurator {

// Keeps which version of its file the open project was read from, or last
// saved as, so that a save does not silently write over a change that
// another program, or another person's editor, made on disk meanwhile. A
// version is the file (device and inode; every save replaces the file by
// another), its size and its time of last modification.
class ProjectFileGuard
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Configurator::ProjectFileGuard)

public:
    struct Version
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;

        bool operator==(const Version&) const = default;
    };

    // The version of the file at path now (a symbolic link followed, as a
    // save follows it); none when no file is there. Taken before the file is
    // read, so that a change while it is read counts as one.
    static std::optional<Version> versionOf(const QString& path);

    // The open project is that version of its file.
    void hold(const std::optional<Version>& version) { m_held = version; }

    enum class Decision { Write, Cancel, SaveAs };

    // What a save of path does. A file there that the user may not write is
    // said so first, with Save As offered. Else it writes when no file is
    // there, when it is the version held, or when the user, told that the
    // file changed on disk since it was opened and that the change would be
    // lost, says so; Save As keeps both changes.
    Decision decide(QWidget* parent, const QString& path) const;
    // Whether a file is at path that a save could not replace: the file
    // (a symbolic link followed) or its folder is not writable.
    static bool isUnwritable(const QString& path);

private:
    static Decision askAboutUnwritable(QWidget* parent, const QString& path);
    static Decision askAboutChangeOnDisk(QWidget* parent, const QString& path);
    static QString saveAsText();

    std::optional<Version> m_held;
};

} // namespace Corvane::Configurator
