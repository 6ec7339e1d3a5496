#include "pages/ColumnWidthRule.h"

#include <algorithm>
#include <numeric>

namespace Corvane::Configurator {

namespace {

int sum(const QList<int>& values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0);
}

// The columns' widths when each is filled up to level, between its title
// and its need.
QList<int> filledTo(int level, const QList<int>& needs, const QList<int>& titles)
{
    QList<int> widths;
    for (int column = 0; column < needs.size(); ++column)
        widths.append(std::clamp(level, titles.at(column), needs.at(column)));
    return widths;
}

} // namespace

QList<int> ColumnWidthRule::widths(const QList<int>& needs, const QList<int>& titles, int tableWidth)
{
    const int count = int(needs.size());
    const int width = std::max(0, tableWidth);
    QList<int> least;
    QList<int> most;
    for (int column = 0; column < count; ++column) {
        least.append(std::clamp(column < titles.size() ? titles.at(column) : 0, 0, width));
        most.append(std::max(least.at(column), std::min(needs.at(column), width)));
    }
    if (count == 0 || sum(least) >= width)
        return least;
    QList<int> widths = most;
    int room = width - sum(most);
    if (room >= 0) {
        // Everything fits: the room left is shared out, the odd pixels to
        // the first columns.
        for (int column = 0; column < count; ++column)
            widths[column] += room / count + (column < room % count ? 1 : 0);
        return widths;
    }
    // The highest level at which the columns fit; then one pixel more for
    // as many of the columns still short of their needs as the table has
    // pixels left.
    int fits = 0;
    int tooWide = *std::max_element(most.cbegin(), most.cend());
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        (sum(filledTo(middle, most, least)) <= width ? fits : tooWide) = middle;
    }
    widths = filledTo(fits, most, least);
    room = width - sum(widths);
    for (int column = 0; column < count && room > 0; ++column) {
        if (least.at(column) <= fits && fits < most.at(column)) {
            ++widths[column];
            --room;
        }
    }
    return widths;
}

} // namespace Corvane::Configurator
