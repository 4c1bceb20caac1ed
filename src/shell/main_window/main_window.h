// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/bind_editor.h"
#include "document/cfg_document.h"
#include "files/game_edition.h"
#include "files/game_session.h"
#include "shell/windows/services.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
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
class BindKeys;
struct KeyRow;
struct VoiceMessage;
class ModelChooser;
class BackupChooser;
class VoiceDialogs;
class AddonPrompt;
struct AddonPack;
class FinderWindow;
class SaveConfirmation;
class PreviewMarks;

// The main window: every setting, the key-binding panel and the live preview
// of the config file. It owns the document for the whole run.
class MainWindow final : public QDialog {
    Q_OBJECT

public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    CfgDocument& document() { return m_document; }
    const CfgDocument& document() const { return m_document; }

    // What the finder found of the installation in use; the path displays
    // and the save buttons follow it.
    GameSession& session() { return m_session; }
    const GameSession& session() const { return m_session; }
    // The game's installation folder, as the finder found it.
    const std::string& gameRoot() const { return m_session.gameRoot(); }

    bool editionAvailable(GameEdition edition) const { return m_session.available(edition); }
    QLineEdit* pathDisplay(GameEdition edition) const;

    // The windows this one opens. Each provider builds its window when it is
    // first asked (most runs open few of them) and gives the same one after;
    // a missing provider, or null, means that window is not there.
    struct Companions {
        std::function<ModelChooser*()> modelChooser;
        std::function<BackupChooser*()> backupChooser;
        std::function<VoiceDialogs*()> voiceDialogs;
        std::function<AddonPrompt*()> addonPrompt;
    };
    void setCompanions(Companions companions) { m_companions = std::move(companions); }
    // Windows built already.
    void setCompanions(ModelChooser* modelChooser, BackupChooser* backupChooser, VoiceDialogs* voiceDialogs,
                       AddonPrompt* addonPrompt);

    // --- Document and preview ---
    void createDocument();
    // Runs once per run, on the window's first activation.
    void firstActivation();
    void onPreviewClicked();

    // --- Start-up (main_window_startup.cpp) ---
    // The installation finder, opened once by finderTimer.
    void setFinder(FinderWindow* finder) { m_finder = finder; }
    void openFinder();
    // After another installation was chosen: its settings shown, the finder
    // opened again by finderTimer.
    void searchAgain();
    // --- The slideshow (main_window_slideshow.cpp) ---
    void showNextSlide();
    // --- The key-binding panel's moves (main_window_panel.cpp) ---
    void showBindPanel();
    void hideBindPanel();
    // --- The window's own buttons (main_window_shell.cpp) ---
    void openModelChooser();
    void openModsAndSkinsLink();
    void openHlswHomeLink();
    // --- Closing (main_window_closing.cpp) ---
    void closeProgram();
    // Every close request (the button, the window manager) ends up here and
    // runs closeProgram once.
    void reject() override;
    // Escape is no close request: a stray key would end the program, and the
    // unsaved edits with it. On the key-binding panel it goes back ("zurück").
    void keyPressEvent(QKeyEvent* event) override;
    // The close handler is done: the program is to end.
    Q_SIGNAL void applicationEndRequested();

    // --- Key-binding panel content: keys, actions, binds, aliases (main_window_binds.cpp) ---
    void onWriteBind();          // "In cfg schreiben"
    void onWriteDefaultBinds();  // "CFG Standard"
    void openVoiceDialogs();     // "Weitere Mohaasounds"
    void onBindLineChanged();
    // A voice button of the panel or of the voice dialogs: its cue, then its command.
    void chooseVoiceMessage(const VoiceMessage& voice);
    const BindEditor& bindEditor() const { return m_bindEditor; }

    // --- Backup restore and add-on packs (main_window_files.cpp) ---
    // "CFG Sicherung Laden": the backup chooser, modal.
    void openBackupChooser();

    // --- The player's current config (main_window_load.cpp) ---
    // "Aktuelle cfg laden": the config the game starts with now becomes the
    // document; nothing is written.
    void loadCurrentConfig(GameEdition edition);
    // The config the edition's game runs at its start.
    std::string currentConfigPath(GameEdition edition) const;

