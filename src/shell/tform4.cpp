/*
 * Builds the splash window, which has a fixed size, no frame and a place on top of other windows.
 */
#include "shell/tform4.h"

#include "shell/desktop.h"

namespace kornblitz {

TForm4::TForm4(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setWindowTitle(QStringLiteral("Kornblitz"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedClientSize(this, 497, 211);
    setBackground(this, QColor(128, 128, 0));
}

}  // namespace kornblitz
