#include "controls/LookPixmapCache.h"

#include <QtGlobal>

#include <algorithm>

namespace Corvane::Gadgets::Utilities {

// Enough for a carousel segment that every icon of a dozen passes while the
// carousel turns, and for the icon-free look shown during the turn.
const int LookPixmapCache::MAX_CONTENTS = 16;

void LookPixmapCache::useDeviceScale(qreal deviceScale)
{
    if (qFuzzyCompare(deviceScale, m_deviceScale))
        return;
    m_entries.clear();
    m_deviceScale = deviceScale;
}

const QPixmap* LookPixmapCache::find(const Content& content, int look)
{
    if (!moveToFront(content))
        return nullptr;
    const auto found = m_entries.first().looks.constFind(look);
    return found == m_entries.first().looks.constEnd() ? nullptr : &*found;
}

const QPixmap& LookPixmapCache::insert(const Content& content, int look, const QPixmap& pixmap)
{
    if (!moveToFront(content)) {
        m_entries.prepend(Entry{content, {}});
        if (m_entries.size() > MAX_CONTENTS)
            m_entries.removeLast();
    }
    return *m_entries.first().looks.insert(look, pixmap);
}

bool LookPixmapCache::moveToFront(const Content& content)
{
    const auto entry
        = std::find_if(m_entries.cbegin(), m_entries.cend(), [&content](const Entry& e) { return e.content == content; });
    if (entry == m_entries.cend())
        return false;
    m_entries.move(entry - m_entries.cbegin(), 0);
    return true;
}

void LookPixmapCache::clear()
{
    m_entries.clear();
}

} // namespace Corvane::Gadgets::Utilities
