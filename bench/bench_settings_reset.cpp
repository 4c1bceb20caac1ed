// SPDX-License-Identifier: GPL-3.0-or-later
// "CFG Standardwerte" answered with Yes, on the offscreen platform: every
// setting rewritten through its control, each write followed by its preview
// update. A frame is 16 ms.
#include "shell/desktop/desktop.h"
#include "shell/main_window/main_window.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include <benchmark/benchmark.h>

namespace {

using kornblitz::MainWindow;
using kornblitz::testing::FakeServices;

struct ResetWindow {
    ResetWindow() {
        fakes.dialogs.answer = true;
        window.show();
        QApplication::processEvents();
        name = window.findChild<QLineEdit*>(QStringLiteral("playerNameEdit"));
        resetButton = window.findChild<QPushButton*>(QStringLiteral("resetAllButton"));
    }

    // The name field is emptied so that every round writes all 42 lines, as
    // the first reset does.
    void prepareRound(benchmark::State& state) {
        state.PauseTiming();
        name->clear();
        fakes.cues.played.clear();
        fakes.dialogs.questions.clear();
        state.ResumeTiming();
    }

    FakeServices fakes;
    MainWindow window{fakes.services};
    QLineEdit* name = nullptr;
    QPushButton* resetButton = nullptr;
};

void StandardValuesReset(benchmark::State& state) {
    ResetWindow reset;
    for (auto _ : state) {
        reset.prepareRound(state);
        reset.resetButton->click();
    }
}
BENCHMARK(StandardValuesReset)->Unit(benchmark::kMicrosecond);

// The same, up to the repaint of the window that follows.
void StandardValuesResetAndRepaint(benchmark::State& state) {
    ResetWindow reset;
    for (auto _ : state) {
        reset.prepareRound(state);
        reset.resetButton->click();
        QApplication::processEvents();
    }
}
BENCHMARK(StandardValuesResetAndRepaint)->Unit(benchmark::kMicrosecond);

// A backup as large as the backup chooser loads (64 KiB) of plain setting lines.
std::string largeBackup(const char* line) {
    std::string text;
    while (text.size() + std::char_traits<char>::length(line) + 2 <= 64 * 1024)
        text += std::string(line) + "\r\n";
    return text;
}

// After three 64 KiB backups were loaded (and shown), up to the preview
// showing the reset's result.
void StandardValuesResetAfterThreeBackups(benchmark::State& state) {
    ResetWindow reset;
    const std::string binds = largeBackup("bind w \"+forward\"");
    const std::string cvars = largeBackup("seta com_maxfps 125");
    const std::string aliases = largeBackup("alias run \"+speed\"");
    for (auto _ : state) {
        state.PauseTiming();
        reset.window.document().replaceSectionText(kornblitz::CfgSection::BindSection, binds);
        reset.window.document().replaceSectionText(kornblitz::CfgSection::CvarSection, cvars);
        reset.window.document().replaceSectionText(kornblitz::CfgSection::AliasSection, aliases);
        reset.name->clear();
        reset.fakes.cues.played.clear();
        reset.fakes.dialogs.questions.clear();
        QApplication::processEvents();
        state.ResumeTiming();
        reset.resetButton->click();
        QApplication::processEvents();
    }
}
BENCHMARK(StandardValuesResetAfterThreeBackups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kornblitz::applyDesktopConventions(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
