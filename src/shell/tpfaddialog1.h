// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_finder.h"
#include "shell/services.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

namespace kornblitz {

class TForm1;

// The installation finder: reads the registry on a fixed timeline and publishes
// the editions it finds to the main window. The user cannot end it early.
class TPfadDialog1 final : public QDialog, private FinderWindow {
    Q_OBJECT

public:
    explicit TPfadDialog1(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

    void FormActivate();
    void Timer1Timer();
    void Button4Click();  // Allied Assault lookup
    void Button1Click();  // Spearhead lookups
    void Button3Click();  // Breakthrough lookups
    void Button2Click();  // close step
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();

    // Escape and the window manager's close ask this; only the close step closes.
    void reject() override {}

signals:
    // Nothing was found: the program is to end.
    void applicationEndRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createWidgets();
    void connectSignals();
    void runStep(const FinderStep& step);

    std::string FieldText(FinderField field) const override;
    void SetFieldText(FinderField field, const std::string& text) override;
    void ShowIndicator(GameEdition edition) override;
    void SetPathDisplay(GameEdition edition, const std::string& path) override;
    void SetGameRoot(const std::string& root) override;

    Services& m_services;
    TForm1& m_main;
    QLabel* m_status = nullptr;
    QProgressBar* m_gauge = nullptr;
    QTimer* m_timer = nullptr;
    std::array<QLabel*, 3> m_indicators{};  // by GameEdition
    std::array<QLineEdit*, 5> m_fields{};   // by FinderField
};

}  // namespace kornblitz
