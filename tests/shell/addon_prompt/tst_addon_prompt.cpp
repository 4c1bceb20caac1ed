// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/addon_pack.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/addon_prompt.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace kornblitz;

namespace {

// Notes how many file operations had run when a box came up.
class NoticeDialogs final : public Dialogs {
public:
    // Keeps a reference to the log, not a copy, so that its size can be read at the moment a
    // notice appears. The log must outlive this object.
    explicit NoticeDialogs(const std::vector<std::string>& fileLog) : m_fileLog(fileLog) {}
    void showError(QWidget*, const QString& text) override { errors.append(text); }
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    // Picks the last answer: 2 for three answers, and -1 for an empty list.
    int askChoice(QWidget*, const QString&, const QString&, const QStringList& answers) override {
        return static_cast<int>(answers.size()) - 1;
    }
    void showInformation(QWidget*, const QString& title, const QString& text) override {
        // Title and text share one entry, split by a bar, so a single comparison covers both.
        notices.append(title + QLatin1Char('|') + text);
        fileOperationsBefore.push_back(m_fileLog.size());
    }

    QStringList errors;
    QStringList notices;
    // Runs parallel to notices: the entry at an index belongs to the notice at the same index.
    std::vector<std::size_t> fileOperationsBefore;

private:
    const std::vector<std::string>& m_fileLog;
};

}  // namespace

// Each test opens the prompt for a pack and some editions, presses a button, and then reads the
// outcome from the fakes: the file log, the file contents, the waits and the notices.
class TestAddonPrompt : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so no files,
    // waits or notices carry over between them.
    void init();
    void cleanup();

    void windowFrame();
    void installCopiesToServedAndAvailableEditions_data();
    void installCopiesToServedAndAvailableEditions();
    void sniperNoticeComesBeforeTheCopiesWhateverIsAvailable();
    void uninstallDeletesWithoutANotice();
    void cancelDoesNothingAndClosesAtOnce();
    void withoutAPackTouchesNoFileButStillWaits();
    void titleSaysWhetherThePackIsInstalled();

private:
    void open(const char* key, const QString& editions);
    void click(const char* button) const;
    std::vector<std::string> fileLog(const char* operation) const;

    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<NoticeDialogs> m_dialogs;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<AddonPrompt> m_prompt;
};

// Built in order of need: the dialogs read the fakes' log, the services take the dialogs, the main
// window takes the services, and the prompt works on the main window's session.
void TestAddonPrompt::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_dialogs = std::make_unique<NoticeDialogs>(m_fakes->files.log);
    m_services = std::make_unique<Services>(m_fakes->servicesWith(*m_dialogs));
    m_main = std::make_unique<MainWindow>(*m_services);
    m_main->session().setGameRoot("D:\\Spiele\\MOHAA");
    m_prompt = std::make_unique<AddonPrompt>(*m_services, m_main->session());
    // Every pack gets a source file whose content names it, such as "PK KAR98", so a copy can be
    // traced back to its pack.
    for (const AddonPack& pack : kAddonPacks)
        m_fakes->files.files[addonSourcePath(pack, InstallationLayout::winePrefix())] =
            std::string("PK ") + pack.key;
}

// Taken down in the reverse order of init(), so that nothing outlives an object it was given a
// reference to.
void TestAddonPrompt::cleanup() {
    m_prompt.reset();
    m_main.reset();
    m_services.reset();
    m_dialogs.reset();
    m_fakes.reset();
}

// `editions` names the available ones: "AA", "AA SH", ...
void TestAddonPrompt::open(const char* key, const QString& editions) {
    // Indexed by the numeric value of GameEdition, so the order here must follow the enum.
    const char* codes[] = {"AA", "SH", "BT"};
    for (GameEdition edition : kAllEditions) {
        // Only adds: an edition made available by an earlier call in the same test stays so. All
        // get the same folder, yet the expected targets lie in main, mainta and maintt below the
        // game root; the folder only marks the edition as available.
        if (editions.contains(QLatin1String(codes[static_cast<int>(edition)])))
            m_main->session().setModFolder(edition, "D:\\Spiele\\MOHAA\\x");
    }
    // A key of no pack leaves the prompt without one, as before any pack button.
    if (const AddonPack* pack = findAddonPack(key))
        m_prompt->setAddon(*pack);
    m_prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_prompt.get()));
    // Cleared last, so that file operations caused by choosing the pack or showing the prompt do
    // not count. Waits and notices are not cleared and add up over several calls.
    m_fakes->files.log.clear();
}

