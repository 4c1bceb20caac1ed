// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kornblitz {

class CuePlayer;
class EditionPlaces;
class FileSystem;
struct InstallationLayout;

// The installation in use, handed around whole: its files, its cues, where
// it keeps what and where it keeps each edition. Every call answers for the
// installation in use at that moment, so that none of its parts can be
// paired with another installation's.
class Installation {
public:
    virtual ~Installation() = default;

    virtual FileSystem& files() = 0;
    virtual CuePlayer& cues() = 0;
    virtual EditionPlaces& editions() = 0;
    virtual const InstallationLayout& layout() const = 0;
};

}  // namespace kornblitz
