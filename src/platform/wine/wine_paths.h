// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/path_mapper.h"

#include <QString>

#include <optional>
#include <string>

namespace kornblitz {

// Maps Windows paths onto the files of a Wine prefix the way programs inside
// the prefix see them: drive letters through dosdevices, names matched
// without regard to case, ".." never climbing above the drive's root.
class WinePathMapper final : public PathMapper {
public:
    explicit WinePathMapper(QString prefixDir);

    // $WINEPREFIX (a trailing "/" ignored), else ~/.wine (the home as
    // userFolders() names it); empty for a user without a home.
    static QString prefixFromEnvironment();

    const QString& prefixDir() const { return m_prefix; }

    // Windows' own limit for a path, in UTF-16 code units.
    static constexpr qsizetype kLongestWindowsPath = 32767;

    // No value for a path without a drive letter, on a drive the prefix does
    // not have, longer than kLongestWindowsPath or holding a NUL. Time is
    // linear in the path's length.
    std::optional<QString> toHostPath(const std::string& windowsPath) const override;

private:
    QString m_prefix;
};

}  // namespace kornblitz
