// SPDX-License-Identifier: GPL-3.0-or-later
// Saves onto a full disk: a real small tmpfs where this process may mount
// one, and always a disk that this executable fills itself. Its `write` and
// `fsync` stand in front of the C library's (the program's code calls them
// by name), so no privilege is needed and the test runs everywhere.
#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "platform/files/mapped_file_system.h"
#include "support/fake_host.h"
#include "support/temp_prefix.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// The disk as this executable makes it: writes into files whose name starts
// with `g_fullFile` find `g_room` bytes left, or their fsync fails.
enum class Fault { None, NoRoom, FsyncFails };
std::atomic<Fault> g_fault{Fault::None};
std::atomic<long> g_room{0};
char g_fullFile[PATH_MAX];

bool hitsFullFile(int fd) {
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    if (size <= 0)
        return false;
    target[size] = '\0';
    return std::strncmp(target, g_fullFile, std::strlen(g_fullFile)) == 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (g_fault == Fault::NoRoom && hitsFullFile(fd)) {
        const long room = g_room;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        size = std::min<size_t>(size, static_cast<size_t>(room));
        g_room -= static_cast<long>(size);
    }
    return ::syscall(SYS_write, fd, data, size);
}

extern "C" int fsync(int fd) {
    if (g_fault == Fault::FsyncFails && hitsFullFile(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace kornblitz {
namespace {

struct SavedFile {
    const char* windowsPath;
    const char* hostPath;  // below drive C
};

const SavedFile kSavedFiles[] = {
    {"C:\\Windows\\unnamedsoldierAA1.cfg", "windows/unnamedsoldierAA1.cfg"},
    {"C:\\Windows\\unnamedsoldierAA2.cfg", "windows/unnamedsoldierAA2.cfg"},
    {"C:\\Windows\\unnamedsoldierAA3.cfg", "windows/unnamedsoldierAA3.cfg"},
    {"C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.cfg", "Spiele/MOHAA/main/configs/unnamedsoldier.cfg"},
};

// The player's earlier files, each 713 bytes, as this program wrote them.
QByteArray earlier(const SavedFile& file) {
    QByteArray bytes = "// Mohaa cfg by Quarzfeder\r\n// ";
    bytes += file.hostPath;
    bytes.append(713 - bytes.size(), 'x');
    return bytes;
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.initialiseDocument();
        prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs"));
        for (const SavedFile& file : kSavedFiles) {
            QFile::setPermissions(prefix.driveC() + QLatin1Char('/') + QLatin1String(file.hostPath),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            prefix.putFile(QString::fromLatin1(file.hostPath), earlier(file));
        }
    }
    void TearDown() override { g_fault = Fault::None; }

    // Saves; the text of the error box, or "" when the save succeeded.
    std::string save() {
        try {
            writer.saveEditionCfg(GameEdition::AlliedAssault, document, "C:\\Spiele\\MOHAA");
        } catch (const FileError& error) {
            return error.what();
        }
        return {};
    }

    // The files before the full one hold the new text, the full one and those
    // after it their earlier bytes; no temporary file is left.
    void expectStoppedAt(std::size_t full) {
        for (std::size_t i = 0; i < std::size(kSavedFiles); ++i) {
            const QByteArray now = prefix.fileContent(QString::fromLatin1(kSavedFiles[i].hostPath));
            if (i < full)
                EXPECT_NE(now, earlier(kSavedFiles[i])) << kSavedFiles[i].hostPath;
            else
                EXPECT_EQ(now, earlier(kSavedFiles[i])) << kSavedFiles[i].hostPath;
        }
        for (const char* folder : {"windows", "Spiele/MOHAA/main/configs"}) {
            const QStringList left = QDir(prefix.driveC() + QLatin1Char('/') + QLatin1String(folder))
                                         .entryList({QStringLiteral("*.kornblitz-*")}, QDir::Files);
            EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
        }
    }

    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path()};
    MappedFileSystem files{mapper};
    CfgDocument document;
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter writer{installation, pump};
};

TEST_F(FullDiskTest, AFullDiskLeavesTheOldFileAndSaysSo) {
    const struct {
        const char* what;
        Fault fault;
        long room;
    } faults[] = {
        {"no byte left", Fault::NoRoom, 0},
        {"room for the first byte only", Fault::NoRoom, 1},
        {"fsync finds the disk full", Fault::FsyncFails, 0},
    };
    for (const auto& fault : faults) {
        for (std::size_t full = 0; full < std::size(kSavedFiles); ++full) {
            SCOPED_TRACE(std::string(fault.what) + ", " + kSavedFiles[full].hostPath);
            SetUp();
            const QByteArray host = QFile::encodeName(prefix.driveC() + QLatin1Char('/') +
                                                      QLatin1String(kSavedFiles[full].hostPath));
            std::snprintf(g_fullFile, sizeof g_fullFile, "%s", host.constData());
            g_room = fault.room;
            g_fault = fault.fault;
            EXPECT_EQ(save(), std::string("Cannot create file ") + kSavedFiles[full].windowsPath);
            g_fault = Fault::None;
            expectStoppedAt(full);
        }
    }
}

// A real file system that is full: a 64 KiB tmpfs over the configs folder.
// Mounting needs a privilege that a build machine may not grant; the
// fault-injected disk above covers every file either way.
TEST_F(FullDiskTest, ARealFullTmpfsLeavesTheOldConfig) {
    const QByteArray configs =
        QFile::encodeName(prefix.driveC() + QStringLiteral("/Spiele/MOHAA/main/configs"));
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("kornblitz-test", configs.constData(), "tmpfs", 0, "size=64k") != 0) {
        std::cout << "no tmpfs could be mounted (" << std::strerror(errno)
                  << "); the fault-injected disk covers the case\n";
        GTEST_SKIP() << "mounting is not allowed here";
    }
    const SavedFile& target = kSavedFiles[3];
    prefix.putFile(QString::fromLatin1(target.hostPath), earlier(target));
    // The rest of the 64 KiB filled.
    QFile filler(QString::fromLocal8Bit(configs) + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // A text far larger than the room that is left.
    for (int slot = 3; slot <= 44; ++slot)
        document.setSlot(CfgSection::CvarSection, slot,
                         "seta kornblitz_fill \"" + std::string(3000, 'z') + "\"");

    EXPECT_EQ(save(), std::string("Cannot create file ") + target.windowsPath);
    EXPECT_EQ(prefix.fileContent(QString::fromLatin1(target.hostPath)), earlier(target));
    EXPECT_TRUE(QDir(QString::fromLocal8Bit(configs))
                    .entryList({QStringLiteral("*.kornblitz-*")}, QDir::Files)
                    .isEmpty());
    std::cout << "tmpfs of 64 KiB: old config " << earlier(target).size() << " bytes, after the failed save "
              << prefix.fileContent(QString::fromLatin1(target.hostPath)).size() << " bytes\n";
    ::umount2(configs.constData(), MNT_DETACH);
}

}  // namespace
}  // namespace kornblitz
