// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/wine_registry.h"
#include "platform/wine/wine_registry_file.h"
#include "support/bounded_run.h"
#include "support/temp_prefix.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace kornblitz {
namespace {

// Checks how text is read from Wine's registry files, on two levels. WineRegistry is given a
// prefix directory, reads user.reg or system.reg there depending on the root, keeps what it has
// read and reports data that is not text by throwing RegistryError. lookUpRegistryFileValue works
// on the bytes of one file and answers with a kind and a text, so malformed, cut-off and fuzzed
// inputs go straight to it. The tables hold one lookup per row, and the loops over them use
// non-fatal checks, so a bad row does not hide the ones after it.
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;

// A file that cannot be opened comes back as an empty array, not as an error. A caller whose
// checks could pass on empty input has to test for that itself. The fixture directory macro must
// expand to a string literal, because it is joined to the path at compile time.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(KORNBLITZ_PLATFORM_FIXTURES "/wine-registry/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The registry files Wine wrote, in a prefix of their own.
class WineRegistryFixtureTest : public ::testing::Test {
protected:
    // Runs before each test of this fixture, but after the members are built: the registry already
    // exists when the files appear, so it has to open them at lookup time. A failed ASSERT here
    // keeps the test body from running. Each QFile closes at the end of its loop pass, which
    // flushes the bytes before the first lookup.
    void SetUp() override {
        for (const char* name : {"user.reg", "system.reg"}) {
            QFile file(prefix.path() + QLatin1Char('/') + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(fixture(name));
        }
    }

    std::string read(RegistryRoot root, const std::string& key, const std::string& value) {
        return registry.readRegistryText(root, key, value);
    }

    // Must stay declared above the registry: members are initialized in this order, and the
    // registry's initializer asks the prefix for its path.
    testing::TempPrefix prefix;
    WineRegistry registry{prefix.path()};
};

// One lookup through WineRegistry. An empty expected text stands for a missing key, a missing
// value and a value that is really empty alike, since readRegistryText returns "" for all three;
// FileCase has a kind to tell them apart.
struct TextCase {
    const char* what;
    RegistryRoot root;
    const char* key;
    const char* value;
    const char* expected;
};

// Keys are given without Wow6432Node, with or without a trailing backslash. The view is chosen by
// key, not by value: the Spearhead row for "Path" finds its text in the 32-bit key, while
// "basepath" under that same key gives "" with no second look in the shared key. Literals such as
// "\x1b" "esc" are split because a C++ hex escape takes every hex digit that follows, and the "e"
// would become part of it.
const TextCase kFixtureTexts[] = {
    {"allied assault per user", kUser, "\\Software\\2015\\MOHAA\\", "basepath",
     "C:\\Program Files (x86)\\EA GAMES\\MOHAA"},
    {"spearhead per user", kUser, "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\",
     "basepath", "C:\\Program Files (x86)\\EA GAMES\\MOHAA"},
    {"expandable string comes back unexpanded", kUser,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\1.0\\", "basepath",
     "%ProgramFiles%\\EA GAMES\\MOHAA"},
    {"spearhead machine-wide in the 32-bit view", kMachine,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\", "Path",
     "C:\\Program Files (x86)\\EA GAMES\\MOHAA"},
    {"breakthrough machine-wide with an umlaut", kMachine,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\", "Path",
     "D:\\Spiele\\M\u00fcller\\MOHAA"},
    {"32-bit view wins where both exist", kMachine, "\\Software\\EA GAMES\\Test32\\", "Path",
     "C:\\via reg32"},
    {"shared key where the 32-bit one is missing", kMachine, "\\Software\\EA GAMES\\Test64\\", "Path",
     "C:\\via reg64"},
    {"current user is not redirected", kUser, "\\Software\\EA GAMES\\Test32\\", "Path", "C:\\hkcu via reg32"},
    {"key and value names without regard to case", kMachine, "\\SOFTWARE\\ea games\\TEST KEY\\2.0", "pATH",
     "C:\\Spiele\\MOHAA"},
    {"umlauts fold too", kMachine, "\\Software\\EA GAMES\\\u00e4RGER\\", "X", "1"},
    {"escaped quotes and backslashes", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\",
     "QUOTE \"NAME\" \u00dc", "He said \"hi\" \\ back\\slash"},
    {"control escapes and octal", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "Ctrl",
     "tab\there\nnewline\rcr\abell\x1b"
     "esc\x01"
     "7"},
    {"surrogate pair escapes", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "Emoji", "x\U0001F600y"},
    {"hex escapes take up to four digits", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "UmlautHex",
     "M\u00fca \u00fc1 \u00c4b"},
    {"brackets inside data", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "Brackets", "[x] =y; #z"},
    {"empty string", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "Empty", ""},
    {"default value", kMachine, "\\Software\\EA GAMES\\Test Key\\2.0\\", "", "Default data"},
    {"escaped brackets in a key name", kMachine, "\\Software\\EA GAMES\\Weird [Key] \"q\" \u00fc\\", "A",
     "b"},
    {"key name of surrogate pairs", kUser, "\\Control Panel\\International\\\U0001F30E\U0001F30F\U0001F30D",
     "Currencies", "USD"},
    {"missing key", kMachine, "\\Software\\2015\\MOHAA\\", "basepath", ""},
    {"missing value", kUser, "\\Software\\2015\\MOHAA\\", "Path", ""},
    {"a wow key with the value missing does not fall back", kMachine,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\", "basepath", ""},
};

TEST_F(WineRegistryFixtureTest, ReadsTextValuesAsWineWroteThem) {
    for (const TextCase& row : kFixtureTexts) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(read(row.root, row.key, row.value), row.expected);
    }
}

// The value's name appears in the message as the caller spelled it, without the key, so a lookup
// of "Count" must give exactly: Invalid data type for 'Count'.
TEST_F(WineRegistryFixtureTest, ValuesThatAreNotTextRaiseTheTypeError) {
    const std::pair<const char*, const char*> notText[] = {
        {"\\Software\\EA GAMES\\Test Key\\2.0\\", "Count"},  // dword
        {"\\Software\\EA GAMES\\Test Key\\2.0\\", "Bin"},    // hex, continued over lines
        {"\\Software\\EA GAMES\\Test Key\\2.0\\", "Multi"},  // str(7)
        {"\\Software\\EA GAMES\\Test Key\\2.0\\", "q64"},    // hex(b)
        {"\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\", "Version"},
        {"\\Software\\Classes\\Wow6432Node\\AppId", "SymbolicLinkValue"},  // hex(6)
    };
    for (const auto& [key, value] : notText) {
        SCOPED_TRACE(value);
        try {
            read(kMachine, key, value);
            // Reached only if the read returned normally. An exception of another type passes the
            // handler below and fails the test through GoogleTest.
            ADD_FAILURE() << "no error";
        } catch (const RegistryError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Invalid data type for '") + value + "'");
        }
    }
}

// Covers three ways of having nothing to read: no prefix directory, a prefix without files, and a
// directory where a file should be. All of them give "" and do not throw.
TEST(WineRegistryTest, MissingPrefixOrFilesReadAsEmpty) {
    WineRegistry nowhere(QDir::tempPath() + QStringLiteral("/kornblitz-no-such-prefix"));
    EXPECT_EQ(nowhere.readRegistryText(kUser, "\\Software\\2015\\MOHAA\\", "basepath"), "");

    testing::TempPrefix empty;
    WineRegistry registry(empty.path());
    EXPECT_EQ(registry.readRegistryText(kMachine, "\\Software\\2015\\MOHAA\\", "basepath"), "");
    // A directory of that name passes a plain existence check but has no bytes to read. This
    // registry has been asked only for the machine root so far, so the lookup below is its first
    // for the user root.
    QDir(empty.path()).mkdir(QStringLiteral("user.reg"));
    EXPECT_EQ(registry.readRegistryText(kUser, "\\Software\\2015\\MOHAA\\", "basepath"), "");
}

// The finder's lookups read each file once: a file that is still the same
// one on disk is not read again, a file Wine saved anew is.
TEST(WineRegistryTest, EachFileIsReadOnceWhileItStaysTheSame) {
    testing::TempPrefix prefix;
    const QString path = prefix.path() + QStringLiteral("/user.reg");
    // Opening with WriteOnly truncates an existing file in place, so it stays the same inode. A
    // failed ASSERT leaves only this lambda, not the test.
    const auto write = [&](const QString& at, const char* data) {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("WINE REGISTRY Version 2\n\n[A] 1\n\"p\"=\"") + data + "\"\n");
    };
    const auto read = [](WineRegistry& registry) { return registry.readRegistryText(kUser, "A", "p"); };
    WineRegistry registry(prefix.path());
    write(path, "one");
    EXPECT_EQ(read(registry), "one");

    // Changed in place behind the reader's back, size and times kept: the
    // kept bytes are used, so the file was not read again.
    struct stat before {};
    // Taken after the first read, so these are the times the file has to get back once it is
    // overwritten.
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    // "two" is as long as "one", which keeps the file size unchanged; a text of another length
    // would give the change away.
    write(path, "two");
    // utimensat expects the access time first and the modification time second. The timespec
    // fields carry nanoseconds; whole seconds alone would leave a different modification time.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(read(registry), "one");
    // A new object has nothing kept, so it sees "two". This proves that the overwrite reached the
    // disk and that the kept bytes belong to one WineRegistry, not to the whole process.
    EXPECT_EQ(WineRegistry(prefix.path()).readRegistryText(kUser, "A", "p"), "two");

    // Saved as Wine saves: a new file renamed over the old one.
    write(path + QStringLiteral(".new"), "three");
    // The rename puts another inode under the old name, and "three" also changes the size.
    ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                       QFile::encodeName(path).constData()),
              0);
    EXPECT_EQ(read(registry), "three");

