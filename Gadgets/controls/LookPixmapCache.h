#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

namespace Corvane::Gadgets::Utilities {

// The pictures of a content button's look at one device scale, per look
// (state and flags) and per content shown. A button that shows contents in
// turn, like a segment of a turning carousel, then paints each look once
// instead of at every change; a look without the content is stored under
// the empty content and serves every content. The looks of the MAX_CONTENTS
// contents used last are kept, whatever the scale: the bound counts
// pictures, not bytes, so a larger scale keeps as many of them.
class LookPixmapCache
{
public:
    static const int MAX_CONTENTS;

    struct Content
    {
        const QSvgRenderer* icon = nullptr;
        QList<const QSvgRenderer*> overlays;
        QString iconElement;
        QString text;

        bool operator==(const Content& other) const = default;
    };

    // Drops every picture when the scale differs from theirs.
    void useDeviceScale(qreal deviceScale);
    // The picture of look for content, or null; a content found becomes the
    // one used last.
    const QPixmap* find(const Content& content, int look);
    const QPixmap& insert(const Content& content, int look, const QPixmap& pixmap);
    void clear();
    int contentCount() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        Content content;
        QHash<int, QPixmap> looks;
    };

    // Whether content has pictures; it becomes the first entry.
    bool moveToFront(const Content& content);

    // Most recently used first.
    QList<Entry> m_entries;
    qreal m_deviceScale = 0.0;
};

} // namespace Corvane::Gadgets::Utilities
