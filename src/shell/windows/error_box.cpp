// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/error_box.h"

#include "files/file_error.h"
#include "shell/windows/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

namespace kornblitz {

namespace {

// A long path keeps this many characters on each side of the "…".
constexpr qsizetype kKeptOnEachSide = 100;

// The file layer's messages, each followed by the path it names.
constexpr QLatin1String kPathMessages[] = {QLatin1String("Cannot create file "),
                                           QLatin1String("Cannot open file ")};

// The text's first and last characters around "…", when that is shorter;
// a character made of two UTF-16 units is never cut in half.
QString shortenedInTheMiddle(QStringView text) {
    // With 100 kept on each side, a text of 201 units comes back whole, because 100 + 1 + 100
    // would save nothing. At 202 units the first cut happens.
    if (text.size() <= 2 * kKeptOnEachSide + 1)
        return text.toString();
    qsizetype headEnd = kKeptOnEachSide;
    // The unit at headEnd - 1 is the last one kept. If it is the first half of a pair, its partner
    // lies beyond the cut, so the head shrinks to 99 units and the whole character falls into the
    // omitted part.
    if (text[headEnd - 1].isHighSurrogate())
        --headEnd;
    qsizetype tailBegin = text.size() - kKeptOnEachSide;
    // The mirror case: a tail that begins with the second half of a pair has lost the first half,
    // so it starts one unit later.
    if (text[tailBegin].isLowSurrogate())
        ++tailBegin;
    QString shortened;
    // For 300 units without split pairs, headEnd is 100 and tailBegin 200, which makes 100 + 1 +
    // 100 = 201.
    shortened.reserve(headEnd + 1 + text.size() - tailBegin);
    shortened.append(text.left(headEnd)).append(QChar(0x2026)).append(text.mid(tailBegin));
    return shortened;
}

// The save buttons' captions, named in the remedy of a missing backup.
constexpr const char* kSaveButtonCaptions[] = {
    QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Allied Assault cfg speichern"),
    QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Spearhead cfg speichern"),
    QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Breakthrough cfg speichern"),
};
// explain() uses the edition's enum value as the index into the captions, so their order has to
// follow GameEdition. This check covers only the number of entries, not their order.
static_assert(std::size(kSaveButtonCaptions) == std::size(kAllEditions));

// Where the file system that holds `hostPath` is mounted: the nearest folder
// above it that exists tells.
QString mountPointOf(const QString& hostPath) {
    // An empty result stands for an unknown mount point; the text for a full disk then falls back
    // to "dem Datenträger".
    if (hostPath.isEmpty())
        return {};
    QString folder = QFileInfo(hostPath).absolutePath();
    // The file's folder may itself be missing, and QStorageInfo needs an existing path. If only
    // /mnt exists of /mnt/a/b/x.cfg, this tries /mnt/a/b and /mnt/a and stops at /mnt. The root
    // ends the climb in any case.
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.rootPath() : QString();
}

// Both parts are complete sentences, because fileErrorText() puts them behind "Grund:" and "Was
// tun:" as they are.
struct Explanation {
    QString reason;
    QString remedy;
};

// Why, in the player's words, and what to do about it.
Explanation explain(const FileError& error, const QString& hostPath) {
    // A missing backup is explained by its edition alone, so it is settled before the error number
    // and the path are looked at.
    if (const std::optional<GameEdition>& edition = error.missingBackupOf()) {
        const auto index = static_cast<std::size_t>(*edition);
        // The caption is translated in the context it was marked with, "kornblitz::MainWindow".
        // Under "FileError" the lookup would not find its translation.
        return {
            QCoreApplication::translate("FileError", "Für %1 wurde mit Kornblitz noch keine cfg gespeichert.")
                .arg(QLatin1String(editionName(*edition))),
            QCoreApplication::translate(
                "FileError", "Speichern Sie zuerst mit „%1“; danach lässt sich die Sicherung laden.")
                .arg(QCoreApplication::translate("kornblitz::MainWindow", kSaveButtonCaptions[index]))};
    }
    // Anything other than Create is worded as a failed read. The flag matters for the errors whose
    // cause differs between the two, such as denied access and a missing path.
    const bool create = error.action() == FileAction::Create;
    const QString mountPoint = mountPointOf(hostPath);
    const QString folder = hostPath.isEmpty() ? QString() : QFileInfo(hostPath).absolutePath();
    const int number = error.problem().errorNumber;
    switch (number) {
        // Both mean that no more can be written and share the remedy; the number only picks the
        // first sentence. With the mount point /home, ENOSPC gives "Kein Platz mehr auf /home."
        case ENOSPC:
        case EDQUOT:
            return {
                (number == EDQUOT ? QCoreApplication::translate(
                                        "FileError", "Ihr Speicherkontingent auf %1 ist erschöpft.")
                                  : QCoreApplication::translate("FileError", "Kein Platz mehr auf %1."))
                    .arg(mountPoint.isEmpty() ? QCoreApplication::translate("FileError", "dem Datenträger")
                                              : mountPoint),
                QCoreApplication::translate(
                    "FileError",
                    "Schaffen Sie dort Platz und speichern Sie noch einmal; die bisherige Datei ist "
                    "unverändert.")};
        // Read-only applies to the mounted file system as a whole, so the text names the mount
        // point and not the file's folder.
        case EROFS:
            return {QCoreApplication::translate("FileError", "Das Dateisystem %1 ist nur lesbar eingebunden.")
                        .arg(mountPoint),
                    QCoreApplication::translate(
                        "FileError",
                        "Binden Sie es beschreibbar ein oder nehmen Sie eine Installation auf einem "
                        "beschreibbaren Datenträger, dann noch einmal.")};
        case EACCES:
        case EPERM:
            // Creating a file takes write permission on its folder, reading one takes read
            // permission on the file itself. Hence the two texts with different chmod advice.
            if (create)
                return {QCoreApplication::translate(
                            "FileError", "Zugriff verweigert: Sie dürfen im Ordner %1 nicht schreiben.")
                            .arg(folder),
                        QCoreApplication::translate(
                            "FileError",
                            "Geben Sie sich Schreibrechte auf den Ordner (chmod u+w) und speichern Sie "
                            "noch einmal.")};
            return {QCoreApplication::translate("FileError",
                                                "Zugriff verweigert: Sie dürfen die Datei nicht lesen."),
                    QCoreApplication::translate(
                        "FileError",
                        "Geben Sie sich Leserechte auf die Datei (chmod u+r) und versuchen Sie es noch "
                        "einmal.")};
        // ENOTDIR means that a part of the path is not a folder, which for the player is the same
        // as a missing one. When writing, the absence of the file itself is no obstacle, so the
        // folder is named instead.
        case ENOENT:
        case ENOTDIR:
            // A path that leads nowhere on this computer has no folder to name.
            return {!create ? QCoreApplication::translate("FileError", "Die Datei ist nicht da.")
                    : folder.isEmpty()
                        ? QCoreApplication::translate("FileError", "Der Ordner der Datei ist nicht da.")
                        : QCoreApplication::translate("FileError", "Der Ordner %1 ist nicht da.").arg(folder),
                    QCoreApplication::translate(
                        "FileError",
                        "Prüfen Sie, ob das Spiel dort noch installiert ist, und starten Sie Kornblitz "
                        "neu.")};
        case EISDIR:
            return {
                QCoreApplication::translate("FileError", "An dieser Stelle steht ein Ordner, keine Datei."),
                QCoreApplication::translate("FileError",
                                            "Benennen Sie den Ordner um und versuchen Sie es noch einmal.")};
        case EEXIST:
            return {QCoreApplication::translate(
                        "FileError",
                        "An dieser Stelle steht schon etwas anderes als eine Datei mit Inhalt (ein Link, "
                        "ein Ordner oder eine leere Datei)."),
                    QCoreApplication::translate("FileError",
                                                "Benennen Sie es um und speichern Sie noch einmal.")};
        case EINVAL:
            return {QCoreApplication::translate(
                        "FileError",
                        "An dieser Stelle steht keine gewöhnliche Datei (ein Gerät oder eine Pipe)."),
                    QCoreApplication::translate("FileError",
                                                "Benennen Sie es um und versuchen Sie es noch einmal.")};
        case 0:
            return {QCoreApplication::translate("FileError", "Der Grund ist nicht bekannt."),
                    QCoreApplication::translate(
                        "FileError", "Prüfen Sie Ordner und Datei und versuchen Sie es noch einmal.")};
        // The first arg() fills %1 with the message, the second %2 with the number.
        default:
            // The system's own words (English), with its number for a search.
            return {QCoreApplication::translate("FileError", "Das System meldet „%1“ (Fehler %2).")
                        .arg(QString::fromStdString(std::generic_category().message(number)))
                        .arg(number),
                    QCoreApplication::translate(
                        "FileError", "Prüfen Sie Ordner und Datei und versuchen Sie es noch einmal.")};
    }
}

}  // namespace

// Builds three blocks separated by blank lines: what failed, where the file is, then reason and
// remedy on one line each.
QString fileErrorText(const FileError& error) {
    const QString path = QString::fromStdString(error.path());
    const QString hostPath = QString::fromStdString(error.problem().hostPath);
    QString what;
    // The missing backup is tested before the action, in the same order as in explain(), so that
    // headline and reason speak of the same case.
    if (const std::optional<GameEdition>& edition = error.missingBackupOf())
        what = QCoreApplication::translate("FileError", "Sicherung für %1 noch nicht gespeichert.")
                   .arg(QLatin1String(editionName(*edition)));
    else if (error.action() == FileAction::Create)
        what = QCoreApplication::translate("FileError", "Kornblitz konnte die Datei nicht schreiben.");
    else
        what = QCoreApplication::translate("FileError", "Kornblitz konnte die Datei nicht lesen.");
    // Where it is on this computer first; a Wine path only helps inside Windows programs.
    const bool windowsPath = path.size() > 2 && path[1] == QLatin1Char(':');
    QString where = QCoreApplication::translate("FileError", "Datei: %1")
                        .arg(shortenedInTheMiddle(hostPath.isEmpty() ? path : hostPath));
    // A path such as "C:\a\x.cfg" is recognised by the colon in second place. The extra line
    // appears only beside a different host path; without a host path the first line already shows
    // this one.
    if (windowsPath && !hostPath.isEmpty() && hostPath != path)
        where +=
            QLatin1Char('\n') +
            QCoreApplication::translate("FileError", "Im Wine-Präfix: %1").arg(shortenedInTheMiddle(path));
    // explain() gets the full path, not the shortened one, because it looks the folders up on the
    // disk.
    const Explanation explanation = explain(error, hostPath);
    return what + QStringLiteral("\n\n") + where + QStringLiteral("\n\n") +
           QCoreApplication::translate("FileError", "Grund: %1").arg(explanation.reason) + QLatin1Char('\n') +
           QCoreApplication::translate("FileError", "Was tun: %1").arg(explanation.remedy);
}

QString errorBoxText(const QString& message) {
    QString shown;
    // Only the path after a known start is shortened, so the start stays whole. "Cannot open file
    // " with a path of 250 characters becomes 17 + 201 = 218 characters.
    for (const QLatin1String& start : kPathMessages) {
        if (message.startsWith(start)) {
            shown = start + shortenedInTheMiddle(QStringView(message).mid(start.size()));
            break;
        }
    }
    // Still null means that no known start matched, since a match has at least put the start into
    // it.
    if (shown.isNull())
        shown = shortenedInTheMiddle(message);
    // back() needs a text that is not empty. The comparison is by code: "5" is 53 and "." is 46,
    // so "Error 5" gets a full stop, while "!" with 33 stays as it is.
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += QLatin1Char('.');
    return shown;
}

// Qt does not support exceptions that leave a slot, so whatever the handler throws ends here.
// FileError is tried first because it carries the action, path and arguments; the later branches
// have only what(), or nothing at all.
void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FileError& error) {
        // An error with an action gets the full text with reason and remedy. One without falls
        // through to its own wording or to what().
        if (error.action()) {
            dialogs.showError(parent, fileErrorText(error));
            return;
        }
        // A message in words of its own is shown in the player's language.
        const QString text =
            error.text()
                ? QString::fromStdString(fillIn(
                      QCoreApplication::translate("Files", error.text()).toStdString(), error.arguments()))
                : QString::fromUtf8(error.what());
        // The template was translated before fillIn() put the arguments in, because the untouched
        // template is the key of the translation.
        dialogs.showError(parent, errorBoxText(text));
    } catch (const std::exception& error) {
        dialogs.showError(parent, errorBoxText(QString::fromUtf8(error.what())));
    } catch (...) {
        // A thrown object of any other type has no message to read; the box still appears, without
        // text.
        dialogs.showError(parent, QString());
    }
}

void guardedConnect(QAbstractButton* button, QWidget* window, Dialogs& dialogs,
                    std::function<void()> handler) {
    // `window` is the connection's context object, so the connection ends with it and the handler
    // is not called for a destroyed window. `dialogs` is held by reference and has to outlive the
    // connection.
    QObject::connect(
        button, &QAbstractButton::clicked, window,
        [window, &dialogs, handler = std::move(handler)] { runGuarded(dialogs, window, handler); });
}

}  // namespace kornblitz
