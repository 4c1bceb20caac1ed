/*
 * Builds the black, fixed-size "Spielerskins" dialog, whose window flags ask for a title bar
 * without a close button.
 */
#include "shell/tform3.h"

#include "shell/desktop.h"

namespace kornblitz {

TForm3::TForm3(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("Spielerskins"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 1362, 417);
    setBackground(this, Qt::black);
}

}  // namespace kornblitz
