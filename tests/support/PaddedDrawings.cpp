/*
 * Builds SVG documents of exact byte sizes by padding a comment with spaces, and spreads a total
 * size over several archive members.
 */
#include "PaddedDrawings.h"

#include "ZipBuilder.h"

namespace {

const QByteArray Head = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                        "<rect id='default' width='10' height='10'/><!--";
const QByteArray Tail = "--></svg>";

} // namespace

QByteArray PaddedDrawings::document(qsizetype size)
{
    Q_ASSERT(size >= MinimumSize);
    return Head + QByteArray(size - Head.size() - Tail.size(), ' ') + Tail;
}

void PaddedDrawings::add(ZipBuilder& zip, const QString& prefix, int count, qint64 total)
{
    for (int i = 0; i < count; ++i) {
        // The remainder goes one byte each to the first members: total 10 over count 3 gives 4, 3,
        // 3; each size must still reach MinimumSize.
        const qint64 size = total / count + (i < total % count ? 1 : 0);
        zip.add(QStringLiteral("%1%2.svg").arg(prefix).arg(i), document(qsizetype(size)));
    }
}
