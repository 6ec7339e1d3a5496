#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Writes zip archives for tests, with members of any name and contents.
class ZipBuilder
{
public:
    ZipBuilder& add(const QString& name, const QByteArray& contents);
    // Adds every file of a folder (resource folders included) at the root.
    ZipBuilder& addFolder(const QString& folder, const QStringList& except = {});
    bool write(const QString& zipPath) const;

    // Makes an archive lie: records size as the unpacked size of member, in
    // its local header and in the central directory alike, leaving the data
    // as it is.
    static bool recordSize(const QString& zipPath, const QString& member, quint32 size);

private:
    QList<QPair<QString, QByteArray>> m_members;
};