    // Bytes kept from "three" must not outlive the file. The removal also frees the name, as
    // mkfifo fails on an existing path.
    QFile::remove(path);
    EXPECT_EQ(read(registry), "");
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a reader
    // that opens whatever has the right name would hang here. The lookup therefore runs under a
    // guard against blocking and must give "".
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_TRUE(testing::finishesWithoutBlocking([&] { EXPECT_EQ(read(registry), ""); }, path));
}

// Small files written the way Wine writes them, for what the fixtures lack.
struct FileCase {
    const char* what;
    const char* file;
    // Whether the bytes are treated as the machine-wide file. Wow6432Node is looked at first only
    // if this is true and the header says win64.
    bool machine;
    const char* key;
    const char* value;
    // Tells a missing value from an empty text and from data of another type, all of which have an
    // empty expected text.
    RegistryFileValue::Kind kind;
    const char* expected;
};

constexpr auto kText = RegistryFileValue::Kind::Text;
constexpr auto kMissing = RegistryFileValue::Kind::Missing;
constexpr auto kNotText = RegistryFileValue::Kind::NotText;

// The header says "Machine" in the user rows too: the flag passed to the lookup decides about
// redirection, not this line. HEADER32 differs only in its arch line.
#define HEADER "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
#define HEADER32 "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win32\n\n"

