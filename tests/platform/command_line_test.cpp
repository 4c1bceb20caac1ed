// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/command_line.h"
#include "platform/program/console_commands.h"

#include "host/installation_search.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace kornblitz {
namespace {

using Action = CommandLine::Action;

// One call of parseCommandLine and what it must give back. The two texts are searched for as parts
// of the output, so a row can pin one phrase of the long help; an empty string is stricter and
// demands that nothing at all is written there.
struct ParseCase {
    const char* what;
    QStringList arguments;  // after the program's name
    Action action;
    int exitCode;
    const char* inOutput;  // expected in standard output, "" for none
    const char* inError;   // expected in standard error, "" for none
};

// Some arguments appear in several rows, each checking another phrase of the same message. The
// texts are expected in German although no translation is installed here. The first column becomes
// the test's name, so it must stay unique even after its spaces and punctuation have been
// replaced.
const ParseCase kParseCases[] = {
    {"nothing: the windows", {}, Action::Run, 0, "", ""},
    {"help", {"--help"}, Action::Exit, 0, "--list-prefixes", ""},
    {"short help", {"-h"}, Action::Exit, 0, "Aufruf: kornblitz [Optionen]", ""},
    {"help wins over the rest", {"--list-prefixes", "--help"}, Action::Exit, 0, "--prefix <Ordner>", ""},
    {"version", {"--version"}, Action::Exit, 0, "kornblitz " KORNBLITZ_VERSION "\n", ""},
    {"short version", {"-v"}, Action::Exit, 0, "kornblitz " KORNBLITZ_VERSION, ""},
    {"list", {"--list-prefixes"}, Action::ListPrefixes, 0, "", ""},
    {"unknown option", {"--bogus"}, Action::Exit, kUsageExitCode, "", "Option"},
    {"unknown option names the help", {"--bogus"}, Action::Exit, kUsageExitCode, "", "kornblitz --help"},
    {"unknown option as typed, then the hint",
     {"--bogus"},
     Action::Exit,
     kUsageExitCode,
     "",
     "kornblitz: Unbekannte Option „--bogus“.\nkornblitz: „kornblitz --help“ zeigt alle Optionen.\n"},
    {"unknown option with a value", {"--bogus=1"}, Action::Exit, kUsageExitCode, "", "Option „--bogus“."},
    {"unknown option after a known one",
     {"--list-prefixes", "--bogus"},
     Action::Exit,
     kUsageExitCode,
     "",
     "Option „--bogus“."},
    {"unknown short option", {"-x"}, Action::Exit, kUsageExitCode, "", "Option „-x“."},
    {"unknown letters after one dash",
     {"-platform", "xcb"},
     Action::Exit,
     kUsageExitCode,
     "",
     "Option „-platform“."},
    {"prefix without its folder", {"--prefix"}, Action::Exit, kUsageExitCode, "", "--prefix"},
    {"prefix without its folder, in our quotes",
     {"--prefix"},
     Action::Exit,
     kUsageExitCode,
     "",
     "kornblitz: Nach „--prefix“ fehlt der Ordner.\n"},
    {"openmohaa without its folder",
     {"--openmohaa"},
     Action::Exit,
     kUsageExitCode,
     "",
     "Nach „--openmohaa“ fehlt"},
    {"a value for an option that takes none",
     {"--help=1"},
     Action::Exit,
     kUsageExitCode,
     "",
     "kornblitz: „--help“ nimmt keinen Wert.\n"},
    {"empty prefix", {"--prefix", ""}, Action::Exit, kUsageExitCode, "", "--prefix braucht einen Ordner"},
    {"prefix that does not exist",
     {"--prefix", "/nonexistent/kornblitz"},
     Action::Exit,
     kUsageExitCode,
     "",
     "/nonexistent/kornblitz"},
    {"a stray argument", {"mohaa"}, Action::Exit, kUsageExitCode, "", "Unerwartetes Argument „mohaa“"},
};

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, AsksForWhatTheArgumentsSay) {
    const ParseCase& c = GetParam();
    // The program's name goes in front, as in argv, since the rows leave it out. It is given with
    // its folder, yet the help and the errors are expected to say plain "kornblitz".
    const CommandLine line =
        parseCommandLine(QStringList{QStringLiteral("/usr/bin/kornblitz")} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.exitCode, c.exitCode);
    // Looks at the first character: an empty expected text is contained in every string and would
    // prove nothing, so that case asks for empty output instead.
    if (*c.inOutput)
        EXPECT_TRUE(line.output.contains(QString::fromUtf8(c.inOutput))) << line.output.toStdString();
    else
        EXPECT_TRUE(line.output.isEmpty()) << line.output.toStdString();
    if (*c.inError)
        EXPECT_TRUE(line.error.contains(QString::fromUtf8(c.inError))) << line.error.toStdString();
    else
        EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, ParseCommandLineTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "nothing: the windows" becomes "nothing__the_windows". The cast is
                             // needed because isalnum is undefined for negative values, which a
                             // plain char can have.
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(CommandLinePrefix, IsMadeAbsoluteAndClean) {
    // A real folder is needed, because a prefix that does not exist is refused as a usage error.
    QTemporaryDir dir;
    // The added "/./" still names the same folder; the parser must reduce it to the bare path
    // without a slash at the end.
    const CommandLine line = parseCommandLine(
        {QStringLiteral("kornblitz"), QStringLiteral("--prefix"), dir.path() + QStringLiteral("/./")});
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.prefix, dir.path());
    EXPECT_EQ(explicitPrefix(line), dir.path());
}

