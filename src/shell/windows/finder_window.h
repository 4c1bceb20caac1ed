// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_finder.h"
#include "shell/windows/services.h"

#include <QDialog>

#include <array>

class QLabel;
class QProgressBar;
class QTimer;

namespace kornblitz {

class GameSession;

// The installation finder: asks the installation where its editions are on a
// fixed timeline (a Wine prefix's registry, an OpenMoHAA home's mod folders)
// and writes what it finds into the session. The user cannot end it early.
class FinderWindow final : public QDialog {
    Q_OBJECT

public:
    explicit FinderWindow(Services& services, GameSession& session, QWidget* parent = nullptr);
    ~FinderWindow() override;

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

    void showIndicator(GameEdition edition);

    Services& m_services;
    GameSession& m_session;
    std::size_t m_sessionListener = 0;
    QLabel* m_status = nullptr;
    QProgressBar* m_gauge = nullptr;
    QTimer* m_timer = nullptr;
    std::array<QLabel*, 3> m_indicators{};  // by GameEdition
};

}  // namespace kornblitz
