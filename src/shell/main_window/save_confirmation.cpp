// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/save_confirmation.h"

#include "shell/desktop/announcer.h"
#include "shell/desktop/desktop.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kornblitz {

namespace {

const QColor kSavedBase(144, 238, 144);
// Dark green on the light green: a contrast of more than 5 to 1.
const QColor kMarkColour(0, 100, 0);
constexpr int kMarkPadding = 4;

}  // namespace

SaveConfirmation::SaveConfirmation(QWidget* target, const QString& timerName)
    : QObject(target), m_target(target), m_timer(new QTimer(this)) {
    // The mark's object name is built from the target's, so the target must be named before this
    // runs.
    m_mark = describedText(new QLabel(QStringLiteral("\u2713"), target),
                           (target->objectName() + QStringLiteral("Saved")).toLatin1().constData(),
                           QCoreApplication::translate("SaveConfirmation", "Gespeichert"));
    QFont markFont = target->font();
    markFont.setPixelSize(16);
    markFont.setBold(true);
    m_mark->setFont(markFont);
    m_mark->setAlignment(Qt::AlignCenter);
    // The mark lies over the target's end; clicks there must still reach the target.
    m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette markPalette = m_mark->palette();
    markPalette.setColor(QPalette::WindowText, kMarkColour);
    m_mark->setPalette(markPalette);
    m_mark->hide();

    m_timer->setObjectName(timerName);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &SaveConfirmation::hide);
}

void SaveConfirmation::show(const QString& word, QWidget* pressed) {
    auto* field = qobject_cast<QLineEdit*>(m_target);
    // The look is saved only when no mark is showing. A second call within the interval would
    // otherwise save the green palette and widened margins as the ones to restore.
    if (!isShown()) {
        m_palette = m_target->palette();
        m_description = m_target->accessibleDescription();

        QPalette saved = m_palette;
        const QPalette::ColorRole role = field ? QPalette::Base : QPalette::Button;
        // Set for all three groups, so that the green also holds when the window loses focus or
        // the control is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            saved.setColor(group, role, kSavedBase);
        m_target->setPalette(saved);

        const int width = m_mark->fontMetrics().horizontalAdvance(m_mark->text()) + 2 * kMarkPadding;
        // Measured anew each time the mark appears, as the target may have been resized. With a
        // width of 20 on a target of 200 the mark starts at 178 and leaves 2 pixels free at the
        // right.
        m_mark->setGeometry(m_target->width() - width - 2, 0, width, m_target->height());
        if (field) {
            // The path ends before the mark instead of running under it.
            m_margins = field->textMargins();
            field->setTextMargins(m_margins.left(), m_margins.top(), m_margins.right() + width,
                                  m_margins.bottom());
        }
        m_mark->show();
    }
    m_mark->setAccessibleDescription(word);
    describe(m_target, word);
    // Another button, or none, was pressed this time: the earlier one gets its own description
    // back before its saved text is overwritten.
    if (pressed != m_pressed && m_pressed) {
        m_pressed->setAccessibleDescription(m_pressedDescription);
        m_pressed = nullptr;
    }
    if (pressed && pressed != m_target) {
        // When the same button is pressed again, its description is already the word, so the text
        // saved first is kept.
        if (!m_pressed)
            m_pressedDescription = pressed->accessibleDescription();
        m_pressed = pressed;
        describe(pressed, word);
    }
    announce(pressed ? pressed : m_target, word);
    // Restarts a running timer, so a repeated save shows for the full interval again.
    m_timer->start();
}

// The description stays for a screen reader's look at the control; the
// moment itself is announced, as Orca cannot read a changed description
// from Qt 6.4.
void SaveConfirmation::describe(QWidget* control, const QString& word) {
    control->setAccessibleDescription(word);
}

// isHidden() tells only whether the mark itself was hidden, so the answer holds even while the
// target's window is not on screen.
bool SaveConfirmation::isShown() const { return !m_mark->isHidden(); }

void SaveConfirmation::hide() {
    m_timer->stop();
    if (!isShown())
        return;
    m_mark->hide();
    if (auto* field = qobject_cast<QLineEdit*>(m_target))
        field->setTextMargins(m_margins);
    m_target->setPalette(m_palette);
    m_target->setAccessibleDescription(m_description);
    // The pressed control may be gone by now; the QPointer is then null and nothing is restored.
    if (m_pressed)
        m_pressed->setAccessibleDescription(m_pressedDescription);
    m_pressed = nullptr;
}

}  // namespace kornblitz
