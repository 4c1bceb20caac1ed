// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

namespace kornblitz {

// The numbers of the lines of `after` that are not the lines of `before`:
// where both hold as many lines between their common start and end, the
// lines that differ; else every line of `after` in between.
QList<int> changedLines(const QString& before, const QString& after);

// Shows the player where a change went in the preview: the changed lines are
// scrolled into view (the view stays put where they are in it already) and
// marked by a background for a moment. The mark is drawn over the text, not
// part of it.
class PreviewMarks final : public QObject {
public:
    static constexpr int kMilliseconds = 1500;

    // Lives as long as `preview`; its timer is named `previewMarkTimer`, so
    // that tests can find it and fire it.
    explicit PreviewMarks(QPlainTextEdit* preview);

    // `lines` by number, in rising order; a new change replaces the last marks.
    void show(const QList<int>& lines);
    bool isShown() const;

private:
    void bringIntoView(int first, int last);
    void clear();

    QPlainTextEdit* m_preview;
    QTimer* m_timer;
};

}  // namespace kornblitz
