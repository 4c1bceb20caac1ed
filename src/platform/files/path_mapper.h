// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace kornblitz {

// Turns the paths the core speaks into files of the host: Windows paths into
// a Wine prefix, or host paths checked against the folders an installation
// may touch.
class PathMapper {
public:
    virtual ~PathMapper() = default;

    // No value for a path the installation does not have.
    virtual std::optional<QString> toHostPath(const std::string& path) const = 0;
};

}  // namespace kornblitz
