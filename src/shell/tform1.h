#pragma once

#include "document/cfg_document.h"
#include "files/game_edition.h"
#include "shell/services.h"

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kornblitz {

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

    // --- Document and preview ---
    void FormCreate();
    void Memo4Click();

    // --- Saving ---
    void BitBtn19Click();
    void BitBtn5Click();
    void BitBtn20Click();
    void Edit22Change();
    void Edit21Change();
    void Edit20Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPreview();
    void createSaveControls();
    void connectSignals();

    void refreshPreview();
    void saveEdition(GameEdition edition);
    void setEditionAvailable(GameEdition edition);

    Services& m_services;
    CfgDocument m_document;
    std::string m_gameRoot;
    std::array<bool, 3> m_editionAvailable{};

    QPlainTextEdit* m_preview = nullptr;
    QString m_previewText;
    std::array<QPushButton*, 3> m_saveButtons{};
    std::array<QLineEdit*, 3> m_pathDisplays{};
};

}  // namespace kornblitz