TEST(CommandLinePrefix, WinePrefixNamesItWhenNoOptionDoes) {
    // The variable is cleaned like the option: both slashes at the end go. The test does not
    // create this folder, so the value is expected back without it having to exist.
    qputenv("WINEPREFIX", "/games/mohaa//");
    EXPECT_EQ(explicitPrefix(CommandLine{}), QStringLiteral("/games/mohaa"));
    CommandLine withOption;
    // The variable is still set at this point, so this shows that the option wins.
    withOption.prefix = QStringLiteral("/other");
    EXPECT_EQ(explicitPrefix(withOption), QStringLiteral("/other"));
    // Set but empty must count the same as not set at all, which is checked next.
    qputenv("WINEPREFIX", "");
    EXPECT_TRUE(explicitPrefix(CommandLine{}).isEmpty());
    // The environment belongs to the whole process, so the variable is removed before later tests
    // run.
    qunsetenv("WINEPREFIX");
    EXPECT_TRUE(explicitPrefix(CommandLine{}).isEmpty());
}

// A search that hands back the list it was given and never looks at the disk, so the console tests
// do not depend on which prefixes the machine has.
class ListedSearch final : public InstallationSearch {
public:
    explicit ListedSearch(std::vector<FoundInstallation> prefixes) : m_prefixes(std::move(prefixes)) {}
    std::vector<FoundInstallation> findInstallations() override { return m_prefixes; }
    // A fixed text that the test for an empty list looks for in the error message.
    std::string placesSearched() const override { return "~/.wine, Lutris"; }

private:
    std::vector<FoundInstallation> m_prefixes;
};

struct ConsoleRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the command with both streams writing into strings, so a test can tell standard output from
// standard error without starting a process.
ConsoleRun run(const CommandLine& line, InstallationSearch& search) {
    ConsoleRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = runConsoleCommand(line, search, out, err);
    return result;
}

TEST(ListPrefixes, PrintsOneTabSeparatedLinePerPrefix) {
    // The rows are expected in the order the search gave them, not sorted: by name,
    // "/home/u/.wine" would come first. The editions share one field, shortened and joined by
    // commas.
    ListedSearch search(
        {{"/home/u/Games/mohaa", "Lutris", {GameEdition::AlliedAssault, GameEdition::Spearhead}},
         {"/home/u/.wine", "Wine", {GameEdition::Breakthrough}}});
    CommandLine line;
    line.action = Action::ListPrefixes;
    const ConsoleRun result = run(line, search);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("/home/u/Games/mohaa\tLutris\tAA,SH\n/home/u/.wine\tWine\tBT\n"));
    EXPECT_TRUE(result.err.isEmpty());
}

