// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windows/services.h"

#include <QDialog>

#include <array>
#include <cstddef>
#include <string>

class QLabel;
class QPushButton;

namespace kornblitz {

class CfgDocument;
struct PlayerModel;
enum class ModelSide;

// The player model chooser: portraits of the Allied and the Axis models. The
// choice of each side stays with the window for the whole run.
class ModelChooser final : public QDialog {
    Q_OBJECT

public:
    explicit ModelChooser(Services& services, CfgDocument& document, QWidget* parent = nullptr);

    // A double-click (or Enter) on a portrait, by row of the model table:
    // makes the row its side's choice.
    void chooseModel(std::size_t modelRow);
    // "Auswahl speichern und beenden"
    void onSaveChoice();

protected:
    // Opened after the document's model lines changed elsewhere (a backup, a
    // loaded config), the chooser shows what they hold.
    void showEvent(QShowEvent* event) override;

private:
    void showSide(ModelSide side, const PlayerModel* model);
    void createTitles();
    void createGrids();
    void createChoiceFields();
    void createBottomStrip();
    void orderTabStops();

    Services& m_services;
    CfgDocument& m_document;
    QLabel* m_alliedTag = nullptr;
    QLabel* m_axisTag = nullptr;
    QLabel* m_alliedName = nullptr;
    QLabel* m_axisName = nullptr;
    QPushButton* m_save = nullptr;
    // The model lines the chooser showed last, Allied and Axis: it starts
    // without a choice, as the start-up text's blank lines hold none.
    std::array<std::string, 2> m_shownLines{" ", " "};
};

}  // namespace kornblitz
