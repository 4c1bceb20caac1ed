#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

// The splash, the application's first window.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(Services& services, QWidget* parent = nullptr);

private:
    Services& m_services;
};

}  // namespace kornblitz
