#include "platform/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace kornblitz {

// Opens an address through Qt, parsed strictly so that malformed ones are not repaired.
void DesktopBrowser::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace kornblitz
