// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/command_line.h"

#include "platform/files/host_names.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kornblitz {

namespace {

// The help names the program as it is called, whatever path started it.
constexpr const char* kProgramName = "kornblitz";

// Closes every error text made by usageError(), so it brings its own program prefix and its own
// newline. With the program name filled in, the line names the call "kornblitz --help".
QString usageHint() {
    const QString program = QString::fromLatin1(kProgramName);
    return program + QStringLiteral(": ") +
           QCoreApplication::translate("CommandLine", "„%1 --help“ zeigt alle Optionen.\n").arg(program);
}

// Prints nothing itself: the text travels back in the result, and runConsoleCommand() writes it
// and returns the exit code. The message comes without prefix or newline, as both are added here.
CommandLine usageError(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitCode = kUsageExitCode;
    result.error =
        QString::fromLatin1(kProgramName) + QStringLiteral(": ") + message + QLatin1Char('\n') + usageHint();
    return result;
}

// One option as it was typed, up to "--": "--bogus=1" is typed "--bogus",
// bare "bogus", with a value after "=".
struct TypedOption {
    QString typed;
    QString bare;
    bool withValue = false;
    bool last = false;  // nothing follows it that could be its value
    bool oneDash = false;
};

// Reads the raw arguments a second time, because the parser's answers no longer tell how an option
// was typed. A value in an argument of its own is skipped unless it starts with a dash: "--prefix
// /a" gives one entry, not last.
std::vector<TypedOption> typedOptions(const QStringList& arguments) {
    std::vector<TypedOption> options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        TypedOption option;
        // Only the first "=" separates: "--prefix=/a=b" is typed "--prefix".
        option.typed = argument.section(QLatin1Char('='), 0, 0);
        option.bare = option.typed;
        while (option.bare.startsWith(QLatin1Char('-')))
            option.bare.remove(0, 1);
        option.withValue = argument.contains(QLatin1Char('='));
        option.last = i + 1 == arguments.size();
        option.oneDash = !argument.startsWith(QLatin1String("--"));
        options.push_back(std::move(option));
    }
    return options;
}

// Qt names an unknown option without its dashes; the message shows it as
// typed ("--bogus", "-x"; "--bogus=1" as "--bogus").
QString optionAsTyped(const QStringList& arguments, const QString& name) {
    // The first match in typed order wins, so a mistake made twice is quoted as it was first
    // written.
    for (const TypedOption& option : typedOptions(arguments)) {
        if (option.bare == name)
            return option.typed;
        // Single letters after one dash are read one by one ("-platform").
        if (name.size() == 1 && option.oneDash && option.bare.contains(name))
            return option.typed;
    }
    // No typed argument matched, so the dashes are rebuilt from the length of the name: one letter
    // gets one, a longer name two.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Qt's own words for the other mistakes quote with straight quotes, and are
// English where its translations are missing: these are said here.
QString parseErrorText(const QStringList& arguments, const QString& qtText) {
    const QStringList valueOptions{QStringLiteral("prefix"), QStringLiteral("openmohaa")};
    // Reports the first mistake found from left to right; a later one shows up only once that is
    // corrected.
    for (const TypedOption& option : typedOptions(arguments)) {
        const bool takesValue = valueOptions.contains(option.bare);
        // A final "--prefix" without "=" lands here. "--prefix=" counts as having a value and is
        // refused later, in parseCommandLine().
        if (takesValue && !option.withValue && option.last)
            return QCoreApplication::translate("CommandLine", "Nach „%1“ fehlt der Ordner.")
                .arg(option.typed);
        if (!takesValue && option.withValue)
            return QCoreApplication::translate("CommandLine", "„%1“ nimmt keinen Wert.").arg(option.typed);
    }
    // Anything else keeps Qt's wording with the quotes exchanged: 'x' becomes „x“. The pattern
    // stops at the next straight quote, so two quoted names in one text stay two.
    QString text = qtText;
    text.replace(QRegularExpression(QStringLiteral("'([^']*)'")), QStringLiteral("„\\1“"));
    return text;
}

// The exit code stays at its default of 0: being asked for help or the version is no mistake.
CommandLine exitWith(const QString& output) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.output = output;
    return result;
}

}  // namespace

// The option beats the variable. Only the option has been checked to be an existing folder, by
// parseCommandLine(); the value of WINEPREFIX is returned without that check.
QString explicitPrefix(const CommandLine& commandLine) {
    if (!commandLine.prefix.isEmpty())
        return commandLine.prefix;
    // As bytes: a folder name that is no UTF-8 is reached through an alias.
    QString prefix = hostPath(qgetenv("WINEPREFIX"));
    // "/home/a//" becomes "/home/a". The size test keeps the root "/" from being cut down to an
    // empty text, which would mean that no prefix was named.
    while (prefix.size() > 1 && prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix;
}

// Judges by names alone and connects to nothing, so true does not promise that a window will open.
// A server that is named but does not answer is the matter of windowSystemFailedMessage().
bool windowSystemReachable(const QStringList& arguments, const QProcessEnvironment& environment) {
    // A variable that is set but empty counts as unset.
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return true;
    // The argument wins over the variable, as in QGuiApplication.
    QString platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Stops one short of the end, since a final "-platform" has no name after it. With several,
    // the last one wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            platforms = arguments.at(i + 1);
    }
    // "wayland;xcb" tries each in turn; "offscreen:size=…" carries options.
    for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Cuts the options off: "offscreen:size=800x600" is compared as "offscreen".
        const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
        // One platform that needs no display is enough: "wayland;offscreen" gives true. The prefix
        // test also covers names such as "wayland-egl".
        if (!name.isEmpty() && name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return true;
    }
    // Reached with no platform named at all, too: Qt's default would then need one of the two
    // variables.
    return false;
}

