#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class TForm1;

// The add-on prompt: installs or removes one add-on pack.
class TForm7 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

private:
    Services& m_services;
    TForm1& m_main;
};

}  // namespace kornblitz
