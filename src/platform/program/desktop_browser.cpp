// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace kornblitz {

// Strict parsing leaves a malformed address invalid instead of mending it; the result is Qt's
// answer.
bool DesktopBrowser::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace kornblitz
