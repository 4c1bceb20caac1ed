// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kornblitz {

// Opens a web address in the user's default browser.
class Browser {
public:
    virtual ~Browser() = default;
    // False when the desktop has nothing to open it with (no browser set up);
    // the browser's own later troubles are not seen here.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace kornblitz
