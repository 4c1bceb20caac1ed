#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class TForm1;

// The installation finder: reads the registry on a fixed timeline and publishes
// the editions it finds to the main window.
class TPfadDialog1 final : public QDialog {
    Q_OBJECT

public:
    explicit TPfadDialog1(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

private:
    Services& m_services;
    TForm1& m_main;
};

}  // namespace kornblitz
