// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/setting_scroll_bar.h"

#include <QKeyEvent>

#include <algorithm>

namespace kornblitz {

SettingScrollBar::SettingScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // A scroll bar inverts its keys by default, so that Up moves a page of
    // text up; a setting's value is to rise with Up and Right.
    setInvertedControls(false);
}

int SettingScrollBar::pageKeyStep() const { return std::max(1, (maximum() - minimum() + 5) / 10); }

void SettingScrollBar::keyPressEvent(QKeyEvent* event) {
    // The page step itself stays 1: a click into the track moves by one.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_PageUp) {
            setValue(value() + pageKeyStep());
            return;
        }
        if (event->key() == Qt::Key_PageDown) {
            setValue(value() - pageKeyStep());
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

}  // namespace kornblitz
