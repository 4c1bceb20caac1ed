// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/error_box.h"

#include "files/file_error.h"
#include "shell/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <exception>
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
    if (text.size() <= 2 * kKeptOnEachSide + 1)
        return text.toString();
    qsizetype headEnd = kKeptOnEachSide;
    if (text[headEnd - 1].isHighSurrogate())
        --headEnd;
    qsizetype tailBegin = text.size() - kKeptOnEachSide;
    if (text[tailBegin].isLowSurrogate())
        ++tailBegin;
    QString shortened;
    shortened.reserve(headEnd + 1 + text.size() - tailBegin);
    shortened.append(text.left(headEnd)).append(QChar(0x2026)).append(text.mid(tailBegin));
    return shortened;
}

}  // namespace

QString errorBoxText(const QString& message) {
    QString shown;
    for (const QLatin1String& start : kPathMessages) {
        if (message.startsWith(start)) {
            shown = start + shortenedInTheMiddle(QStringView(message).mid(start.size()));
            break;
        }
    }
    if (shown.isNull())
        shown = shortenedInTheMiddle(message);
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += QLatin1Char('.');
    return shown;
}

void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FileError& error) {
        // A message in words of its own is shown in the player's language.
        const QString text =
            error.text()
                ? QString::fromStdString(fillIn(
                      QCoreApplication::translate("Files", error.text()).toStdString(), error.arguments()))
                : QString::fromUtf8(error.what());
        dialogs.showError(parent, errorBoxText(text));
    } catch (const std::exception& error) {
        dialogs.showError(parent, errorBoxText(QString::fromUtf8(error.what())));
    } catch (...) {
        dialogs.showError(parent, QString());
    }
}

void guardedConnect(QAbstractButton* button, QWidget* window, Dialogs& dialogs,
                    std::function<void()> handler) {
    QObject::connect(
        button, &QAbstractButton::clicked, window,
        [window, &dialogs, handler = std::move(handler)] { runGuarded(dialogs, window, handler); });
}

}  // namespace kornblitz