// C++ escapes are resolved before the registry's own, so "\\\\" here is an escaped backslash in
// the file. The key [\x41\\\142] reads as A, a separator and octal 142, "b", and so matches a\B.
// In the first row the bytes 3d,d8,00,de are the UTF-16LE units D83D and DE00, which together make
// U+1F600, and 00,00 ends the text. A subkey alone makes its parent exist: Wow6432Node\G\Sub is
// enough to keep the lookup from falling back to Software\G.
const FileCase kFileCases[] = {
    {"hex(1) as UTF-16LE over continued lines",
     HEADER "[A] 1\n\"p\"=hex(1):43,00,3a,00,5c,00,fc,00,\\\n  3d,d8,00,de,00,00\n", false, "A", "p", kText,
     "C:\\\u00fc\U0001F600"},
    {"hex(2) without a final NUL", HEADER "[A] 1\n\"p\"=hex(2):25,00,41,00\n", false, "A", "p", kText, "%A"},
    {"hex text ends at its first NUL", HEADER "[A] 1\n\"p\"=hex(1):41,00,00,00,42,00\n", false, "A", "p",
     kText, "A"},
    {"string ends at its first NUL", HEADER "[A] 1\n\"p\"=\"ab\\0cd\"\n", false, "A", "p", kText, "ab"},
    {"str: is text", HEADER "[A] 1\n\"p\"=str:\"x\"\n", false, "A", "p", kText, "x"},
    {"empty binary data reads as empty text", HEADER "[A] 1\n\"p\"=hex:\n", false, "A", "p", kText, ""},
    {"empty multi-string data reads as empty text", HEADER "[A] 1\n\"p\"=hex(7):\n", false, "A", "p", kText,
     ""},
    {"one byte of binary data is not text", HEADER "[A] 1\n\"p\"=hex:01\n", false, "A", "p", kNotText, ""},
    {"CR LF line ends", "WINE REGISTRY Version 2\r\n\r\n[A\\\\B] 1\r\n\"p\"=\"x\"\r\n", false, "A\\B", "p",
     kText, "x"},
    {"no header: counts as missing", "[A] 1\n\"p\"=\"x\"\n", false, "A", "p", kMissing, ""},
    {"another version: counts as missing", "WINE REGISTRY Version 1\n[A] 1\n\"p\"=\"x\"\n", false, "A", "p",
     kMissing, ""},
    {"cut off inside a string", HEADER "[A] 1\n\"p\"=\"C:\\\\MO", false, "A", "p", kMissing, ""},
    {"cut off inside continued hex", HEADER "[A] 1\n\"p\"=hex(1):41,00,\\\n", false, "A", "p", kMissing, ""},
    {"a missing ] ends the key at the line's end", HEADER "[A\n\"p\"=\"x\"\n", false, "A", "p", kText, "x"},
    {"garbage lines are skipped", HEADER "[A] 1\n}{garbage\n\"p\"=bogus:1\n\"p\"\n\"q\"=\"y\"\n", false, "A",
     "q", kText, "y"},
    {"an unknown data type is skipped", HEADER "[A] 1\n\"p\"=bogus:1\n", false, "A", "p", kMissing, ""},
    {"a later definition wins", HEADER "[A] 1\n\"p\"=\"old\"\n[B] 1\n[A] 2\n\"P\"=\"new\"\n", false, "A", "p",
     kText, "new"},
    {"a malformed definition keeps the earlier one", HEADER "[A] 1\n\"p\"=\"old\"\n\"p\"=hex(1):zz\n", false,
     "A", "p", kText, "old"},
    // Wine folds one character into one: "\u00df" stays apart from "ss".
    {"no folding of one character into two", HEADER "[Stra\\x00dfe] 1\n\"p\"=\"x\"\n", false, "STRASSE", "p",
     kMissing, ""},
    {"a key with \u00df is not one with ss",
     HEADER "[A\xc3\x9f"
            "ault] 1\n\"p\"=\"x\"\n",
     false, "Assault", "p", kMissing, ""},
    {"a value named with \u00df is not one with ss", HEADER "[A] 1\n\"Assault\"=\"x\"\n", false, "A",
     "A\u00dfault", kMissing, ""},
    {"\u00df matches itself in any case around it",
     HEADER "[A\xc3\x9f"
            "AULT] 1\n\"p\"=\"x\"\n",
     false, "a\u00dfault", "p", kText, "x"},
    {"ASCII letters fold", HEADER "[ASSAULT] 1\n\"ASSAULT\"=\"x\"\n", false, "assault", "assault", kText,
     "x"},
    {"umlauts fold one to one", HEADER "[\xc3\x84\xc3\x96\xc3\x9c] 1\n\"p\"=\"x\"\n", false,
     "\u00e4\u00f6\u00fc", "p", kText, "x"},
    {"raw UTF-8", HEADER "[\xc3\x84rger] 1\n\"p\"=\"M\xc3\xbcller\"\n", false, "\u00e4rger", "p", kText,
     "M\u00fcller"},
    {"invalid UTF-8 stands for the replacement character",
     HEADER "[A] 1\n\"p\"=\"a\xff"
            "b\"\n",
     false, "A", "p", kText, "a\uFFFDb"},
    {"an unknown escape stands for itself", HEADER "[A] 1\n\"p\"=\"\\q\\x\\\\\"\n", false, "A", "p", kText,
     "qx\\"},
    {"a 32-bit prefix has no Wow6432Node",
     HEADER32 "[Software\\\\Wow6432Node\\\\G] 1\n\"p\"=\"wow\"\n[Software\\\\G] 1\n\"p\"=\"plain\"\n", true,
     "\\Software\\G\\", "p", kText, "plain"},
    {"a 64-bit prefix reads Wow6432Node first",
     HEADER "[Software\\\\Wow6432Node\\\\G] 1\n\"p\"=\"wow\"\n[Software\\\\G] 1\n\"p\"=\"plain\"\n", true,
     "\\Software\\G\\", "p", kText, "wow"},
    {"a wow key that exists only through its subkeys",
     HEADER "[Software\\\\Wow6432Node\\\\G\\\\Sub] 1\n[Software\\\\G] 1\n\"p\"=\"plain\"\n", true,
     "\\Software\\G\\", "p", kMissing, ""},
    {"the user file is never redirected",
     HEADER "[Software\\\\Wow6432Node\\\\G] 1\n\"p\"=\"wow\"\n[Software\\\\G] 1\n\"p\"=\"plain\"\n", false,
     "\\Software\\G\\", "p", kText, "plain"},
    {"a wow key named with a trailing backslash exists",
     HEADER "[Software\\\\Wow6432Node\\\\G\\\\] 1\n[Software\\\\G] 1\n\"p\"=\"plain\"\n", true,
     "\\Software\\G\\", "p", kMissing, ""},
    {"a longer name is another key", HEADER "[AB] 1\n\"p\"=\"x\"\n[A\\\\B] 1\n\"p\"=\"y\"\n", false, "A", "p",
     kMissing, ""},
    {"escaped letters in a key name", HEADER "[\\x41\\\\\\142] 1\n\"p\"=\"x\"\n", false, "a\\B", "p", kText,
     "x"},
    {"a character that folds into ASCII", HEADER "[\xe2\x84\xaa\\\\S] 1\n\"p\"=\"x\"\n", false, "k\\s", "p",
     kText, "x"},
    {"a target with \u00df does not meet plain ASCII ss", HEADER "[SS] 1\n\"p\"=\"x\"\n", false, "\u00df",
     "p", kMissing, ""},
};

