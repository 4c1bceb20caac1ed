// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/file_system.h"
#include "platform/wine/wine_paths.h"

namespace kornblitz {

// The files of an installation: a Wine prefix's through WinePathMapper, an
// OpenMoHAA home's through HostPathMapper, each through the host operations of
// host_files.h once a path is mapped. Read-only is the absence of write bits.
class MappedFileSystem final : public FileSystem {
public:
    explicit MappedFileSystem(const PathMapper& paths);

    bool writeWholeFile(const std::string& path, std::string_view bytes) override;
    std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) override;
    bool isPlainFile(const std::string& path) override;
    void setReadOnly(const std::string& path, bool readOnly) override;
    void copyFileNoOverwrite(const std::string& from, const std::string& to) override;
    CopyOutcome copyFileUnlessPresent(const std::string& from, const std::string& to) override;
    void deleteFile(const std::string& path) override;
    bool entryExists(const std::string& path) override;
    FileProblem lastProblem(const std::string& path) override;

private:
    // Keeps errno of a call that failed, for lastProblem.
    void noteFailure(int errorNumber) { m_lastError = errorNumber; }

    const PathMapper& m_paths;
    int m_lastError = 0;
};

}  // namespace kornblitz
