#pragma once

#include "host/browser.h"

namespace kornblitz {

// The desktop's standard opener (xdg-open and friends), never a shell command line.
class DesktopBrowser final : public Browser {
public:
    void OpenUrl(const std::string& url) override;
};

}  // namespace kornblitz
