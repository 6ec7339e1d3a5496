#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

// The characters of a one-line text as they stand on screen from left to
// right, laid out in a paragraph of the given direction: "kWh/€" for
// "€/kWh" reordered by a right-to-left paragraph. Marks that are not drawn
// (direction isolates) are left out.
inline QString shownLeftToRight(const QString& text, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<QPair<qreal, QChar>> placed;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
        if (runs.isEmpty() || runs.first().positions().isEmpty() || QChar::category(text.at(i).unicode()) == QChar::Other_Format)
            continue;
        placed.append({runs.first().boundingRect().center().x(), text.at(i)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString shown;
    for (const auto& [x, c] : placed)
        shown.append(c);
    return shown;
}
