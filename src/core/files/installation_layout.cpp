// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_layout.h"

#include "binds/key_name_table.h"
#include "text/translatable.h"

#include <cstdint>
#include <cstdio>

namespace kornblitz {

namespace {

// "\main" -> "main"
std::string_view modName(GameEdition edition) {
    // Every modDir starts with a backslash; it is cut off so that modFolder can put the layout's
    // own separator there.
    return std::string_view(editionInfo(edition).modDir).substr(1);
}

// The part of a path behind its last backslash.
std::string_view fileNameOf(std::string_view windowsPath) {
    const std::size_t slash = windowsPath.rfind('\\');
    return slash == std::string_view::npos ? windowsPath : windowsPath.substr(slash + 1);
}

std::string withoutTrailingSlashes(std::string path) {
    // The size test keeps "/" itself from becoming empty; "/srv/game//" becomes "/srv/game".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte fixes the length of the sequence. 0 marks bytes that can't start one:
        // continuation bytes, 0xC0 and 0xC1, which would only begin overlong forms, and everything
        // from 0xF5 on, which lies past U+10FFFF.
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // Checked before the loop below, which would otherwise read past the end of a cut-off
        // sequence.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        // A one-byte character at the very end has no successor and stands in for it; the tests
        // below look only at leads whose length guarantees a second byte.
        const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
        // The second byte decides the borderline leads: 0xE0 and 0xF0 must not encode a value that
        // fits a shorter form, 0xED must stay below the surrogates at U+D800, 0xF4 must not pass
        // U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

// A pair matches only if `original` equals the finder's status text byte for byte, so a text
// changed there must be changed here too.
struct Rewording {
    std::string_view original;
    std::string_view openMohaa;
};

// The finder's steps read the Wine registry for the original game; for a
// home they read its mod folders. The windows translate either wording.
constexpr Rewording kOpenMohaaWords[] = {
    {"Öffnen der Registry", KORNBLITZ_TRANSLATE_NOOP("Files", "Öffnen des OpenMoHAA-Ordners")},
    {"Einlesen der Registry", KORNBLITZ_TRANSLATE_NOOP("Files", "Einlesen des OpenMoHAA-Ordners")},
    {"Registryschlüssel werden gelesen", KORNBLITZ_TRANSLATE_NOOP("Files", "Spielordner werden gelesen")},
    {"Medal of Honor Pfad wird geschrieben",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Medal of Honor Ordner wird übernommen")},
    {"Registry wird geschlossen", KORNBLITZ_TRANSLATE_NOOP("Files", "OpenMoHAA-Ordner wird geschlossen")},
};

}  // namespace

std::string_view InstallationLayout::says(std::string_view originalText) const {
    if (kind == InstallationKind::OpenMoHAA) {
        for (const Rewording& row : kOpenMohaaWords)
            if (row.original == originalText)
                return row.openMohaa;
    }
    // The view handed back here is the caller's own, so it lives only as long as the text passed
    // in.
    return originalText;
}

const InstallationLayout& InstallationLayout::winePrefix() {
    static const InstallationLayout layout = [] {
        InstallationLayout wine;
        wine.kind = InstallationKind::WinePrefix;
        wine.separator = '\\';
        wine.soundFolder = "C:\\Windows\\SOUNDS\\";
        wine.addonSourceFolder = "C:\\Windows\\Sounds\\";
        wine.backupPrefix = "C:\\Windows\\unnamedsoldier";
        wine.configName = "unnamedsoldier.cfg";
        wine.keptConfigName = "unnamedsoldier.vor-kornblitz.cfg";
        wine.readOnlyConfig = true;
        wine.keyNames = nullptr;
        wine.mergeIntoEngineConfig = false;
        wine.bindKeys = &kOriginalBindKeys;
        wine.engineSettings = false;
        return wine;
    }();
    return layout;
}

InstallationLayout InstallationLayout::openMoHAA(const std::string& home, const std::string& programData) {
    const std::string data = withoutTrailingSlashes(programData);
    InstallationLayout layout;
    layout.kind = InstallationKind::OpenMoHAA;
    layout.separator = '/';
    layout.soundFolder = data + "/Sounds/";
    layout.addonSourceFolder = layout.soundFolder;
    // The home loses its trailing slashes first, because the checksum covers each byte: with and
    // without them it must lead to the same backups.
    layout.backupPrefix = data + "/" + openMohaaHomeId(withoutTrailingSlashes(home)) + "/unnamedsoldier";
    // The engine's own config (code/qcommon/qcommon.h, CONFIG_PREFIX ".cfg"), which it
    // reads at every start and rewrites whenever the player changes a setting.
    layout.configName = "omconfig.cfg";
    layout.keptConfigName = "omconfig.vor-kornblitz.cfg";
    // The engine must go on writing it.
    layout.readOnlyConfig = false;
    layout.keyNames = &kOpenMohaaKeyNames;
    layout.mergeIntoEngineConfig = true;
    layout.formerExecLine = "exec configs/kornblitz.cfg";
    layout.formerConfigName = "kornblitz.cfg";
    layout.bindKeys = &kOpenMohaaBindKeys;
    layout.engineSettings = true;
    return layout;
}

std::string InstallationLayout::modFolder(const std::string& root, GameEdition edition) const {
    // The separator is added unconditionally, so a root comes without a trailing one: "/srv/game"
    // and Spearhead give "/srv/game/mainta".
    std::string folder = root;
    folder += separator;
    folder += modName(edition);
    return folder;
}

std::string InstallationLayout::configPath(const std::string& root, GameEdition edition) const {
    return modFolder(root, edition) + separator + "configs" + separator + configName;
}

std::string InstallationLayout::autoexecPath(const std::string& root, GameEdition edition) const {
    return modFolder(root, edition) + separator + "autoexec.cfg";
}

std::string InstallationLayout::formerConfigPath(const std::string& root, GameEdition edition) const {
    // Where formerConfigName is empty, as in a Wine prefix, the result is just the configs folder
    // with a separator behind it, so the name has to be tested first.
    return modFolder(root, edition) + separator + "configs" + separator + formerConfigName;
}

std::string InstallationLayout::backupPath(GameEdition edition, int number) const {
    return backupPrefix + editionInfo(edition).editionCode + std::to_string(number) + ".cfg";
}

std::string InstallationLayout::soundCuePath(std::string_view fileName) const {
    std::string path = soundFolder;
    path.append(fileName);
    return path;
}

std::string InstallationLayout::packSource(GameEdition edition) const {
    // Only the file name of the table's Windows path is used; the folder comes from the layout.
    // Breakthrough's empty entry must stay empty, or the sound folder itself would be named as the
    // pack.
    const std::string_view source = editionInfo(edition).packSource;
    return source.empty() ? std::string() : soundCuePath(fileNameOf(source));
}

std::string InstallationLayout::packTarget(const std::string& root, GameEdition edition) const {
    const std::string_view target = editionInfo(edition).packTarget;
    if (target.empty())
        return {};
    // The table's "\main" part is dropped and supplied again by modFolder, in the layout's
    // spelling.
    return modFolder(root, edition) + separator + std::string(fileNameOf(target));
}

std::string openMohaaHomeId(std::string_view home) {
    std::string_view name = home.substr(home.rfind('/') == std::string_view::npos ? 0 : home.rfind('/') + 1);
    while (!name.empty() && name.front() == '.')
        name.remove_prefix(1);
    // FNV-1a, 64 bits: stable across runs and builds.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : home) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits where
        // char is signed; the multiplication wraps modulo 2^64, as the algorithm needs.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // The name goes into a folder name of our own, which must be UTF-8.
    return std::string(name.empty() || !isUtf8(name) ? "home" : name) + "-" + hex;
}

}  // namespace kornblitz