    // The key-binding panel that slides over the right part of the window.
    QWidget* bindPanel() const { return m_panel; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openLink(const char* address);
    void createPreview();
    void createPanel();
    void startFinderTimer();          // main_window_startup.cpp
    void refreshValueDisplays();      // main_window_settings.cpp
    void showHeldChoices();           // main_window_settings.cpp
    void followDocumentFromNowOn();   // main_window_settings.cpp
    void showInstallationSettings();  // main_window_settings.cpp
    void createSaveControls();
    void createSettings();
    void createShellControls();
    void createSlideshow();    // main_window_slideshow.cpp
    void createFinderTimer();  // main_window_startup.cpp
    void createTrayIcon();     // main_window_startup.cpp
    void createBindPanel();
    void createFileControls();
    void createLoadControls();  // main_window_load.cpp
    void connectSignals();

    void schedulePreviewRefresh();
    void flushPreview();
    void refreshPreview();
    void saveEdition(GameEdition edition);
    // The confirmation shown on `control` (built at its first use).
    SaveConfirmation* confirmationOn(QWidget* control);
    void showFoundEdition(GameEdition edition);

    // --- The player's current config (main_window_load.cpp) ---
    std::string keptConfigPathFor(GameEdition edition) const;
    void updateConfigNotice();
    bool keepsMovementKeys(GameEdition edition);
    void loadCurrentBinds(const std::string& config);
    // The window's height: the settings row of the installation and the notice.
    void fitContentHeight();
    bool showsEngineSettingsRow() const;
    // The panel's controls that show a slot (main_window_document.cpp).
    struct PanelWatch {
        CfgSection section;
        std::size_t slot;
        QWidget* control;
        const AliasEditRow* alias;  // an alias line, or
        const KeyRow* key;          // a key of the picture
        std::string shown;          // the slot's line the control shows
    };
    void watchPanelSlots();
    void followDocumentInPanel();
    std::vector<PanelWatch> m_panelWatches;
    const BindKeys* m_watchedBindKeys = nullptr;
    QPushButton* m_loadCurrentButton = nullptr;
    std::array<QAction*, 3> m_loadCurrentActions{};
    QLabel* m_configNotice = nullptr;

    // The window's size without the settings only some installations offer.
    static constexpr int kClientWidth = 1503;
    static constexpr int kClientHeight = 770;

    Services& m_services;
    CfgDocument m_document;
    GameSession m_session;

    QPlainTextEdit* m_preview = nullptr;
    PreviewMarks* m_previewMarks = nullptr;
    QWidget* m_panel = nullptr;
    bool m_activated = false;
    QString m_previewText;
    bool m_previewPending = false;
    std::array<QPushButton*, 3> m_saveButtons{};
    std::array<QLineEdit*, 3> m_pathDisplays{};
    std::array<SaveConfirmation*, 3> m_saveConfirmations{};
    QPushButton* m_loadBackupButton = nullptr;
    QHash<QWidget*, SaveConfirmation*> m_confirmations;

    Companions m_companions;
    // The window `provider` gives, or null without a provider.
    template <class Window>
    static Window* companion(const std::function<Window*()>& provider) {
        return provider ? provider() : nullptr;
    }

    // --- settings state ---
    // The controls of the settings, defined in main_window_settings.cpp (shared_ptr:
    // the window's destructor is compiled where the type is incomplete).
    class Settings;
    std::shared_ptr<Settings> m_settings;

    // --- flow state ---
    FinderWindow* m_finder = nullptr;
    QTimer* m_slideTimer = nullptr;
    QTimer* m_finderTimer = nullptr;
    std::array<QLabel*, 12> m_slides{};
    QLabel* m_slideCaption = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    bool m_closed = false;

    // --- focus: only what is in view takes it (main_window_panel.cpp) ---
    void orderTabStops();
    // Hides the panel while it is out of view and the controls it covers
    // while it is in view; nothing painted changes, but Tab and screen
    // readers pass over them.
    void followPanel();
    void coverUnderPanel(QWidget* parent, const QRect& panelArea);
    // Whether `control` is a picture or the caption of the slideshow, which
    // is then told whether the panel covers it (main_window_slideshow.cpp).
    bool coverSlideshowPart(QWidget* control, bool covered);
    QList<QWidget*> panelTabStops() const;  // main_window_binds.cpp
    void groupPanelForArrows();             // main_window_binds.cpp
    QPushButton* m_bindPanelOpener = nullptr;
    QPushButton* m_bindPanelCloser = nullptr;  // "zurück"
    QList<QWidget*> m_coveredByPanel;
    // While the panel is moved by its own buttons, which follow it themselves.
    bool m_placingPanel = false;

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
    void announceChosen(const QString& choice);

    BindEditor m_bindEditor;
    QLabel* m_bindKeyLabel = nullptr;
    QLabel* m_commandLabel = nullptr;
    QLineEdit* m_bindLineEdit = nullptr;
    QLabel* m_bindPreview = nullptr;

    // --- files state ---
    // An add-on pack button: cue, then the add-on prompt for the pack,
    // modal; `button` confirms what it did.
    void openAddonPrompt(const AddonPack& pack, QPushButton* button);
};

}  // namespace kornblitz
