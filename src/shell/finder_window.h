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

class MainWindow;

// The installation finder: asks the installation where its editions are on a
// fixed timeline (a Wine prefix's registry, an OpenMoHAA home's mod folders)
// and publishes the editions it finds to the main window. The user cannot end it early.
class FinderWindow final : public QDialog, private FinderView {
    Q_OBJECT

public:
    explicit FinderWindow(Services& services, MainWindow& mainWindow, QWidget* parent = nullptr);

    void beginSearch();
    void advanceSearch();
    void lookUpAlliedAssault();  // Allied Assault lookup
    void lookUpSpearhead();      // Spearhead lookups
    void lookUpBreakthrough();   // Breakthrough lookups
    void finishSearch();         // close step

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

    std::string fieldText(FinderField field) const override;
    void setFieldText(FinderField field, const std::string& text) override;
    void showIndicator(GameEdition edition) override;
    void setPathDisplay(GameEdition edition, const std::string& path) override;
    void setGameRoot(const std::string& root) override;

    Services& m_services;
    MainWindow& m_main;
    QLabel* m_status = nullptr;
    QProgressBar* m_gauge = nullptr;
    QTimer* m_timer = nullptr;
    std::array<QLabel*, 3> m_indicators{};  // by GameEdition
    std::array<QLineEdit*, 5> m_fields{};   // by FinderField
};

}  // namespace kornblitz
