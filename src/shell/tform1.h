// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/bind_editor.h"
#include "document/cfg_document.h"
#include "files/game_edition.h"
#include "shell/services.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <string>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QSystemTrayIcon;
class QTimer;

namespace kornblitz {

struct AliasEditRow;
struct KeyRow;
struct VoiceMessage;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TPfadDialog1;
class SaveConfirmation;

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

    // The windows this one opens. Each provider builds its window when it is
    // first asked (most runs open few of them) and gives the same one after;
    // a missing provider, or null, means that window is not there.
    struct Companions {
        std::function<TForm3*()> modelChooser;
        std::function<TForm5*()> backupChooser;
        std::function<TForm6*()> voiceDialogs;
        std::function<TForm7*()> addonPrompt;
    };
    void setCompanions(Companions companions) { m_companions = std::move(companions); }
    // Windows built already.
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
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void Edit1Change();
    void Button1Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button13Click();
    void BitBtn24Click();
    void BitBtn27Click();
    void BitBtn30Click();
    void BitBtn33Click();
    void BitBtn36Click();
    void BitBtn39Click();
    void BitBtn42Click();
    void BitBtn45Click();
    void BitBtn48Click();
    void BitBtn51Click();
    void BitBtn54Click();
    void BitBtn57Click();
    void BitBtn60Click();
    void BitBtn63Click();
    void BitBtn66Click();
    void BitBtn69Click();
    void BitBtn72Click();
    void BitBtn75Click();
    void BitBtn80Click();
    void BitBtn83Click();
    void BitBtn88Click();
    void BitBtn91Click();
    void BitBtn96Click();
    void BitBtn99Click();
    void BitBtn104Click();
    // "CFG Standardwerte": every setting back to its standard value, after asking.
    void BitBtn3Click();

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
    // Every close request (the button, the window manager) ends up here and
    // runs FormClose once.
    void reject() override;
    // Escape is no close request: a stray key would end the program, and the
    // unsaved edits with it.
    void keyPressEvent(QKeyEvent* event) override;
    // The close handler is done: the program is to end.
    Q_SIGNAL void applicationEndRequested();

    // --- Key-binding panel content: keys, actions, binds, aliases (tform1_binds.cpp) ---
    void BitBtn9Click();   // "In cfg schreiben"
    void BitBtn10Click();  // "CFG Standard"
    void Button2Click();   // "Weitere Mohaasounds"
    void Edit17Change();
    // A voice button of the panel or of the voice dialogs: its cue, then its command.
    void chooseVoiceMessage(const VoiceMessage& voice);
    const BindEditor& bindEditor() const { return m_bindEditor; }

    // --- Backup restore and add-on packs (tform1_files.cpp) ---
    // "CFG Sicherung Laden": the backup chooser, modal.
    void BitBtn7Click();
    // The add-on pack buttons: cue, then the add-on prompt for the pack, modal.
    void BitBtn4Click();
    void BitBtn13Click();
    void BitBtn11Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn12Click();
    void BitBtn23Click();
    void BitBtn21Click();
    void BitBtn17Click();
    void BitBtn18Click();

    // The key-binding panel that slides over the right part of the window.
    QWidget* bindPanel() const { return m_panel; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openLink(const char* address);
    void createPreview();
    void createPanel();
    void startFinderTimer();      // tform1_flow.cpp
    void refreshValueDisplays();  // tform1_settings.cpp
    void showHeldChoices();       // tform1_settings.cpp
    void createSaveControls();
    void createSettings();
    void createShellControls();
    void createBindPanel();
    void createFileControls();
    void connectSignals();

    void schedulePreviewRefresh();
    void flushPreview();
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
    bool m_previewPending = false;
    std::array<QPushButton*, 3> m_saveButtons{};
    std::array<QLineEdit*, 3> m_pathDisplays{};
    std::array<SaveConfirmation*, 3> m_saveConfirmations{};

    Companions m_companions;
    // The window `provider` gives, or null without a provider.
    template <class Window>
    static Window* companion(const std::function<Window*()>& provider) {
        return provider ? provider() : nullptr;
    }

    // --- settings state ---
    // The controls of the settings, defined in tform1_settings.cpp (shared_ptr:
    // the window's destructor is compiled where the type is incomplete).
    class Settings;
    std::shared_ptr<Settings> m_settings;

    // --- flow state ---
    TPfadDialog1* m_finder = nullptr;
    QTimer* m_slideTimer = nullptr;   // Timer1
    QTimer* m_finderTimer = nullptr;  // Timer2
    std::array<QLabel*, 12> m_slides{};
    QLabel* m_slideCaption = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    bool m_closed = false;

    // --- focus: only what is in view takes it (tform1_flow.cpp) ---
    void orderTabStops();
    // Hides the panel while it is out of view and the controls it covers
    // while it is in view; nothing painted changes, but Tab and screen
    // readers pass over them.
    void followPanel();
    void coverUnderPanel(QWidget* parent, const QRect& panelArea);
    QList<QWidget*> panelTabStops() const;  // tform1_binds.cpp
    QPushButton* m_bindPanelOpener = nullptr;
    QList<QWidget*> m_coveredByPanel;

    // --- bind panel state ---
    void createKeyboard();
    void createActionButtons();
    void createVoiceButtons();
    void createCustomCommands();
    void createAliasEdits();
    void createBindControls();
    void keyClicked(const KeyRow& key, QToolButton* button);
    void chooseCommand(std::string_view command);
    void customCommandClicked(const QLineEdit* edit);
    void aliasClicked(const AliasEditRow& row, const QLineEdit* edit);
    void showBindEditor();

    BindEditor m_bindEditor;
    QLabel* m_bindKeyLabel = nullptr;     // Label10
    QLabel* m_commandLabel = nullptr;     // Label11
    QLineEdit* m_bindLineEdit = nullptr;  // Edit17
    QLabel* m_bindPreview = nullptr;      // Label12

    // --- files state ---
    void openAddonPrompt(const char* key);
};

}  // namespace kornblitz
