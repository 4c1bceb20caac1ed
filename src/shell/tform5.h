#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class TForm1;

// The backup chooser: loads the three backups of one edition.
class TForm5 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

private:
    Services& m_services;
    TForm1& m_main;
};

}  // namespace kornblitz
