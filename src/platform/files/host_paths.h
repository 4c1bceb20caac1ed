// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/path_mapper.h"

#include <QStringList>

namespace kornblitz {

// The paths of an installation that lives on the host itself (an OpenMoHAA
// home): absolute host paths, taken only inside the folders it was given,
// after "." and ".." are resolved in the text.
class HostPathMapper final : public PathMapper {
public:
    explicit HostPathMapper(const QStringList& roots);

    std::optional<QString> toHostPath(const std::string& path) const override;

    // The first folder given: the home.
    QString home() const { return m_roots.value(0); }

private:
    QStringList m_roots;
};

}  // namespace kornblitz
