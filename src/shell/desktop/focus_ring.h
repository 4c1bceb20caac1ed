// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace kornblitz {

// The control with the keyboard focus, in every window, stands in a ring of
// two bands of 2 px each, drawn outside it over the window: the outer one
// yellow, which stands out from every window's dark background (5:1 and
// more), the inner one black where the control itself is light (a button, a
// field) and yellow where it is dark (the preview, a portrait), so that the
// ring also stands out from the control. A style's own focus marks are thin
// and pale, and some controls (scroll bars, pictures) draw none at all.
// Made once, before the first window; later calls do nothing.
void showFocusRings();

inline const QColor kFocusRingColour(255, 230, 0);
inline const QColor kFocusRingInnerDark(0, 0, 0);
inline constexpr int kFocusRingBand = 2;

// Whether `widget` is the ring itself: code that hides or shows a window's
// controls by where they lie leaves it to follow the focus.
bool isFocusRing(const QWidget* widget);

// WCAG's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& one, const QColor& other);

}  // namespace kornblitz
