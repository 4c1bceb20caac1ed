// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace kornblitz {

// Shows on a control that an action went through, for those who hear no
// cue: the control (an edition's path field, a button) turns green with a
// check mark at its end for a moment, then looks as before. Its text stays
// throughout. A screen reader hears the word announced; it stays the
// description of the control and of the one that was pressed while the
// mark shows.
class SaveConfirmation final : public QObject {
public:
    static constexpr int kMilliseconds = 2000;

    // Lives as long as `target`. The timer is named `timerName` so that tests
    // can find it and fire it.
    SaveConfirmation(QWidget* target, const QString& timerName);

    // `word` is what a screen reader says; `pressed`, when given and not the
    // target, says it too while the mark shows.
    void show(const QString& word, QWidget* pressed = nullptr);
    bool isShown() const;

private:
    void hide();
    void describe(QWidget* control, const QString& word);

    QWidget* m_target;
    QLabel* m_mark;
    QTimer* m_timer;
    QPalette m_palette;
    QString m_description;
    QMargins m_margins;
    QPointer<QWidget> m_pressed;
    QString m_pressedDescription;
};

}  // namespace kornblitz
