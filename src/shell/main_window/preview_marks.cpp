// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/preview_marks.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>

namespace kornblitz {

namespace {

// Under the preview's yellow text it keeps a contrast of 6.3:1, and it stands
// out from the black around it by 3.1:1.
const QColor kMarkColour(0, 90, 180);

}  // namespace

QList<int> changedLines(const QString& before, const QString& after) {
    const QStringList old = before.split(QLatin1Char('\n'));
    const QStringList now = after.split(QLatin1Char('\n'));
    const qsizetype common = std::min(old.size(), now.size());
    qsizetype start = 0;
    while (start < common && old[start] == now[start])
        ++start;
    qsizetype end = 0;
    while (end < common - start && old[old.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    const qsizetype oldStretch = old.size() - start - end;
    QList<int> lines;
    for (qsizetype line = start; line < now.size() - end; ++line) {
        // Only stretches of equal length let one index fit both lists; testing that first keeps
        // old[line] in range.
        if (oldStretch != now.size() - start - end || old[line] != now[line])
            lines.append(static_cast<int>(line));
    }
    return lines;
}

PreviewMarks::PreviewMarks(QPlainTextEdit* preview)
    : QObject(preview), m_preview(preview), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("previewMarkTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &PreviewMarks::clear);
}

void PreviewMarks::show(const QList<int>& lines) {
    // first() and last() need an entry. Marks of an earlier change stay until their timer fires.
    if (lines.isEmpty())
        return;
    bringIntoView(lines.first(), lines.last());
    QList<QTextEdit::ExtraSelection> marks;
    for (const int line : lines) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_preview->document()->findBlockByNumber(line));
        mark.format.setBackground(kMarkColour);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    m_preview->setExtraSelections(marks);
    m_timer->start();
}

bool PreviewMarks::isShown() const { return !m_preview->extraSelections().isEmpty(); }

// The preview does not wrap, so its vertical scroll bar counts lines. Where
// the changed lines do not all fit, their first one goes to the top.
void PreviewMarks::bringIntoView(int first, int last) {
    QScrollBar* vertical = m_preview->verticalScrollBar();
    const QTextBlock topBlock = m_preview->document()->findBlockByNumber(vertical->value());
    const QRect topLine = m_preview->cursorRect(QTextCursor(topBlock));
    if (topLine.height() <= 0)
        return;
    // Only whole lines count: a viewport of 200 pixels, a top of 4 and a line height of 16 give
    // 12.
    const int fullLines = std::max(1, (m_preview->viewport()->height() - topLine.top()) / topLine.height());
    const int top = vertical->value();
    if (first >= top && last < top + fullLines)
        return;
    if (first < top || last - first >= fullLines)
        vertical->setValue(first);
    else
        vertical->setValue(last - fullLines + 1);
}

void PreviewMarks::clear() {
    m_timer->stop();
    m_preview->setExtraSelections({});
}

}  // namespace kornblitz
