// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/addon_pack.h"

#include "host/file_system.h"

namespace kornblitz {

const AddonPack* FindAddonPack(std::string_view key) {
    for (const AddonPack& pack : kAddonPacks) {
        if (key == pack.key)
            return &pack;
    }
    return nullptr;
}

std::string AddonSourcePath(const AddonPack& pack) { return std::string(kAddonSourceFolder) + pack.fileName; }

std::vector<std::string> AddonTargets(const AddonPack& pack, const std::string& gameRoot,
                                      const EditionFlags& available) {
    std::vector<std::string> targets;
    for (GameEdition edition : kAllEditions) {
        const auto at = static_cast<std::size_t>(edition);
        if (pack.served[at] && available[at])
            targets.push_back(gameRoot + Edition(edition).modDir + "\\" + pack.fileName);
    }
    return targets;
}

void InstallAddon(FileSystem& files, const AddonPack& pack, const std::string& gameRoot,
                  const EditionFlags& available) {
    const std::string source = AddonSourcePath(pack);
    for (const std::string& target : AddonTargets(pack, gameRoot, available))
        files.copyFileNoOverwrite(source, target);
}

void UninstallAddon(FileSystem& files, const AddonPack& pack, const std::string& gameRoot,
                    const EditionFlags& available) {
    for (const std::string& target : AddonTargets(pack, gameRoot, available))
        files.deleteFile(target);
}

}  // namespace kornblitz