void TestAddonPrompt::click(const char* button) const {
    QTest::mouseClick(m_prompt->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

std::vector<std::string> TestAddonPrompt::fileLog(const char* operation) const {
    std::vector<std::string> entries;
    for (const std::string& entry : m_fakes->files.log) {
        // True only if the entry begins with the operation: "copy" finds "copy a -> b" but not
        // "delete a". The order of the log is kept.
        if (entry.rfind(operation, 0) == 0)
            entries.push_back(entry);
    }
    return entries;
}

void TestAddonPrompt::windowFrame() {
    // With no edition available the title still has to say "nicht installiert".
    open("Boot", QString());
    QCOMPARE(m_prompt->windowTitle(), QStringLiteral("Map Das Boot: nicht installiert"));
    QCOMPARE(m_prompt->size(), QSize(681, 139));
    QCOMPARE(m_prompt->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!(m_prompt->windowFlags() & Qt::WindowCloseButtonHint));

    auto* prompt = m_prompt->findChild<QLabel*>(QStringLiteral("promptLabel"));
    QCOMPARE(prompt->text(),
             QStringLiteral("Möchten Sie die Map Das Boot Installieren oder Deinstallieren ?"));
    QCOMPARE(prompt->palette().color(QPalette::WindowText), QColor(255, 230, 0));
    QVERIFY(prompt->font().bold());
    QCOMPARE(m_prompt->addonKey(), QStringLiteral("Boot"));

    auto* warning = m_prompt->findChild<QLabel*>(QStringLiteral("warningPicture"));
    QCOMPARE(warning->pixmap().size(), QSize(105, 105));
    QVERIFY(warning->x() > prompt->geometry().right());

    const char* buttons[][2] = {{"installButton", "Installieren"},
                                {"uninstallButton", "Deinstallieren"},
                                {"cancelButton", "Abbrechen"}};
    // The table lists the buttons from left to right. Each must start beyond the right edge of the
    // one before, and the first one away from the window's left edge.
    int previousRight = 0;
    for (const auto& [name, caption] : buttons) {
        auto* button = m_prompt->findChild<QPushButton*>(QString::fromLatin1(name));
        QCOMPARE(button->text(), QString::fromLatin1(caption));
        QVERIFY(button->y() > prompt->y());
        QCOMPARE(button->y(), m_prompt->findChild<QPushButton*>(QStringLiteral("installButton"))->y());
        QVERIFY(button->x() > previousRight);
        previousRight = button->geometry().right();
        QCOMPARE(button->accessibleName(), QString::fromLatin1(caption));
    }
}

void TestAddonPrompt::installCopiesToServedAndAvailableEditions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("editions");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("KAR98, all three") << "KAR98"
                                      << "AA SH BT"
                                      << QStringList{"D:\\Spiele\\MOHAA\\main\\zzzzzzzzzz_KAR98.pk3",
                                                     "D:\\Spiele\\MOHAA\\mainta\\zzzzzzzzzz_KAR98.pk3",
                                                     "D:\\Spiele\\MOHAA\\maintt\\zzzzzzzzzz_KAR98.pk3"};
    QTest::newRow("M16, AA and SH") << "M16"
                                    << "AA SH"
                                    << QStringList{"D:\\Spiele\\MOHAA\\main\\zzzzzzzzz_M16.pk3",
                                                   "D:\\Spiele\\MOHAA\\mainta\\zzzzzzzzz_M16.pk3"};
    // All three editions are available, but this pack is copied to main alone, so availability by
    // itself does not make a target.
    QTest::newRow("map, all three") << "Renan"
                                    << "AA SH BT"
                                    << QStringList{"D:\\Spiele\\MOHAA\\main\\zzzzzzzzzzzz_Renan.pk3"};
    // The reverse case: two editions are available, but the pack serves neither, so no copy is
    // expected while the wait and the closing still are.
    QTest::newRow("scope without AA") << "AxeScope"
                                      << "SH BT" << QStringList{};
}

void TestAddonPrompt::installCopiesToServedAndAvailableEditions() {
    QFETCH(QString, key);
    QFETCH(QString, editions);
    QFETCH(QStringList, targets);
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for the whole call.
    open(key.toLatin1().constData(), editions);
    click("installButton");

    std::vector<std::string> expected;
    // The result is dereferenced unchecked, so every key in the data rows must belong to a pack.
    const std::string source =
        addonSourcePath(*findAddonPack(key.toStdString()), InstallationLayout::winePrefix());
    for (const QString& target : targets)
        expected.push_back("copy " + source + " -> " + target.toStdString());
    QCOMPARE(fileLog("copy"), expected);
    for (const QString& target : targets)
        QCOMPARE(m_fakes->files.files[target.toStdString()], "PK " + key.toStdString());
    // One wait of 2000 for the click, however many copies were made, even none.
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{2000});
    QVERIFY(m_dialogs->notices.isEmpty());
    QVERIFY(!m_prompt->isVisible());
}

