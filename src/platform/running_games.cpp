// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/running_games.h"

#include <dirent.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace kornblitz {

namespace {

// The names the engine's build gives its programs (openmoh/openmohaa:
// cmake/identity.cmake CLIENT_NAME and SERVER_NAME, cmake/launcher.cmake).
constexpr std::array<std::string_view, 5> kEnginePrograms = {
    "openmohaa", "omohaaded", "launch_openmohaa_base", "launch_openmohaa_spearhead",
    "launch_openmohaa_breakthrough"};

// The longest name the kernel keeps as a process's comm.
constexpr std::size_t kCommLength = 15;

// Gives back a view into the same characters, so the caller's string must outlive it. A name that
// equals the ending becomes empty.
std::string_view withoutEnding(std::string_view name, std::string_view ending) {
    if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending)
        name.remove_suffix(ending.size());
    return name;
}

// Picks the process folders out of the proc root: "4711" passes, "self" and "4711a" do not, nor
// does an empty name.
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
    // For a process that has ended the file does not open, the loop reads nothing and the result
    // is nullopt.
    std::ifstream status(processFolder + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) != 0)
            continue;
        // Starts behind the four characters of "Uid:". For "Uid:\t1000\t1001" the blanks end at 5
        // and the digits at 9, which gives 1000; the ids further right are ignored.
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

std::optional<std::string> programFile(const std::string& processFolder) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink((processFolder + "/exe").c_str(), target.data(), target.size());
    // readlink() adds no terminator and cuts silently, so a target that fills the whole buffer
    // counts as unreadable.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    // A program replaced on disk while it runs.
    target = std::string(withoutEnding(target, " (deleted)"));
    // "/usr/bin/openmohaa" has its last slash at 8 and yields "openmohaa"; a target without a
    // slash is taken whole.
    return target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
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
    // Measured before any ending is removed, since only a name of the full 15 characters can have
    // been cut by the kernel.
    const bool cut = mayBeCut && name.size() == kCommLength;
    name = withoutEnding(name, "-dbg");
    // Drops everything from the first dot, so "openmohaa.x86_64" is compared as "openmohaa".
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    for (const std::string_view program : kEnginePrograms) {
        // A cut name need only begin a program's name: "launch_openmoha" has 15 characters and
        // matches "launch_openmohaa_base". An empty name, left over when the dot came first, would
        // begin every one of them and is shut out.
        if (name == program || (cut && !name.empty() && program.substr(0, name.size()) == name))
            return true;
    }
    return false;
}

ProcRunningGames::ProcRunningGames(std::string procRoot)
    : ProcRunningGames(std::move(procRoot), ::getuid()) {}

ProcRunningGames::ProcRunningGames(std::string procRoot, uid_t user)
    : m_procRoot(std::move(procRoot)), m_user(user) {}

// Walks the process folders until one of the user's processes matches by program file or by comm.
// A proc root that cannot be opened counts as nothing running.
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
        const std::optional<std::string> file = programFile(process);
        const std::optional<std::string> comm = commandName(process);
        // Only the comm may be a cut name; the link's file name has to match in full.
        found = (file && isOpenMohaaProgramName(*file)) || (comm && isOpenMohaaProgramName(*comm, true));
        if (found)
            break;
    }
    ::closedir(folder);
    return found;
}

}  // namespace kornblitz
