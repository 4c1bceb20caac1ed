// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QString>

class QLabel;
class QLineEdit;
class QTimer;

namespace kornblitz {

// Shows on an edition's path field that a save went through, for those who
// hear no cue: the field turns green with a check mark at its end for a
// moment, then is grey again. The field's text stays the path throughout.
class SaveConfirmation final : public QObject {
public:
    static constexpr int kMilliseconds = 2000;

    // Lives as long as `field`. The timer is named `timerName` so that tests
    // can find it and fire it.
    SaveConfirmation(QLineEdit* field, const QString& timerName);

    void show();
    bool isShown() const;

private:
    void hide();

    QLineEdit* m_field;
    QLabel* m_mark;
    QTimer* m_timer;
    QPalette m_palette;
    QString m_description;
    QMargins m_margins;
};

}  // namespace kornblitz