// The notice is due both when only the unsupported edition is available and when all are.
void TestAddonPrompt::sniperNoticeComesBeforeTheCopiesWhateverIsAvailable() {
    open("AxeSniper", QStringLiteral("AA"));
    click("installButton");
    QCOMPARE(
        m_dialogs->notices,
        QStringList{QStringLiteral("Kornblitz|Dieser Sniper Skin funktioniert nicht für Allied Assault")});
    QVERIFY(fileLog("copy").empty());
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{2000});

    open("AxeSniper", QStringLiteral("AA SH BT"));
    click("installButton");
    // The second notice adds to the first, as both runs share one set of fakes.
    QCOMPARE(m_dialogs->notices.size(), 2);
    // open() emptied the log, so 0 means that the notice came up before any logged file operation
    // of this click.
    QCOMPARE(m_dialogs->fileOperationsBefore.back(), std::size_t(0));
    QCOMPARE(
        fileLog("copy"),
        (std::vector<std::string>{
            "copy C:\\Windows\\Sounds\\zzzzzzzz_FG42.pk3 -> D:\\Spiele\\MOHAA\\mainta\\zzzzzzzz_FG42.pk3",
            "copy C:\\Windows\\Sounds\\zzzzzzzz_FG42.pk3 -> D:\\Spiele\\MOHAA\\maintt\\zzzzzzzz_FG42.pk3"}));
}

void TestAddonPrompt::uninstallDeletesWithoutANotice() {
    open("AxeSniper", QStringLiteral("AA SH BT"));
    click("installButton");
    // Installing closed the prompt, so it is opened again. This also drops the copies from the
    // log.
    open("AxeSniper", QStringLiteral("AA SH BT"));
    click("uninstallButton");
    QCOMPARE(fileLog("delete"),
             (std::vector<std::string>{"delete D:\\Spiele\\MOHAA\\mainta\\zzzzzzzz_FG42.pk3",
                                       "delete D:\\Spiele\\MOHAA\\maintt\\zzzzzzzz_FG42.pk3"}));
    QCOMPARE(m_fakes->files.files.count("D:\\Spiele\\MOHAA\\mainta\\zzzzzzzz_FG42.pk3"), std::size_t(0));
    // The one notice stems from installing; a second would mean that uninstalling had shown it
    // too.
    QCOMPARE(m_dialogs->notices.size(), 1);
    // One wait for installing and one for uninstalling.
    QCOMPARE(m_fakes->wait.waits, (std::vector<int>{2000, 2000}));
    QVERIFY(!m_prompt->isVisible());
}

void TestAddonPrompt::cancelDoesNothingAndClosesAtOnce() {
    open("KAR98", QStringLiteral("AA SH BT"));
    click("cancelButton");
    QVERIFY(m_fakes->files.log.empty());
    QVERIFY(m_fakes->wait.waits.empty());
    QVERIFY(!m_prompt->isVisible());

    open("KAR98", QStringLiteral("AA SH BT"));
    // Escape must have the same outcome as the cancel button: no file touched, no wait, prompt
    // closed.
    QTest::keyClick(m_prompt.get(), Qt::Key_Escape);
    QVERIFY(m_fakes->files.log.empty());
    QVERIFY(m_fakes->wait.waits.empty());
    QVERIFY(!m_prompt->isVisible());
}

void TestAddonPrompt::withoutAPackTouchesNoFileButStillWaits() {
    for (const char* button : {"installButton", "uninstallButton"}) {
        // Keys are matched by case: the pack is "KAR98", so this spelling finds none and setAddon
        // is not called.
        open("kar98", QStringLiteral("AA SH BT"));
        click(button);
        QVERIFY(m_fakes->files.log.empty());
        QVERIFY(!m_prompt->isVisible());
    }
    QCOMPARE(m_fakes->wait.waits, (std::vector<int>{2000, 2000}));
}

// In the editions the pack serves that are available: none, some or all.
void TestAddonPrompt::titleSaysWhetherThePackIsInstalled() {
    const AddonPack& pack = *findAddonPack("KAR98");
    // Worked out by the program's own function with all three editions available, which gives one
    // target for each.
    const std::vector<std::string> targets =
        addonTargets(pack, "D:\\Spiele\\MOHAA", {true, true, true}, InstallationLayout::winePrefix());
    QCOMPARE(targets.size(), std::size_t{3});
    open("KAR98", QStringLiteral("AA SH BT"));
    QCOMPARE(m_prompt->windowTitle(), QStringLiteral("Axe KAR 98: nicht installiert"));
    // The file is put straight into the fake file system, without a click. The title follows only
    // when setAddon looks again: one target of three reads as partly installed, all three as
    // installed.
    m_fakes->files.files[targets.front()] = "PK";
    m_prompt->setAddon(pack);
    QCOMPARE(m_prompt->windowTitle(), QStringLiteral("Axe KAR 98: in einem Teil der Ausgaben installiert"));
    for (const std::string& target : targets)
        m_fakes->files.files[target] = "PK";
    m_prompt->setAddon(pack);
    QCOMPARE(m_prompt->windowTitle(), QStringLiteral("Axe KAR 98: installiert"));
}

KORNBLITZ_WINDOW_TEST(TestAddonPrompt);

#include "tst_addon_prompt.moc"
