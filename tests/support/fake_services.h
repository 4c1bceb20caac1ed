// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/edition_places.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/services.h"
#include "support/fake_host.h"

#include <QStringList>

#include <utility>

namespace kornblitz::testing {

// Records every box a window shows; questions are answered with `answer`.
class FakeDialogs final : public Dialogs {
public:
    void showError(QWidget*, const QString& text) override { errors.append(text); }
    bool askYesNo(QWidget*, const QString& title, const QString& text) override {
        questions.append(title + QLatin1Char('|') + text);
        return answer;
    }
    int askChoice(QWidget*, const QString& title, const QString& text, const QStringList& answers) override {
        choices.append(title + QLatin1Char('|') + text + QLatin1Char('|') + answers.join(QLatin1Char('/')));
        const int chosen = choiceAnswers.isEmpty() ? choice : choiceAnswers.takeFirst();
        return chosen < 0 ? static_cast<int>(answers.size()) - 1 : chosen;
    }
    void showInformation(QWidget*, const QString& title, const QString& text) override {
        informations.append(title + QLatin1Char('|') + text);
    }
    void showUnopenedLink(QWidget*, const QString& address) override { unopenedLinks.append(address); }
    void showInformationInFront(const QString& title, const QString& text) override {
        inFront.append(title + QLatin1Char('|') + text);
    }

    QString chooseFolder(QWidget*, const QString& title, const QString&) override {
        folderDialogs.append(title);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    bool answer = false;
    int choice = -1;  // -1: the way out
    // Answered in turn by askChoice and chooseFolder, then `choice` and "".
    QList<int> choiceAnswers;
    QStringList folders;
    QStringList folderDialogs;
    QStringList errors;
    QStringList choices;
    QStringList questions;
    QStringList informations;
    QStringList unopenedLinks;
    QStringList inFront;
};

// Fakes for everything the windows reach outside themselves, and the one
// place the tests build Services: over a Wine prefix unless told another
// layout. `layout` may be replaced later, as main() does once the player has
// chosen the installation.
struct FakeServices {
    FakeServices() = default;
    explicit FakeServices(InstallationLayout chosen) : layout(std::move(chosen)) {}

    InstallationLayout layout = InstallationLayout::winePrefix();
    FakeFileSystem files;
    RecordingCuePlayer cues;
    RecordingWait wait;
    CountingPump pump;
    FakeDialogs dialogs;
    FakeRegistry registry;
    RegistryEditionPlaces editions{registry};
    RecordingBrowser browser;
    FakeRunningGames games;
    InstallationOf installation{files, cues, layout, &editions};
    // The services showing their boxes through `shown`: for tests that record
    // the boxes in their own way.
    Services servicesWith(Dialogs& shown) {
        return Services{installation, wait, pump, shown, browser, games};
    }
    Services services = servicesWith(dialogs);
};

}  // namespace kornblitz::testing
