// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/host_files.h"
#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "platform/files/mapped_file_system.h"
#include "support/fake_host.h"
#include "support/temp_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <random>

namespace kornblitz {
namespace {

// Qt holds paths as UTF-16 while the system calls below take bytes, so a path passes through here
// before a call such as lstat or chmod. The caller must keep the returned array alive for as long
// as it uses constData().
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Uses lstat, which reports on a link itself and not on its destination, so a test can tell a
// replaced link from one that was written through. The status is zeroed first: when lstat fails
// the mode stays 0, which matches no file type and fails the S_ISREG checks.
struct stat linkStatus(const QString& path) {
    struct stat status {};
    ::lstat(encoded(path).constData(), &status);
    return status;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing with
// non-empty text therefore also fails on a missing file, but emptiness has to be checked by other
// means.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so earlier content is gone. The QFile closes on return, which puts the
// bytes on disk before the caller goes on. A failed ASSERT leaves this helper only; the calling
// test is marked as failed but runs on.
void putHostFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Back-dates a file's last change to before this program started.
void age(const QString& path) {
    // The first entry is the access time, the second the modification time, both in seconds since
    // 1970 and thus in 2001. With AT_SYMLINK_NOFOLLOW a link gets the date itself; without it the
    // file it points to would be back-dated instead.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

class SaveThroughLinksTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so a test starts with an empty prefix. The
    // umask belongs to the whole process: it is fixed at 022 to make the expected modes
    // independent of the shell that runs the tests, and TearDown must put the old one back.
    void SetUp() override {
        document.initialiseDocument();
        prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs"));
        m_mask = ::umask(022);
    }
    void TearDown() override { ::umask(m_mask); }
    // The Windows spelling of the folder that SetUp makes as Spiele/MOHAA below drive C. Both
    // spellings have to change together.
    void save() { writer.saveEditionCfg(GameEdition::AlliedAssault, document, "C:\\Spiele\\MOHAA"); }
    QString host(const QString& relative) const { return prefix.driveC() + QLatin1Char('/') + relative; }

    // The order of these members matters, since C++ constructs them from top to bottom: the mapper
    // needs the prefix, the file system the mapper, the installation the file system and the cues,
    // and the writer the installation and the pump.
    testing::TempPrefix prefix;
    QTemporaryDir outside;
    WinePathMapper mapper{prefix.path()};
    MappedFileSystem files{mapper};
    CfgDocument document;
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter writer{installation, pump};
    mode_t m_mask = 022;
};

// What a link in a saved file's place may point to; the save replaces the
// link itself and leaves what it points to exactly as it was.
struct LinkCase {
    const char* what;
    // Makes the link's destination below `outside`, returns its path.
    std::function<QString(const QString& outside)> make;
    // Checks the destination after the save.
    std::function<void(const QString& destination)> check;
};

const LinkCase kLinkCases[] = {
    {"device node",
     [](const QString& outside) {
         // A node of the test's own (or a pipe where nodes cannot be made):
         // never the system's /dev/null, which a faulty save would destroy.
         const QString node = outside + QStringLiteral("/node");
         // Making a character device needs privileges, so an ordinary user's run falls back to the
         // pipe. The numbers 1 and 3 are those of the null device on Linux.
         if (::mknod(encoded(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             ::mkfifo(encoded(node).constData(), 0666);
         return node;
     },
     [](const QString& node) {
         const struct stat status = linkStatus(node);
         EXPECT_TRUE(S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode));
         // 0666 less the fixture's umask 022 is 0644, the mode the node got when it was made.
         // Another value here would mean the save changed permissions through the link.
         EXPECT_EQ(status.st_mode & 0777, 0666u & ~0022u);
     }},
    {"file outside the prefix",
     [](const QString& outside) {
         const QString file = outside + QStringLiteral("/elsewhere.cfg");
         // The chmod comes after the file is made because the umask would have cut a creation mode
         // to 0644. The group write bit in 0664 is one the umask takes away, so a mode set anew
         // through the link would show.
         putHostFile(file, "not the game's");
         ::chmod(encoded(file).constData(), 0664);
         return file;
     },
     [](const QString& file) {
         EXPECT_EQ(contentOf(file), "not the game's");
         EXPECT_EQ(linkStatus(file).st_mode & 0777, 0664u);
     }},
    {"dangling", [](const QString& outside) { return outside + QStringLiteral("/nothing-here.cfg"); },
     [](const QString& missing) { EXPECT_FALSE(QFileInfo::exists(missing)); }},
    {"folder",
     [](const QString& outside) {
         const QString folder = outside + QStringLiteral("/folder");
         QDir().mkpath(folder);
         return folder;
     },
     [](const QString& folder) {
         EXPECT_TRUE(QFileInfo(folder).isDir());
         // Hidden entries are counted too, so a temporary file with a leading dot would not slip
         // through.
         EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
     }},
};

TEST_F(SaveThroughLinksTest, ALinkInASavedFilesPlaceIsReplacedNeverFollowed) {
    struct Place {
        const char* file;
        std::string content;
    };
    for (const LinkCase& row : kLinkCases) {
        // One place lies in the game's folder and takes the whole composed config, the other lies
        // in the windows folder and takes a single section. A single save writes both, but only
        // one of them is a link in a given pass.
        const Place places[] = {
            {"Spiele/MOHAA/main/configs/unnamedsoldier.cfg", document.composedCfg()},
            {"windows/unnamedsoldierAA1.cfg", document.sectionText(CfgSection::BindSection)},
        };
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(row.what) + " at " + place.file);
            // A fresh folder for each pass, so that a destination is not one that an earlier save
            // may have touched.
            QTemporaryDir destinations;
            const QString destination = row.make(destinations.path());
            const QString link = host(QString::fromLatin1(place.file));
            // From the second row on, a regular file from the previous saves is in this place, and
            // QFile::link does not overwrite an existing name. On a first pass there is nothing to
            // remove and the failure is ignored.
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(destination, link));

            save();

            const struct stat status = linkStatus(link);
            // The status comes from lstat, so a link that is still in place fails here even if it
            // leads to a regular file.
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_mode & 0222, 0u) << "read-only";
            EXPECT_EQ(contentOf(link).toStdString(), place.content);
            row.check(destination);
            // Neither a link nor the program's own earlier output counts as a foreign config, so
            // no keep copy may appear, not even for the link to a file with foreign text.
            EXPECT_FALSE(QFileInfo::exists(
                host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.vor-kornblitz.cfg"))));
        }
    }
}

// A foreign config is replaced only once a complete copy of it exists.
TEST_F(SaveThroughLinksTest, AnythingButAWholeCopyInTheKeepPlaceStopsTheSave) {
    const QString target = host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"));
    const QString kept = host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.vor-kornblitz.cfg"));
    // Each row puts something into the keep place that is not a complete regular file. The save
    // must then give up before it touches the player's config, as that would be the last copy of
    // it.
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"dangling link", [&] { QFile::link(outside.path() + QStringLiteral("/gone.cfg"), kept); }},
        {"link to a whole file",
         [&] {
             // The same bytes as in the target, so the content gives no reason to refuse: being a
             // link is enough.
             putHostFile(outside.path() + QStringLiteral("/whole.cfg"), "// the player's own\r\n");
             QFile::link(outside.path() + QStringLiteral("/whole.cfg"), kept);
         }},
        {"fifo", [&] { ::mkfifo(encoded(kept).constData(), 0666); }},
        {"empty file", [&] { putHostFile(kept, ""); }},
        {"folder", [&] { QDir().mkpath(kept); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Two calls, because the rows leave different things behind: removeRecursively clears the
        // folder, QFile::remove the link, pipe or file. The call that does not fit changes
        // nothing.
        QDir(kept).removeRecursively();
        QFile::remove(kept);
        putHostFile(target, "// the player's own\r\n");
        row.make();
        try {
            save();
            // ADD_FAILURE records the failure without throwing, so the checks after the try block
            // still run for this row.
            ADD_FAILURE() << "save succeeded";
        } catch (const FileError& error) {
            // The message names the keep file, not the config, and in its Windows spelling rather
            // than as a host path.
            EXPECT_EQ(
                std::string(error.what()),
                "Cannot create file C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.vor-kornblitz.cfg");
        }
        EXPECT_EQ(contentOf(target), "// the player's own\r\n");
        // Opening the dangling link for writing would have created its destination, so this file's
        // absence shows that the link was not followed.
        EXPECT_FALSE(QFileInfo::exists(outside.path() + QStringLiteral("/gone.cfg")));
    }
}

// Replacing a file by renaming needs rights on the folder, not on the file, so mode 0 alone would
// not protect the config. The save has to stop because the read fails.
TEST_F(SaveThroughLinksTest, AConfigThatCannotBeReadIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the in-memory test covers the rule";
    const QString target = host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"));
    putHostFile(target, "// the player's own\r\n");
    ::chmod(encoded(target).constData(), 0);
    try {
        save();
        ADD_FAILURE() << "save succeeded";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.cfg");
    }
    ::chmod(encoded(target).constData(), 0600);
    // The mode is back at 0600 by now; with mode 0 contentOf would return an empty array and the
    // comparison would fail.
    EXPECT_EQ(contentOf(target), "// the player's own\r\n");
}

// A copy is never readable or writable by anyone the source keeps out: the
// source's read and write bits, less the umask.
TEST(HostFiles, ACopyKeepsTheSourcesModeAndNeverWidensIt) {
    // The expected mode is source & 0666 & ~umask. For 0777 under 022, the first mask gives 0666
    // and the umask leaves 0644. For 02750 under 027, the set-id and execute bits go, which gives
    // 0640, and the umask takes nothing more.
    const struct {
        mode_t source;
        mode_t umask;
        mode_t copy;
    } cases[] = {
        {0600, 022, 0600},
        {0640, 022, 0640},
        {0644, 022, 0644},
        {0400, 022, 0400},
        {0440, 022, 0440},
        {0664, 002, 0664},
        {0666, 022, 0644},
        {0644, 077, 0600},
        // Odd bits: others without group, execute, set-id and sticky bits.
        {0604, 022, 0604},
        {0606, 022, 0604},
        {0460, 022, 0440},
        {0777, 022, 0644},
        {04755, 022, 0644},
        {02750, 027, 0640},
        {01666, 0, 0666},
        {0700, 022, 0600},
    };
    const mode_t previousMask = ::umask(022);
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString source = folder.path() + QStringLiteral("/omconfig.cfg");
        const QString copy = folder.path() + QStringLiteral("/omconfig.vor-kornblitz.cfg");
        putHostFile(source, "seta rconpassword \"geheim\"\n");
        // chmod is not subject to the umask, so the source gets exactly the mode of the row. The
        // row's umask is then in force for the copy alone.
        ASSERT_EQ(::chmod(encoded(source).constData(), c.source), 0);
        ::umask(c.umask);
        const CopyOutcome outcome = copyFileUnlessPresent(source, copy);
        ::umask(022);
        SCOPED_TRACE(QString::number(c.source, 8).toStdString() + " under umask " +
                     QString::number(c.umask, 8).toStdString());
        ASSERT_EQ(outcome, CopyOutcome::Copied);
        // The mask 07777 includes the set-id and sticky bits, so a copy that carried them over
        // would fail the comparison.
        const mode_t mode = linkStatus(copy).st_mode & 07777;
        EXPECT_EQ(mode, c.copy) << std::oct << mode;
        EXPECT_EQ(mode & ~c.source, 0u) << "wider than the source";
        EXPECT_EQ(contentOf(copy), "seta rconpassword \"geheim\"\n");
    }
    ::umask(previousMask);
}

// The player's config of mode 0600 is kept as a copy of mode 0600.
TEST_F(SaveThroughLinksTest, TheKeptCopyOfAPrivateConfigStaysPrivate) {
    const QString target = host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"));
    const QString kept = host(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.vor-kornblitz.cfg"));
    putHostFile(target, "seta rconpassword \"geheim\"\r\n");
    ASSERT_EQ(::chmod(encoded(target).constData(), 0600), 0);
    save();
    EXPECT_EQ(contentOf(kept), "seta rconpassword \"geheim\"\r\n");
    // Checks the mode rule through a full save. A copy made with default permissions would be 0644
    // under the fixture's umask, and other users could read the password in it.
    EXPECT_EQ(linkStatus(kept).st_mode & 07777, 0600u);
}

// Only what an interrupted write of the same file left goes: the program's
// own marker after the file's own name. Names of others that look alike stay,
// whatever their age.
TEST(HostFiles, LeftoversOfAnInterruptedSaveAreRemovedByTheNextWrite) {
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    // Here `old` says whether the file is back-dated, and `removed` whether the first write to
    // unnamedsoldierAA1.cfg must delete it.
    struct Entry {
        const char* name;
        bool old;
        bool removed;
    };
    // The endings that are removed have six characters mixing upper case, lower case and digits,
    // as in Ab3dE9. The six-character endings without such a mix stay: Backup has no digit, old001
    // no upper case letter.
    const Entry entries[] = {
        {"unnamedsoldierAA1.cfg.kornblitz-Ab3dE9", true, true},
        {"unnamedsoldierAA1.cfg.kornblitz-9zZ000", true, true},
        {"unnamedsoldierAA1.cfg.kornblitz-Yz4Qq1", false, false},  // younger than this program
        // Words and shapes the program never makes.
        {"unnamedsoldierAA1.cfg.kornblitz-backup", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-before", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-Backup", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-BACKUP", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-old001", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-zzzzzz", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-000000", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-Ab3", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-Ab3dE9x", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-Ab.dE9", true, false},
        {"unnamedsoldierAA1.cfg.Kornblitz-Ab3dE9", true, false},
        // Another name before the marker: not a leftover of this file.
        {"other.cfg.kornblitz-Ab3dE9", true, false},
        {"x.kornblitz-backup", true, false},
        {"omconfig.cfg.kornblitz-before", true, false},
        {"soldierAA1.cfg.kornblitz-Ab3dE9", true, false},
        {"xunnamedsoldierAA1.cfg.kornblitz-Ab3dE9", true, false},
        {"unnamedsoldierAA1.cfg.kornblitz-Ab3dE9.kornblitz-Cd4eF5", true, false},
        // The player's own files, whatever their age or shape.
        {"unnamedsoldierAA1.cfg.QwErTy", true, false},
        {"unnamedsoldierAA1.cfg.backup", true, false},
        {"unnamedsoldierAA1.cfg.old001", true, false},
        {"unnamedsoldierAA1.cfg.MyCopy", true, false},
        {"autoexec.cfg.backup", true, false},
        {"other.cfg.QwErTy", true, false},
    };
    for (const Entry& entry : entries) {
        putHostFile(dir + QLatin1String(entry.name), "left");
        if (entry.old)
            age(dir + QLatin1String(entry.name));
    }
    // A link under the pattern is never removed, nor what it points to.
    QFile::link(dir + QStringLiteral("autoexec.cfg.backup"),
                dir + QStringLiteral("unnamedsoldierAA1.cfg.kornblitz-Lk5mN6"));
    // Back-dated like the others, so that its age cannot be the reason why it stays.
    age(dir + QStringLiteral("unnamedsoldierAA1.cfg.kornblitz-Lk5mN6"));

    ASSERT_TRUE(writeFileAtomically(dir + QStringLiteral("unnamedsoldierAA1.cfg"), "new"));
    for (const Entry& entry : entries)
        EXPECT_EQ(QFileInfo::exists(dir + QLatin1String(entry.name)), !entry.removed) << entry.name;
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("unnamedsoldierAA1.cfg.kornblitz-Lk5mN6")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("autoexec.cfg.backup")));
    EXPECT_EQ(contentOf(dir + QStringLiteral("unnamedsoldierAA1.cfg")), "new");

    // The other file's leftover goes with that file's next write or copy.
    ASSERT_TRUE(writeFileAtomically(dir + QStringLiteral("other.cfg"), "new"));
    // This file was back-dated above and outlived the write to unnamedsoldierAA1.cfg, so a write
    // clears up after its own target only.
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("other.cfg.kornblitz-Ab3dE9")));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("other.cfg.QwErTy")));
    putHostFile(dir + QStringLiteral("kept.cfg"), "kept");
    putHostFile(dir + QStringLiteral("kept.cfg.kornblitz-Ab3dE9"), "left");
    age(dir + QStringLiteral("kept.cfg.kornblitz-Ab3dE9"));
    // The copy is refused because kept.cfg exists, yet the leftover beside it has to go all the
    // same: the clearing must not depend on the outcome.
    EXPECT_EQ(copyFileUnlessPresent(dir + QStringLiteral("other.cfg"), dir + QStringLiteral("kept.cfg")),
              CopyOutcome::TargetExisted);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("kept.cfg.kornblitz-Ab3dE9")));
}

