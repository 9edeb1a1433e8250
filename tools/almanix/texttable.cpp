// SPDX-License-Identifier: LGPL-2.1-or-later
#include "texttable.h"

#include <algorithm>

namespace AlmanixTool {

static const QLatin1String columnGap("  ");
static const QChar ellipsis(0x2026);

void TextTable::addColumn(const QString &title, Alignment alignment, bool elastic)
{
    m_columns.append({title, alignment, elastic});
}

void TextTable::addRow(const QStringList &cells)
{
    Q_ASSERT(cells.size() == m_columns.size());
    m_rows.append(cells);
}

bool TextTable::isEmpty() const { return m_rows.isEmpty(); }

// Terminal columns of one UTF-16 unit: a surrogate pair and a base character
// with its combining marks count once.
static int unitWidth(QChar c)
{
    return c.isLowSurrogate() || c.category() == QChar::Mark_NonSpacing
                    || c.category() == QChar::Mark_Enclosing
            ? 0
            : 1;
}

int TextTable::displayWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += unitWidth(c);
    return width;
}

// Cuts @p text to @p width terminal columns, the last of them an ellipsis.
static QString elided(const QString &text, int width)
{
    if (TextTable::displayWidth(text) <= width)
        return text;
    QString result;
    int used = 0;
    for (const QChar c : text) {
        if (used + unitWidth(c) > width - 1)
            break;
        result += c;
        used += unitWidth(c);
    }
    return result + ellipsis;
}

QList<int> TextTable::columnWidths(int width) const
{
    QList<int> widths;
    for (const Column &column : m_columns)
        widths.append(displayWidth(column.title));
    for (const QStringList &row : m_rows) {
        for (int i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths.at(i), displayWidth(row.at(i)));
    }
    int total = int(columnGap.size()) * (widths.size() - 1);
    for (int w : qAsConst(widths))
        total += w;
    for (int i = m_columns.size() - 1; i >= 0 && total > width; --i) {
        if (!m_columns.at(i).elastic)
            continue;
        const int narrowed
                = std::max(displayWidth(m_columns.at(i).title), widths.at(i) - (total - width));
        total -= widths.at(i) - narrowed;
        widths[i] = narrowed;
    }
    return widths;
}

QString TextTable::toString(int width) const
{
    const QList<int> widths = columnWidths(width);
    QString text;
    auto appendLine = [&](const QStringList &cells) {
        QString line;
        for (int i = 0; i < cells.size(); ++i) {
            const QString cell = elided(cells.at(i), widths.at(i));
            const QString padding(widths.at(i) - displayWidth(cell), QLatin1Char(' '));
            if (i > 0)
                line += columnGap;
            line += m_columns.at(i).alignment == AlignRight ? padding + cell : cell + padding;
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    };
    QStringList titles;
    for (const Column &column : m_columns)
        titles.append(column.title);
    appendLine(titles);
    for (const QStringList &row : m_rows)
        appendLine(row);
    return text;
}

} // namespace AlmanixTool
