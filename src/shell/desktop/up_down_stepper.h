// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

namespace kornblitz {

// An up-down stepper: two arrow buttons side by side, the left one steps
// down, the right one up, by one position, without wrapping.
class UpDownStepper final : public QWidget {
    Q_OBJECT

public:
    UpDownStepper(int minimum, int maximum, int position, const QString& settingName, QWidget* parent);

    int position() const { return m_position; }

    // A program step: moves without emitting stepped().
    void setPosition(int position);

    QToolButton* downButton() const { return m_down; }
    QToolButton* upButton() const { return m_up; }

signals:
    // The user moved the position; not emitted for a click past either end.
    void stepped();

private:
    void step(int delta);

    QToolButton* m_down;
    QToolButton* m_up;
    int m_minimum;
    int m_maximum;
    int m_position;
};

}  // namespace kornblitz
