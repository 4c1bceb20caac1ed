// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

namespace kornblitz {

// The horizontal scroll bar of a numeric setting, with keys that go the way
// its arrows do: Right and Up raise the value, Left and Down lower it, Page
// Up and Page Down move by a tenth of the range, Home and End go to the ends.
// A click into the track still moves by one.
class SettingScrollBar final : public QScrollBar {
public:
    explicit SettingScrollBar(QWidget* parent = nullptr);

    // A tenth of the range, at least 1.
    int pageKeyStep() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kornblitz