TEST(WineRegistryFileTest, ReadsWhatWineWritesAndToleratesTheRest) {
    for (const FileCase& row : kFileCases) {
        SCOPED_TRACE(row.what);
        // The row's file is a C string, so it cannot hold a real NUL byte; the "\\0" in the table
        // is a backslash and a zero for the parser to decode.
        const RegistryFileValue value = lookUpRegistryFileValue(
            row.file, row.machine, QString::fromUtf8(row.key), QString::fromUtf8(row.value));
        EXPECT_EQ(value.kind, row.kind);
        // Compared for every kind: a result that is Missing or NotText must leave the text empty.
        EXPECT_EQ(value.text.toStdString(), row.expected);
    }
}

// Wine can be cut off at any byte while it writes; every cut either still
// holds the whole value or none of it, and nothing reads past the end.
TEST(WineRegistryFileTest, EveryCutOfARealFileGivesTheWholeValueOrNothing) {
    const QByteArray file = fixture("system.reg");
    // With an empty fixture the loop would try only the cut of length 0 and prove nothing.
    ASSERT_FALSE(file.isEmpty());
    const QString key =
        QStringLiteral("\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\");
    const QString whole = QStringLiteral("D:\\Spiele\\M\u00fcller\\MOHAA");
    // Runs from no bytes up to and including the full size. Each cut is copied and searched twice,
    // so the time grows with the square of the fixture's size.
    for (qsizetype length = 0; length <= file.size(); ++length) {
        // A copy of exactly `length` bytes, so that a sanitizer sees any read past it.
        const std::string cut(file.constData(), static_cast<std::size_t>(length));
        const RegistryFileValue value = lookUpRegistryFileValue(cut, true, key, QStringLiteral("path"));
        if (value.kind != RegistryFileValue::Kind::Missing) {
            // Fatal on purpose in a loop this long: the first bad cut ends the test, and its
            // length is printed.
            ASSERT_EQ(value.kind, RegistryFileValue::Kind::Text) << length;
            ASSERT_EQ(value.text, whole) << length;
        }
        // Aims at hex data continued over several lines, so that cuts also fall inside a byte,
        // after a comma or at a continuation. The result is ignored; only a crash or a sanitizer
        // report can fail here.
        lookUpRegistryFileValue(cut, true, QStringLiteral("\\Software\\EA GAMES\\Test Key\\2.0"),
                                QStringLiteral("Bin"));
    }
    // Missing is accepted at any length in the loop, so a lookup that found nothing at all would
    // pass it. This check requires the complete file to give the value.
    EXPECT_EQ(lookUpRegistryFileValue(file.toStdString(), true, key, QStringLiteral("path")).text, whole);
}

// Inputs the fuzzer found interesting, replayed on every test run. As for the
// fuzz target, a first line "?key|value" names a lookup of its own.
TEST(WineRegistryFileTest, FuzzCorpusReplaysCleanly) {
    const QDir corpus(QStringLiteral(KORNBLITZ_PLATFORM_FIXTURES "/wine-registry-corpus"));
    const QStringList names = corpus.entryList(QDir::Files);
    // A wrong or empty corpus directory yields an empty list, and the test would otherwise pass
    // without replaying anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // Used for inputs that do not start with a query line.
        QString key = QStringLiteral("\\Software\\A\\");
        QString value = QStringLiteral("p");
        if (bytes.startsWith('?')) {
            const qsizetype lineEnd = bytes.indexOf('\n');
            // Drops the "?" and the line end. For "?A|p\nWINE" the line ends at index 4, so the
            // query is the 3 bytes "A|p", the key "A", the value "p", and "WINE" is left as the
            // file. Without a line end, everything after the "?" is the query and the file is
            // empty.
            const QByteArray query = bytes.mid(1, lineEnd < 0 ? -1 : lineEnd - 1);
            key = QString::fromUtf8(query.left(query.indexOf('|')));
            value = query.contains('|') ? QString::fromUtf8(query.mid(query.indexOf('|') + 1)) : QString();
            bytes = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
        }
        const std::string text = bytes.toStdString();
        // Replays the input both as user and as machine file, since only the latter can take the
        // Wow6432Node path. No result is compared: the inputs have no expected text, and the test
        // passes if every lookup returns.
        for (bool machine : {false, true}) {
            lookUpRegistryFileValue(text, machine, key, value);
            // The empty value name asks for a key's default value, which the first lookup reaches
            // only if the query names it.
            lookUpRegistryFileValue(text, machine, QStringLiteral("A"), QString());
        }
    }
}

}  // namespace
}  // namespace kornblitz
