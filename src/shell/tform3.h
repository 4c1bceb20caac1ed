// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QDialog>

#include <cstddef>

class QLabel;
class QPushButton;

namespace kornblitz {

class TForm1;

// The player model chooser: portraits of the Allied and the Axis models. The
// choice of each side stays with the window for the whole run.
class TForm3 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

    // The double-click of every portrait (Image1DblClick and its siblings),
    // by row of the model table: makes the row its side's choice.
    void ImageDblClick(std::size_t modelRow);
    // "Auswahl speichern und beenden"
    void BitBtn1Click();

private:
    void createTitles();
    void createGrids();
    void createChoiceFields();
    void createBottomStrip();
    void orderTabStops();

    Services& m_services;
    TForm1& m_main;
    QLabel* m_alliedTag = nullptr;
    QLabel* m_axisTag = nullptr;
    QLabel* m_alliedName = nullptr;
    QLabel* m_axisName = nullptr;
    QPushButton* m_save = nullptr;
};

}  // namespace kornblitz