QString noWindowSystemMessage() {
    return QStringLiteral("kornblitz: ") +
           QCoreApplication::translate("CommandLine",
                                       "Kornblitz braucht eine grafische Oberfläche, aber weder DISPLAY noch "
                                       "WAYLAND_DISPLAY ist gesetzt (etwa an einer Textkonsole oder über ssh "
                                       "ohne -X); --list-prefixes geht auch ohne.");
}

// The cause is chosen by which variables are set, not by what Qt reported, so the text can be made
// before the start is tried.
QString windowSystemFailedMessage(const QProcessEnvironment& environment) {
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    QString cause;
    // Both values go into one arg() call, so a "%2" inside the first is not taken for a
    // placeholder.
    if (!display.isEmpty() && !wayland.isEmpty())
        cause = QCoreApplication::translate("CommandLine",
                                            "weder der X-Server „%1“ (DISPLAY) noch die Wayland-Sitzung „%2“ "
                                            "(WAYLAND_DISPLAY) ist erreichbar")
                    .arg(display, wayland);
    else if (!display.isEmpty())
        cause = QCoreApplication::translate("CommandLine", "der X-Server „%1“ (DISPLAY) ist nicht erreichbar")
                    .arg(display);
    else if (!wayland.isEmpty())
        cause =
            QCoreApplication::translate("CommandLine",
                                        "die Wayland-Sitzung „%1“ (WAYLAND_DISPLAY) ist nicht erreichbar, "
                                        "oder Qts Wayland-Modul fehlt (Paket qt6-wayland)")
                .arg(wayland);
    else
        cause = QCoreApplication::translate("CommandLine", "die Plattform von Qt ließ sich nicht starten");
    return QStringLiteral("kornblitz: ") +
           QCoreApplication::translate(
               "CommandLine", "Kornblitz kann kein Fenster öffnen: %1; --list-prefixes geht auch ohne.")
               .arg(cause);
}

namespace {

// The guard's state: one application object per run, so one guard at a time.
struct StartGuardState {
    QtMessageHandler previous = nullptr;
    // Encoded beforehand, so that the fatal path only has to write the bytes.
    QByteArray failure;
    QStringList held;
};
// Qt's message handler is a plain function without an argument for its own data, so the state has
// to be reachable from here. It is set only while a guard lives.
StartGuardState* guardState = nullptr;

// Stands in for the previous handler while the guard lives: a fatal message ends the program, and
// the others wait for the guard's destructor.
void guardedMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", guardState->failure.constData());
        std::fflush(stderr);
        // Must not return, because Qt aborts after a fatal message has been handled. _Exit also
        // skips destructors and exit handlers, so the held messages are dropped.
        std::_Exit(1);
    }
    // Formatted at once, as the context is only good during this call.
    guardState->held.append(qFormatLogMessage(type, context, message));
}

}  // namespace

// The state is complete before the handler goes in, since guardedMessage() uses it without a null
// check.
WindowSystemStartGuard::WindowSystemStartGuard(const QString& failure) {
    guardState = new StartGuardState;
    guardState->failure = failure.toUtf8();
    guardState->previous = qInstallMessageHandler(guardedMessage);
}

WindowSystemStartGuard::~WindowSystemStartGuard() {
    // The old handler comes back first, so that nothing calls guardedMessage() once the state is
    // deleted.
    qInstallMessageHandler(guardState->previous);
    // Written straight to standard error in the order of arrival; these lines are already
    // formatted and do not pass through the previous handler.
    for (const QString& line : guardState->held)
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    delete guardState;
    guardState = nullptr;
}

// Without a newline; parseCommandLine() adds one for --version.
QString versionText() {
    return QString::fromLatin1(kProgramName) + QLatin1Char(' ') + QString::fromLatin1(kVersion);
}

