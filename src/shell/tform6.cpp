/*
 * Builds the grey, fixed-size "Sounddialoge" window, whose flags include the close button, so the
 * user can leave it from the title bar.
 */
#include "shell/tform6.h"

#include "shell/desktop.h"

namespace kornblitz {

TForm6::TForm6(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("Sounddialoge"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedClientSize(this, 785, 398);
    setBackground(this, QColor(88, 88, 88));
}

}  // namespace kornblitz
