// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/up_down_stepper.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace kornblitz {

namespace {

// Two arrow buttons move a whole-number position through a fixed range, one step per click, and go
// on repeating while held down. Both end in step(), which tells listeners only of a real change;
// setPosition() keeps to the same range in silence.
QToolButton* arrowButton(Qt::ArrowType arrow, const QString& accessibleName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

// The minimum must not exceed the maximum, as std::clamp requires; a starting position outside the
// range is pulled to its nearer end.
UpDownStepper::UpDownStepper(int minimum, int maximum, int position, const QString& settingName,
                             QWidget* parent)
    : QWidget(parent),
      m_down(arrowButton(Qt::LeftArrow, tr("%1 verringern").arg(settingName), this)),
      m_up(arrowButton(Qt::RightArrow, tr("%1 erhöhen").arg(settingName), this)),
      m_minimum(minimum),
      m_maximum(maximum),
      m_position(std::clamp(position, minimum, maximum)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_down);
    layout->addWidget(m_up);
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
}

void UpDownStepper::setPosition(int position) { m_position = std::clamp(position, m_minimum, m_maximum); }

void UpDownStepper::step(int delta) {
    const int next = std::clamp(m_position + delta, m_minimum, m_maximum);
    // In a range of 1 to 5, a step up from 5 is clamped back to 5 and ends here.
    if (next == m_position)
        return;
    // Stored before the signal, so that a listener reading position() gets the new value.
    m_position = next;
    emit stepped();
}

}  // namespace kornblitz
