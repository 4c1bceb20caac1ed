#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class TForm1;

// The player model chooser: portraits of the Allied and the Axis models.
class TForm3 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

private:
    Services& m_services;
    TForm1& m_main;
};

}  // namespace kornblitz
