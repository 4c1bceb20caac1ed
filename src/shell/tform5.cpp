/*
 * Builds a fixed-size dialog with an empty title, whose window flags ask for a title bar without a
 * close button.
 */
#include "shell/tform5.h"

#include "shell/desktop.h"

namespace kornblitz {

TForm5::TForm5(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral(""));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 393, 212);
    setBackground(this, QColor(98, 98, 0));
}

}  // namespace kornblitz
