#include "shell/error_box.h"

#include "shell/dialogs.h"

#include <exception>

namespace kornblitz {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.showError(parent, errorBoxText(QString::fromUtf8(error.what())));
    } catch (...) {
        dialogs.showError(parent, QString());
    }
}

}  // namespace kornblitz