// The order of the checks decides which answer wins: parse errors, help, version, stray arguments,
// language, then the folders. Each of these returns at once, so only a command line that passes
// them all reaches the result at the end.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Schreibt die unnamedsoldier.cfg von Medal of Honor: Allied Assault, Spearhead und "
        "Breakthrough in einem Wine-Präfix, für OpenMoHAA dessen eigene omconfig.cfg in dessen Ordner.\n"
        "Ohne --prefix, --openmohaa und WINEPREFIX sucht das Programm die Präfixe von ~/.wine, Lutris, "
        "Bottles, Heroic, PlayOnLinux, Steam und CrossOver und die OpenMoHAA-Ordner ~/.config/openmohaa, "
        "~/.openmohaa und ~/.moh nach dem Spiel ab."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe und endet."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Zeigt die Version und endet."));
    const QCommandLineOption prefix(
        QStringLiteral("prefix"),
        QCoreApplication::translate(
            "CommandLine", "Nimmt das Wine-Präfix im Ordner <Ordner>, ohne zu suchen (wie WINEPREFIX)."),
        QCoreApplication::translate("CommandLine", "Ordner"));
    const QCommandLineOption openMohaa(
        QStringLiteral("openmohaa"),
        QCoreApplication::translate(
            "CommandLine",
            "Nimmt den OpenMoHAA-Ordner <Ordner> (der main, mainta oder maintt enthält), "
            "ohne zu suchen."),
        QCoreApplication::translate("CommandLine", "Ordner"));
    const QCommandLineOption listPrefixes(
        QStringLiteral("list-prefixes"),
        QCoreApplication::translate(
            "CommandLine",
            "Listet jedes Präfix, das das Spiel enthält, eine Zeile je Präfix: Ordner, "
            "Starter und Ausgaben, durch Tabulatoren getrennt; Tabulator, Zeilenumbruch und "
            "Backslash in Ordnernamen stehen als \\t, \\n und \\\\. Öffnet kein Fenster."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "Spricht Deutsch (de) oder Englisch (en); ohne die Option "
                                    "Deutsch, wenn das System Deutsch oder keine Sprache nennt, "
                                    "sonst Englisch."),
        QStringLiteral("de|en"));
    parser.addOptions({help, version, prefix, openMohaa, listPrefixes, language});

    // parse() only reports, whereas process() would print and end the program by itself.
    if (!parser.parse(arguments)) {
        // Unknown options come first and only the first is named, in the form it was typed.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return usageError(QCoreApplication::translate("CommandLine", "Unbekannte Option „%1“.")
                                  .arg(optionAsTyped(arguments, unknown.constFirst())));
        return usageError(parseErrorText(arguments, parser.errorText()));
    }
    // Help wins over --version, and over a stray argument or a wrong folder beside it, but not
    // over an unknown option.
    if (parser.isSet(help)) {
        // Qt's first line names the program by the path it was started with
        // and is English without a translation: both are written here.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QCoreApplication::translate("CommandLine", "Aufruf: %1 [Optionen]")
                         .arg(QString::fromLatin1(kProgramName)));
        // Finds nothing, and so changes nothing, when Qt has already translated this heading.
        text.replace(QStringLiteral("\nOptions:\n"),
                     QCoreApplication::translate("CommandLine", "\nOptionen:\n"));
        return exitWith(text);
    }
    if (parser.isSet(version))
        return exitWith(versionText() + QLatin1Char('\n'));
    // The program takes options only. What follows "--" counts as an argument as well, so
    // "kornblitz -- x" is refused with „x“.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unerwartetes Argument „%1“.")
                              .arg(parser.positionalArguments().constFirst()));

    // Read before parsing (startLanguage); here only refused when wrong.
    if (parser.isSet(language) && parser.value(language) != QLatin1String("de") &&
        parser.value(language) != QLatin1String("en"))
        return usageError(
            QCoreApplication::translate("CommandLine", "--language kennt nur „de“ und „en“, nicht „%1“.")
                .arg(parser.value(language)));

    // Starts as Action::Run with exit code 0; the options below only add to it.
    CommandLine result;
    if (parser.isSet(prefix)) {
        const QString dir = parser.value(prefix);
        // "--prefix=" gets here. Without this test the next one would complain about a folder with
        // an empty name.
        if (dir.isEmpty())
            return usageError(QCoreApplication::translate("CommandLine", "--prefix braucht einen Ordner."));
        if (!QFileInfo(dir).isDir())
            return usageError(
                QCoreApplication::translate("CommandLine", "Den Ordner „%1“ gibt es nicht.").arg(dir));
        // Made absolute against the current folder: "../games/" given in /home/a/b becomes
        // "/home/a/games". Links are not resolved.
        result.prefix = QDir::cleanPath(QDir(dir).absolutePath());
    }
    if (parser.isSet(openMohaa)) {
        const QString dir = parser.value(openMohaa);
        if (dir.isEmpty())
            return usageError(
                QCoreApplication::translate("CommandLine", "--openmohaa braucht einen Ordner."));
        if (!QFileInfo(dir).isDir())
            return usageError(
                QCoreApplication::translate("CommandLine", "Den Ordner „%1“ gibt es nicht.").arg(dir));
        // Checked after both folders, so a folder that does not exist is reported before the
        // conflict.
        if (parser.isSet(prefix))
            return usageError(QCoreApplication::translate(
                "CommandLine", "--prefix und --openmohaa schließen einander aus."));
        result.openMohaaHome = QDir::cleanPath(QDir(dir).absolutePath());
    }
    // Set last, so a wrong folder is still a usage error when a list is asked for.
    if (parser.isSet(listPrefixes))
        result.action = CommandLine::Action::ListPrefixes;
    return result;
}

}  // namespace kornblitz
