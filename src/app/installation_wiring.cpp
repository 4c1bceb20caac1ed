// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installation_wiring.h"

#include "host/blocking_wait.h"
#include "platform/host_names.h"
#include "platform/prefix_lock.h"
#include "platform/prefix_services.h"
#include "platform/running_program.h"

namespace kornblitz {

PrefixClaim claimInstallation(PrefixLock& lock, RaiseServer& raiseServer, const QString& folder) {
    switch (lock.tryLock(folder)) {
        case PrefixLock::Outcome::Taken:
            raiseServer.listen(folder);
            return PrefixClaim::Claimed;
        case PrefixLock::Outcome::HeldByAnother:
            return PrefixClaim::RunningElsewhere;
        case PrefixLock::Outcome::Unavailable:
            break;
    }
    return PrefixClaim::NoLock;
}

PrefixClaim claimOnceEnded(PrefixLock& lock, RaiseServer& raiseServer, const QString& folder,
                           BlockingWait& wait) {
    constexpr int kStep = 100;
    for (int waited = 0; waited < kEndingMilliseconds; waited += kStep) {
        wait.wait(kStep);
        const PrefixClaim claim = claimInstallation(lock, raiseServer, folder);
        if (claim != PrefixClaim::RunningElsewhere)
            return claim;
    }
    return PrefixClaim::RunningElsewhere;
}

InstallationGate::Hooks installationGateHooks(PrefixServices& services, PrefixLock& lock,
                                              RaiseServer& raiseServer, BlockingWait& wait) {
    // Folders travel as the file system's bytes, which need not be UTF-8.
    const auto host = [](const std::string& folder) { return hostPath(QByteArray::fromStdString(folder)); };
    InstallationGate::Hooks hooks;
    hooks.usePrefix = [&services, host](const std::string& folder, InstallationKind kind) {
        services.useInstallation(host(folder), kind);
    };
    hooks.claimPrefix = [&lock, &raiseServer, host](const std::string& folder) {
        return claimInstallation(lock, raiseServer, host(folder));
    };
    hooks.raiseRunning = [&raiseServer, host](const std::string& folder) {
        return raiseRunningProgram(host(folder), raiseServer.folder());
    };
    hooks.claimOnceEnded = [&lock, &raiseServer, &wait, host](const std::string& folder) {
        return claimOnceEnded(lock, raiseServer, host(folder), wait);
    };
    hooks.useChosen = [&services, host](const std::string& folder, InstallationKind kind) {
        services.useInstallation(host(folder), kind);
        services.prepareForWriting();
    };
    return hooks;
}

}  // namespace kornblitz
