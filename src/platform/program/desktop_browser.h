// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/browser.h"

namespace kornblitz {

// The desktop's standard opener (xdg-open and friends), never a shell command line.
class DesktopBrowser final : public Browser {
public:
    bool openUrl(const std::string& url) override;
};

}  // namespace kornblitz
