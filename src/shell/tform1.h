#pragma once

#include "document/cfg_document.h"
#include "files/game_edition.h"
#include "shell/services.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace kornblitz {

class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TPfadDialog1;

// The main window: every setting, the key-binding panel and the live preview
// of the config file. It owns the document for the whole run.
class TForm1 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm1(Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    CfgDocument& document() { return m_document; }
    const CfgDocument& document() const { return m_document; }

    // The game's installation folder, as the finder read it from the registry.
    const std::string& gameRoot() const { return m_gameRoot; }
    void setGameRoot(const std::string& root) { m_gameRoot = root; }

    bool editionAvailable(GameEdition edition) const;
    QLineEdit* pathDisplay(GameEdition edition) const;

    // The windows this one opens; all are created once at start.
    void setCompanions(TForm3* modelChooser, TForm5* backupChooser, TForm6* voiceDialogs, TForm7* addonPrompt);

    // --- Document and preview ---
    void FormCreate();
    // Runs once per run, on the window's first activation.
    void FormActivate();
    void Memo4Click();

    // --- Saving ---
    void BitBtn19Click();
    void BitBtn5Click();
    void BitBtn20Click();
    void Edit22Change();
    void Edit21Change();
    void Edit20Change();

    // --- Numeric settings, switches, levels, resolutions, reset (tform1_settings.cpp) ---

    // --- Start-up flow, key-binding panel moves, slideshow, links (tform1_flow.cpp) ---
    // The installation finder, opened once by Timer2.
    void setFinder(TPfadDialog1* finder) { m_finder = finder; }
    void Timer1Timer();
    void Timer2Timer();
    void BitBtn1Click();
    void BitBtn16Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void FormClose();
    void BitBtn118Click();
    void BitBtn120Click();
    // Every close request (the button, Escape, the window manager) ends up
    // here and runs FormClose once.
    void reject() override;
    // The close handler is done: the program is to end.
    Q_SIGNAL void applicationEndRequested();

    // --- Key-binding panel content: keys, actions, binds, aliases (tform1_binds.cpp) ---

    // --- Backup restore and add-on packs (tform1_files.cpp) ---

    // The key-binding panel that slides over the right part of the window.
    QWidget* bindPanel() const { return m_panel; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPreview();
    void createPanel();
    void startFinderTimer();      // tform1_flow.cpp
    void refreshValueDisplays();  // tform1_settings.cpp
    void createSaveControls();
    void createSettings();
    void createShellControls();
    void createBindPanel();
    void createFileControls();
    void connectSignals();

    void refreshPreview();
    void saveEdition(GameEdition edition);
    void setEditionAvailable(GameEdition edition);

    Services& m_services;
    CfgDocument m_document;
    std::string m_gameRoot;
    std::array<bool, 3> m_editionAvailable{};

    QPlainTextEdit* m_preview = nullptr;
    QWidget* m_panel = nullptr;
    bool m_activated = false;
    QString m_previewText;
    std::array<QPushButton*, 3> m_saveButtons{};
    std::array<QLineEdit*, 3> m_pathDisplays{};

    TForm3* m_modelChooser = nullptr;
    TForm5* m_backupChooser = nullptr;
    TForm6* m_voiceDialogs = nullptr;
    TForm7* m_addonPrompt = nullptr;

    // --- settings state ---

    // --- flow state ---
    TPfadDialog1* m_finder = nullptr;
    QTimer* m_slideTimer = nullptr;   // Timer1
    QTimer* m_finderTimer = nullptr;  // Timer2
    std::array<QLabel*, 12> m_slides{};
    QLabel* m_slideCaption = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    bool m_closed = false;

    // --- bind panel state ---

    // --- files state ---
};

}  // namespace kornblitz
