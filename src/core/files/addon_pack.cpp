// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/addon_pack.h"

#include "host/file_system.h"

namespace kornblitz {

// Looks up add-on packs by key and copies their files into the game's mod folders or deletes them
// there. Installing and uninstalling both take their paths from addonTargets, so a removal reaches
// the places a copy went to as long as the same game root and edition flags are passed. Nothing is
// remembered between calls.
const AddonPack* findAddonPack(std::string_view key) {
    for (const AddonPack& pack : kAddonPacks) {
        if (key == pack.key)
            return &pack;
    }
    return nullptr;
}

// Joined without a separator, so the layout's folder has to end in one.
std::string addonSourcePath(const AddonPack& pack, const InstallationLayout& layout) {
    return layout.addonSourceFolder + pack.fileName;
}

std::vector<std::string> addonTargets(const AddonPack& pack, const std::string& gameRoot,
                                      const EditionFlags& available, const InstallationLayout& layout) {
    std::vector<std::string> targets;
    for (GameEdition edition : kAllEditions) {
        // The edition's number indexes both flag arrays, so they must keep the GameEdition order.
        // A pack serving {false, true, true} with {true, true, false} available gets one target,
        // in the second edition.
        const auto at = static_cast<std::size_t>(edition);
        if (pack.served[at] && available[at])
            targets.push_back(layout.modFolder(gameRoot, edition) + layout.separator + pack.fileName);
    }
    return targets;
}

std::string missingAddonSourceText(const AddonPack& pack, const std::string& sourcePath) {
    return fillIn(kMissingAddonSourceText, {sourcePath, pack.caption});
}

AddonInstallResult installAddon(Installation& installation, const AddonPack& pack,
                                const std::string& gameRoot, const EditionFlags& available) {
    FileSystem& files = installation.files();
    const InstallationLayout& layout = installation.layout();
    const std::string source = addonSourcePath(pack, layout);
    // Without the source every copy fails silently, which would pass for success.
    if (!files.canRead(source))
        return {source};
    // A file already at a target stays as it is, so installing twice changes nothing there.
    for (const std::string& target : addonTargets(pack, gameRoot, available, layout))
        files.copyFileNoOverwrite(source, target);
    return {};
}

void uninstallAddon(Installation& installation, const AddonPack& pack, const std::string& gameRoot,
                    const EditionFlags& available) {
    for (const std::string& target : addonTargets(pack, gameRoot, available, installation.layout()))
        installation.files().deleteFile(target);
}

}  // namespace kornblitz
