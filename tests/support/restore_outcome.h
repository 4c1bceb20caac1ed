// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"
#include "files/backup_restore.h"
#include "files/file_error.h"
#include "host/file_system.h"

#include <string>

namespace kornblitz::testing {

// Runs a restore and gives the error it raised, or "" when it went through.
inline std::string restoreOutcome(FileSystem& files, CfgDocument& document, int itemIndex) {
    try {
        testing::InstallationOf restoreFrom{files, InstallationLayout::winePrefix()};
        restoreBackup(restoreFrom, document, itemIndex);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

}  // namespace kornblitz::testing
