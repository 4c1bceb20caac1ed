// SPDX-License-Identifier: GPL-3.0-or-later
// Creates a demo Wine prefix: registry entries for Allied Assault, Spearhead
// and Breakthrough, a game folder, and the sound folder with generated cues and
// dummy packs. An existing prefix is left as it is.
#include "files/sound_directory.h"
#include "wave_writer.h"
#include "zip_writer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using namespace kornblitz;

namespace {

// Lays out a Wine prefix on disk and fills it with generated files. main checks its argument,
// creates the folders and the c: link, writes one tone per cue and one small zip per pack, then
// the two registry files. Every file goes through writeFile, whose exception ends the run with
// exit code 1. system.reg is both the last file written and the sign of an existing prefix, so its
// place in the order matters. Backslashes in registry strings reach the files doubled, as that
// format escapes them.
constexpr const char* kGameFolder = "C:\\\\Program Files (x86)\\\\EA GAMES\\\\MOHAA";

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    // A failed open leaves the stream in a failed state, so this check after the write catches it
    // too.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string registryHeader(const char* relativeTo) {
    return std::string("WINE REGISTRY Version 2\n;; All keys relative to ") + relativeTo +
           "\n\n#arch=win64\n";
}

// Nothing is escaped here, so key must arrive with its backslashes already doubled. The leading
// newline sets the section apart from the text before it.
std::string registryKey(const std::string& key, const std::string& valueName) {
    return "\n[" + key + "] 1797306315\n#time=1dd8c46b1fa5c68\n\"" + valueName + "\"=\"" + kGameFolder +
           "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage =
        "usage: kornblitz_demo_prefix PREFIX_DIR\n"
        "Makes a demo Wine prefix with the three editions in PREFIX_DIR.\n";
    // Stays empty unless there is exactly one argument, so argv[1] is never read when absent.
    const std::string argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // An option is never taken for a folder's name.
    if (argc != 2 || argument.empty() || argument[0] == '-') {
        std::cerr << kUsage;
        return 2;
    }
    const fs::path prefix = argument;
    // A run that stopped before system.reg was written passes this test and can be repeated on the
    // same folder.
    if (fs::exists(prefix / "system.reg")) {
        std::cout << "Demo prefix already there: " << prefix.string() << "\n";
        return 0;
    }
    try {
        const fs::path driveC = prefix / "drive_c";
        const fs::path game = driveC / "Program Files (x86)" / "EA GAMES" / "MOHAA";
        for (const char* mod : {"main", "mainta", "maintt"})
            fs::create_directories(game / mod / "configs");
        const fs::path sounds = driveC / "windows" / "Sounds";
        fs::create_directories(sounds);
        fs::create_directories(prefix / "dosdevices");
        // symlink_status looks at the link itself, so even a dangling c: counts as present;
        // creating it again would throw.
        if (!fs::exists(fs::symlink_status(prefix / "dosdevices" / "c:")))
            fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");

        double frequency = 330.0;
        // Each cue sounds 3 percent higher than the one before: 330 Hz, 339.9 Hz, then about 350.1
        // Hz.
        for (const std::string_view cue : kSoundCueFiles) {
            writeFile(sounds / fs::u8path(std::string(cue)), demo::ToneWave(frequency, 180));
            frequency *= 1.03;
        }
        for (const std::string_view pack : kSoundDirectoryPacks) {
            const std::string readme = "Demo pack " + std::string(pack) + " made by Kornblitz.\n";
            writeFile(sounds / fs::u8path(std::string(pack)), demo::StoredZip("readme.txt", readme));
        }

        const std::string ea = "Software\\\\EA GAMES\\\\Medal of Honor Allied Assault ";
        writeFile(prefix / "user.reg", registryHeader("REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000") +
                                           registryKey("Software\\\\2015\\\\MOHAA", "basepath") +
                                           registryKey(ea + "Breakthrough\\\\1.0", "basepath") +
                                           registryKey(ea + "Spearhead\\\\2.0", "basepath"));
        // 64-bit Windows keeps the machine-wide software keys of 32-bit programs under
        // Wow6432Node.
        const std::string wow = "Software\\\\Wow6432Node\\\\EA GAMES\\\\Medal of Honor Allied Assault ";
        writeFile(prefix / "system.reg", registryHeader("REGISTRY\\\\Machine") +
                                             registryKey(wow + "Breakthrough\\\\2.0", "Path") +
                                             registryKey(wow + "Spearhead\\\\2.0", "Path"));
    } catch (const std::exception& error) {
        std::cerr << "Demo prefix not created: " << error.what() << "\n";
        return 1;
    }
    std::cout << "Demo prefix created: " << prefix.string() << "\n";
    return 0;
}