// Every row stays one line of three fields, and the folder can be read back.
TEST(ListPrefixes, EscapesTabNewlineAndBackslashInFolderNames) {
    // The backslash has to be escaped as well, or a folder with a real backslash and a "t" in its
    // name would be listed just like one with a tab. The fourth case mixes both kinds in one name;
    // the last shows that spaces and umlauts stay as they are.
    const struct {
        const char* folder;
        const char* listed;
    } cases[] = {
        {"/home/u/a\tb", "/home/u/a\\tb"},        {"/home/u/a\nb", "/home/u/a\\nb"},
        {"/home/u/a\\b", "/home/u/a\\\\b"},       {"/home/u/\\t\t\n\\n", "/home/u/\\\\t\\t\\n\\\\n"},
        {"/home/u/Spiele ä", "/home/u/Spiele ä"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ListedSearch search({{c.folder, "Lutris", {GameEdition::AlliedAssault}}});
        CommandLine line;
        line.action = Action::ListPrefixes;
        const ConsoleRun result = run(line, search);
        EXPECT_EQ(result.out, QString::fromUtf8(c.listed) + QStringLiteral("\tLutris\tAA\n"));
    }
    // The help must explain the escapes to whoever reads the list back. simplified() turns line
    // breaks and runs of spaces into single spaces, so it does not matter where the help text
    // wraps.
    const QString help =
        parseCommandLine({QStringLiteral("kornblitz"), QStringLiteral("--help")}).output.simplified();
    EXPECT_TRUE(help.contains(QStringLiteral("\\t, \\n und \\\\"))) << help.toStdString();
}

// Finding nothing is told apart from success by the exit code, and the message goes to standard
// error, so a script that reads the list gets no row to misread.
TEST(ListPrefixes, NoneIsExitCodeOneWithAGermanLine) {
    ListedSearch search({});
    CommandLine line;
    line.action = Action::ListPrefixes;
    const ConsoleRun result = run(line, search);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("kornblitz: Kein Wine-Präfix")))
        << result.err.toStdString();
    // The message names the places that were searched, taken from the search itself.
    EXPECT_TRUE(result.err.contains(QStringLiteral("~/.wine, Lutris")));
    EXPECT_TRUE(result.err.endsWith(QLatin1Char('\n')));
}

// For lines that only ask to exit, the texts and the code of the parsed line are passed on as they
// are. The search is empty, so a help call mistaken for a listing would end with 1 instead of 0.
TEST(ConsoleCommand, PrintsTheParsedTextsAndEndsWithTheirCode) {
    ListedSearch search({});
    const ConsoleRun help =
        run(parseCommandLine({QStringLiteral("kornblitz"), QStringLiteral("--help")}), search);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
    const ConsoleRun wrong =
        run(parseCommandLine({QStringLiteral("kornblitz"), QStringLiteral("-x")}), search);
    EXPECT_EQ(wrong.exitCode, kUsageExitCode);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_FALSE(wrong.err.isEmpty());
}

// An environment and arguments, and whether a window could be opened with them. A null pointer
// leaves the variable out, while "" sets it to an empty value; both must give the same answer.
struct DisplayCase {
    const char* what;
    const char* display;           // DISPLAY, nullptr: unset
    const char* waylandDisplay;    // WAYLAND_DISPLAY
    const char* platformVariable;  // QT_QPA_PLATFORM
    QStringList arguments;         // after the program's name
    bool reachable;
};

