#pragma once

#include <string>

namespace kornblitz {

// Opens a web address in the user's default browser; the result is not looked at.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace kornblitz