// A program killed at random moments of its saves: every file is the old or
// the new one, never torn; a keep copy is missing or whole; the temporary
// files it leaves are gone after the next program's first write.
TEST(HostFiles, KillsDuringSavesTearNothing) {
    QTemporaryDir folder;
    const QString target = folder.path() + QStringLiteral("/unnamedsoldier.cfg");
    const QString source = folder.path() + QStringLiteral("/theirs.cfg");
    const QString kept = folder.path() + QStringLiteral("/unnamedsoldier.vor-kornblitz.cfg");
    // A mebibyte of one repeated letter makes a write long enough for a kill to land inside it,
    // and a short or mixed file differs from both full contents.
    const std::string first(1 << 20, 'a');
    const std::string second(1 << 20, 'b');
    ASSERT_TRUE(writeFileAtomically(target, first));
    ASSERT_TRUE(writeFileAtomically(source, std::string(1 << 20, 't')));
    // A private source: no half-made copy may be readable by others either.
    ASSERT_EQ(::chmod(encoded(source).constData(), 0600), 0);

    // The fixed seed repeats the step counts from run to run; where exactly a kill lands still
    // depends on scheduling.
    std::mt19937 random(22);
    constexpr int kRounds = 40;
    int torn = 0;
    int widened = 0;
    for (int round = 0; round < kRounds; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(progress[0]);
            // The saver loops until it is killed and must not return into the test. It leaves
            // through _exit on a failed write, because normal destruction would delete the
            // temporary folder that the parent still uses.
            for (int i = 0;; ++i) {
                const char step = 's';
                if (::write(progress[1], &step, 1) != 1)
                    _exit(1);
                // Even rounds write the b's and odd rounds the a's, so consecutive contents
                // differ. The keep copy is unlinked afterwards, or the next call would just find
                // it present and copy nothing.
                writeFileAtomically(target, i % 2 ? first : second);
                ::unlink(encoded(kept).constData());
                copyFileUnlessPresent(source, kept);
            }
        }
        ::close(progress[1]);
        // The kill lands wherever the saver is after a random number of steps.
        const int steps = std::uniform_int_distribution<int>(1, 6)(random);
        char step;
        // A byte is sent at the start of a round. After three bytes, two rounds are complete and
        // the third has begun. The parent has closed its own write end, so read returns 0 instead
        // of blocking if the saver ends early.
        for (int i = 0; i < steps && ::read(progress[0], &step, 1) == 1; ++i) {
        }
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        ::close(progress[0]);

        const QByteArray now = contentOf(target);
        if (now != QByteArray::fromStdString(first) && now != QByteArray::fromStdString(second))
            ++torn;
        // A missing keep copy is fine, since the kill may land between the unlink and the end of
        // the copy.
        if (QFileInfo::exists(kept) && contentOf(kept) != QByteArray(1 << 20, 't'))
            ++torn;
        if (QFileInfo::exists(kept) && (linkStatus(kept).st_mode & 077) != 0)
            ++widened;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(widened, 0);

    QStringList left = QDir(folder.path()).entryList({QStringLiteral("*.kornblitz-*")}, QDir::Files);
    for (const QString& name : left) {
        // Temporary files of the private copy must be private as well. Those of the target are
        // left out, as its mode is not restricted here.
        if (name.startsWith(QStringLiteral("unnamedsoldier.vor-kornblitz.cfg."))) {
            EXPECT_EQ(linkStatus(folder.path() + QLatin1Char('/') + name).st_mode & 077, 0u)
                << name.toStdString();
        }
    }
    // Without the back-dating these files would be younger than this test program, and the next
    // write would leave them alone.
    for (const QString& name : left)
        age(folder.path() + QLatin1Char('/') + name);  // as the next program sees them
    ASSERT_TRUE(writeFileAtomically(target, first));
    // Whether a keep copy exists depends on where the last kill landed, so the expected outcome is
    // taken from the disk.
    const bool keptBefore = QFileInfo::exists(kept);
    ASSERT_EQ(copyFileUnlessPresent(source, kept),
              keptBefore ? CopyOutcome::TargetExisted : CopyOutcome::Copied);
    // The write cleared the leftovers of the target and the copy those of the keep file, so both
    // calls are needed before the folder is free of them.
    const QStringList after = QDir(folder.path()).entryList({QStringLiteral("*.kornblitz-*")}, QDir::Files);
    EXPECT_TRUE(after.isEmpty()) << after.join(QLatin1Char(' ')).toStdString();
    std::cout << "kills: " << kRounds << ", torn files: " << torn << ", temporary files left: " << left.size()
              << ", after the next write: " << after.size() << '\n';
}

}  // namespace
}  // namespace kornblitz