// Without a named platform, DISPLAY or WAYLAND_DISPLAY decides. A named one decides by what it
// needs: options after the colon are ignored, "wayland-egl" counts as Wayland, and in a list one
// usable entry is enough. In the row where the argument wins, "offscreen" from the variable would
// be reachable, but "xcb" without DISPLAY is not.
const DisplayCase kDisplayCases[] = {
    {"X11", ":0", nullptr, nullptr, {}, true},
    {"Wayland", nullptr, "wayland-0", nullptr, {}, true},
    {"a text console", nullptr, nullptr, nullptr, {}, false},
    {"empty variables count as unset", "", "", nullptr, {}, false},
    {"offscreen by the variable", nullptr, nullptr, "offscreen", {}, true},
    {"a platform with options", nullptr, nullptr, "offscreen:size=800x600", {}, true},
    {"xcb needs DISPLAY", nullptr, nullptr, "xcb", {}, false},
    {"wayland needs WAYLAND_DISPLAY", nullptr, nullptr, "wayland-egl", {}, false},
    {"a list with one that needs none", nullptr, nullptr, "wayland;vnc", {}, true},
    {"a list of ones that need a display", nullptr, nullptr, "wayland;xcb", {}, false},
    {"the argument", nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
    {"the argument wins over the variable", nullptr, nullptr, "offscreen", {"--platform", "xcb"}, false},
    {"the argument without its name", nullptr, nullptr, nullptr, {"-platform"}, false},
};

class WindowSystemTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WindowSystemTest, IsReachableWhenADisplayOrAPlatformWithoutOneIsNamed) {
    const DisplayCase& c = GetParam();
    // Starts empty and does not take over the variables of the test run, so the result is the same
    // with or without a desktop. HOME is there in every case and must not count as a display.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
    if (c.display)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
    if (c.waylandDisplay)
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
    if (c.platformVariable)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platformVariable));
    EXPECT_EQ(windowSystemReachable(QStringList{QStringLiteral("kornblitz")} + c.arguments, environment),
              c.reachable);
}

INSTANTIATE_TEST_SUITE_P(Environments, WindowSystemTest, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) {
                             // The same rule for names as for the parser's cases: "a platform with
                             // options" becomes "a_platform_with_options".
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The text carries no line break, not even at its end, unlike the message for an empty list, which
// is checked after it has been printed.
TEST(WindowSystem, TheMessageIsOneGermanLineThatPointsToListPrefixes) {
    const QString message = noWindowSystemMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("kornblitz: Kornblitz braucht eine grafische Oberfläche")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("; --list-prefixes geht auch ohne.")));
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
}

// The variables that were set when the start failed, and the part of the message that has to name
// them.
struct FailedDisplayCase {
    const char* display;         // DISPLAY, nullptr: unset
    const char* waylandDisplay;  // WAYLAND_DISPLAY
    const char* cause;           // what the line says went wrong
};

TEST(WindowSystem, AFailedStartIsOneGermanLineNamingWhatWasTried) {
    // One variable gives a message about that display alone, both give a "neither, nor" sentence,
    // and none blames Qt's platform. The Wayland text also names the missing module, since the
    // variables alone cannot tell that from an unreachable session.
    const FailedDisplayCase cases[] = {
        {":199", nullptr, "der X-Server „:199“ (DISPLAY) ist nicht erreichbar"},
        {nullptr, "wayland-1",
         "die Wayland-Sitzung „wayland-1“ (WAYLAND_DISPLAY) ist nicht erreichbar, oder Qts Wayland-Modul "
         "fehlt "
         "(Paket qt6-wayland)"},
        {":0", "wayland-0", "weder der X-Server „:0“ (DISPLAY) noch die Wayland-Sitzung „wayland-0“"},
        {nullptr, nullptr, "die Plattform von Qt ließ sich nicht starten"},
    };
    for (const FailedDisplayCase& c : cases) {
        // A new environment for each case, so that a variable from the case before does not change
        // the message.
        QProcessEnvironment environment;
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        if (c.waylandDisplay)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
        const QString message = windowSystemFailedMessage(environment);
        SCOPED_TRACE(message.toStdString());
        EXPECT_TRUE(message.startsWith(QStringLiteral("kornblitz: Kornblitz kann kein Fenster öffnen: ")));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.cause)));
        EXPECT_FALSE(message.contains(QLatin1Char('\n')));
        // Names are put in German quotation marks, so a plain double quote must not appear.
        EXPECT_FALSE(message.contains(QLatin1Char('"')));
    }
}

}  // namespace
}  // namespace kornblitz
