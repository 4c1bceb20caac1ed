// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_confirmation.h"

#include "shell/desktop.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kornblitz {

namespace {

// Marks a line edit as saved for a short time. show() stores the field's palette, margins and
// accessible description, replaces them and starts a single-shot timer, whose timeout calls hide()
// to put them back. Whether the check mark is hidden is the only record of the state, so both
// methods ask isShown() before they touch the stored values.
const QColor kSavedBase(144, 238, 144);
// Dark green on the light green: a contrast of more than 5 to 1.
const QColor kMarkColour(0, 100, 0);
constexpr int kMarkPadding = 4;

}  // namespace

SaveConfirmation::SaveConfirmation(QLineEdit* field, const QString& timerName)
    : QObject(field), m_field(field), m_timer(new QTimer(this)) {
    m_mark = describedText(new QLabel(QStringLiteral("\u2713"), field),
                           (field->objectName() + QStringLiteral("Saved")).toLatin1().constData(),
                           QCoreApplication::translate("SaveConfirmation", "Gespeichert"));
    QFont markFont = field->font();
    markFont.setPixelSize(16);
    markFont.setBold(true);
    m_mark->setFont(markFont);
    m_mark->setAlignment(Qt::AlignCenter);
    // Clicks on the mark reach the field beneath.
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

void SaveConfirmation::show() {
    // While the mark is shown the field already has the changed look; storing that would make the
    // green permanent. A repeated call only restarts the timer: shown at 0 and again at 1500 ms,
    // the mark goes at 3500 ms.
    if (!isShown()) {
        m_palette = m_field->palette();
        m_description = m_field->accessibleDescription();
        m_margins = m_field->textMargins();

        QPalette saved = m_palette;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            saved.setColor(group, QPalette::Base, kSavedBase);
        m_field->setPalette(saved);

        const int width = m_mark->fontMetrics().horizontalAdvance(m_mark->text()) + 2 * kMarkPadding;
        // Flush right with 2 pixels left for the frame: a text 10 wide gives a mark 18 wide,
        // starting 20 before the field's right edge.
        m_mark->setGeometry(m_field->width() - width - 2, 0, width, m_field->height());
        // The path ends before the mark instead of running under it.
        m_field->setTextMargins(m_margins.left(), m_margins.top(), m_margins.right() + width,
                                m_margins.bottom());
        m_mark->show();
        // Read out by screen readers as the field's state.
        m_field->setAccessibleDescription(QCoreApplication::translate("SaveConfirmation", "Gespeichert"));
    }
    m_timer->start();
}

// isHidden() reflects the mark's own hide() and show(), so the answer holds even while the window
// itself is not visible.
bool SaveConfirmation::isShown() const { return !m_mark->isHidden(); }

void SaveConfirmation::hide() {
    m_timer->stop();
    if (!isShown())
        return;
    m_mark->hide();
    m_field->setTextMargins(m_margins);
    m_field->setPalette(m_palette);
    m_field->setAccessibleDescription(m_description);
}

}  // namespace kornblitz
