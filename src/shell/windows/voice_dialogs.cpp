// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/voice_dialogs.h"

#include "binds/action_catalogue.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/control_names.h"
#include "shell/pictures/artwork.h"
#include "shell/pictures/key_pictures.h"
#include "shell/pictures/sharp_picture.h"
#include "shell/windows/error_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace kornblitz {

// Builds a fixed-size window with one button for each row of kDialogVoiceMessages and a picture to
// their right. A pressed button hands its table row to m_choose and leaves the window open. The
// order matters: the buttons and the picture must exist before the window is fitted to the screen
// and the focus chain is built from its content.
VoiceDialogs::VoiceDialogs(Services& services, Choose choose, QWidget* parent)
    : QDialog(parent), m_services(services), m_choose(std::move(choose)) {
    setWindowTitle(tr("Sounddialoge"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedClientSize(this, 785, 398);
    setBackground(this, QColor(88, 88, 88));
    setFont(windowsFont(QStringLiteral("Arial"), 11, true));

    createVoiceButtons();
    createPicture();
    fitToScreen(this, WindowPlacement::AsPlaced);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

void VoiceDialogs::createVoiceButtons() {
    for (const VoiceMessage& voice : kDialogVoiceMessages) {
        const QString caption = QCoreApplication::translate("Binds", std::string(voice.caption).c_str());
        auto* button = named(new QPushButton(caption, this), commandControlName(voice.command), caption);
        // Column 1 of row 9 lands at x 12 + 262 = 274 and y 12 + 342 = 354. It ends at 528 and
        // 386, 12 pixels short of the picture and of the window's lower edge.
        button->setGeometry(12 + voice.column * 262, 12 + voice.row * 38, 254, 32);
        // The lambda keeps a reference to the table row, not a copy, so the loop must go on
        // binding by reference to a table that outlives the dialog.
        guardedConnect(button, this, m_services.dialogs, [this, &voice] { m_choose(voice); });
    }
}

void VoiceDialogs::createPicture() {
    auto* picture = named(new QLabel(this), "radioPicture", tr("Bild Funkspruch"));
    // Must come before drawWhenShown, whose lambda takes the label's size at this moment.
    picture->setGeometry(540, 12, 233, 374);
    // Many runs never open this window.
    drawWhenShown(picture, [size = picture->size()](qreal ratio) { return voiceDialogPicture(size, ratio); });
}

}  // namespace kornblitz
