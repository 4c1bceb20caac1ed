// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openmohaa/proc_running_games.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kornblitz {

namespace {

// The names the engine's build gives its client and the client's launchers
// (openmoh/openmohaa: cmake/identity.cmake CLIENT_NAME, cmake/launcher.cmake).
// The dedicated server ("omohaaded", SERVER_NAME) reads and writes a config
// of its own, omconfig_server.cfg (code/qcommon/qcommon.h:739), so it never
// overwrites a save.
constexpr std::array<std::string_view, 4> kEnginePrograms = {
    "openmohaa", "launch_openmohaa_base", "launch_openmohaa_spearhead", "launch_openmohaa_breakthrough"};

// What the builds put behind a program's name, each optional, in this
// order: the architecture (from commit 764b95f6 until da9979f8; the names of
// TargetArch.cmake and q_platform.h's ARCH_STRING, and ".aarch64" as
// packagers name it), the debug builds' "-dbg"
// (CMAKE_DEBUG_POSTFIX) and, for the Windows build under Wine, ".exe".
constexpr std::array<std::string_view, 24> kArchitectures = {
    ".x86",   ".x86_64",  ".i386", ".arm64", ".aarch64", ".armhf",   ".armel",  ".ppc",
    ".ppc64", ".ppc64el", ".s390", ".s390x", ".ia64",    ".e2k",     ".alpha",  ".sparc",
    ".cris",  ".hppa",    ".mips", ".sh",    ".riscv",   ".riscv64", ".wasm32", ".bytecode"};
constexpr std::string_view kDebugEnding = "-dbg";
constexpr std::string_view kWindowsEnding = ".exe";

// The longest name the kernel keeps as a process's comm.
constexpr std::size_t kCommLength = 15;

// Takes `piece` off the front of `name`. A name the kernel cut may end
// inside the piece, which then uses it up.
bool takePiece(std::string_view& name, std::string_view piece, bool cut) {
    if (name.substr(0, piece.size()) == piece) {
        name.remove_prefix(piece.size());
        return true;
    }
    if (cut && !name.empty() && piece.substr(0, name.size()) == name) {
        name = {};
        return true;
    }
    return false;
}

// Whether `rest`, what follows a program's name, is the endings above and
// nothing else. ".x86" begins ".x86_64", so every architecture is tried.
bool isProgramEnding(std::string_view rest, bool cut) {
    for (std::size_t architecture = 0; architecture <= kArchitectures.size(); ++architecture) {
        std::string_view left = rest;
        if (architecture < kArchitectures.size() && !takePiece(left, kArchitectures[architecture], cut))
            continue;
        if (left.empty())
            return true;
        for (const bool debug : {false, true}) {
            std::string_view last = left;
            if (debug && !takePiece(last, kDebugEnding, cut))
                continue;
            if (last.empty() || (takePiece(last, kWindowsEnding, cut) && last.empty()))
                return true;
        }
    }
    return false;
}

std::string_view withoutEnding(std::string_view name, std::string_view ending) {
    if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending)
        name.remove_suffix(ending.size());
    return name;
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool allDigits(const char* text) {
    if (!*text)
        return false;
    for (; *text; ++text)
        if (!std::isdigit(static_cast<unsigned char>(*text)))
            return false;
    return true;
}

// The real user id of /proc/<pid>/status's "Uid:" line.
std::optional<uid_t> realUser(const std::string& processFolder) {
    std::ifstream status(processFolder + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) != 0)
            continue;
        std::size_t at = 4;
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        std::size_t end = at;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
            ++end;
        if (end == at)
            return std::nullopt;
        return static_cast<uid_t>(std::stoul(line.substr(at, end - at)));
    }
    return std::nullopt;
}

// The path /proc/<pid>/exe leads to.
std::optional<std::string> programFile(const std::string& processFolder) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink((processFolder + "/exe").c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    // A program replaced on disk while it runs.
    return std::string(withoutEnding(target, " (deleted)"));
}

// The dynamic loader run as a program ("ld.so openmohaa"): its file is
// ld-linux-x86-64.so.2 and the like, the program it runs is an argument.
bool isDynamicLoader(std::string_view file) {
    return file.rfind("ld-linux", 0) == 0 || file == "ld.so" || file.rfind("ld.so.", 0) == 0 ||
           file.rfind("ld64.so.", 0) == 0;
}

// The program the loader was asked to run: its first argument that is none
// of the loader's own options (ld.so(8)).
std::optional<std::string> programOfLoader(const std::string& processFolder) {
    std::ifstream file(processFolder + "/cmdline", std::ios::binary);
    std::string line(16 * 1024, '\0');
    file.read(line.data(), static_cast<std::streamsize>(line.size()));
    line.resize(static_cast<std::size_t>(file.gcount()));
    std::vector<std::string_view> arguments;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find('\0', at), line.size());
        arguments.push_back(std::string_view(line).substr(at, end - at));
        at = end + 1;
    }
    static constexpr std::array<std::string_view, 7> kOptionsWithValue = {
        "--library-path",         "--inhibit-rpath",    "--audit", "--preload", "--argv0",
        "--glibc-hwcaps-prepend", "--glibc-hwcaps-mask"};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].rfind("--", 0) != 0)
            return std::string(arguments[i]);
        if (std::find(kOptionsWithValue.begin(), kOptionsWithValue.end(), arguments[i]) !=
            kOptionsWithValue.end())
            ++i;
    }
    return std::nullopt;
}

std::optional<std::string> commandName(const std::string& processFolder) {
    std::ifstream comm(processFolder + "/comm");
    std::string name;
    if (!std::getline(comm, name))
        return std::nullopt;
    return name;
}

}  // namespace

bool isOpenMohaaProgramName(std::string_view name, bool mayBeCut) {
    const bool cut = mayBeCut && name.size() == kCommLength;
    for (const std::string_view program : kEnginePrograms) {
        std::string_view rest = name;
        if (takePiece(rest, program, cut) && (rest.empty() || isProgramEnding(rest, cut)))
            return true;
    }
    return false;
}

ProcRunningGames::ProcRunningGames(std::string procRoot)
    : ProcRunningGames(std::move(procRoot), ::getuid()) {}

ProcRunningGames::ProcRunningGames(std::string procRoot, uid_t user)
    : m_procRoot(std::move(procRoot)), m_user(user) {}

bool ProcRunningGames::openMohaaRunning() {
    DIR* folder = ::opendir(m_procRoot.c_str());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder)) {
        if (!allDigits(entry->d_name))
            continue;
        const std::string process = m_procRoot + "/" + entry->d_name;
        // Gone meanwhile, or another user's.
        if (realUser(process) != m_user)
            continue;
        // The comm too: where the link cannot be read, and for a build of the
        // engine for Windows, whose program file is Wine's.
        std::optional<std::string> file = programFile(process);
        if (file && isDynamicLoader(fileNameOf(*file)))
            file = programOfLoader(process);
        const std::optional<std::string> comm = commandName(process);
        found = (file && isOpenMohaaProgramName(fileNameOf(*file))) ||
                (comm && isOpenMohaaProgramName(*comm, true));
        if (found)
            break;
    }
    ::closedir(folder);
    return found;
}

}  // namespace kornblitz
