#include "shell/tpfaddialog1.h"

#include "shell/desktop.h"

namespace kornblitz {

TPfadDialog1::TPfadDialog1(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("MOHAA Pathfinder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 498, 196);
    setBackground(this, Qt::black);
}

}  // namespace kornblitz
