#include "shell/tform7.h"

#include "shell/desktop.h"

namespace kornblitz {

TForm7::TForm7(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("Hinweis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 681, 139);
    setBackground(this, Qt::black);
}

}  // namespace kornblitz
