// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installation_wiring.h"

#include "host/blocking_wait.h"
#include "platform/files/host_names.h"
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/program/installation_lock.h"
#include "platform/program/installation_services.h"
#include "platform/program/running_program.h"
#include "platform/wine/prefix_search.h"

#include <QFileInfo>

#include <optional>

namespace kornblitz {

InstallationClaim claimInstallation(InstallationLock& lock, RaiseServer& raiseServer, const QString& folder) {
    switch (lock.tryLock(folder)) {
        case InstallationLock::Outcome::Taken:
            // Listens only once the lock is held, so a run that was refused never answers raises
            // for a folder it does not own.
            raiseServer.listen(folder);
            return InstallationClaim::Claimed;
        case InstallationLock::Outcome::HeldByAnother:
            return InstallationClaim::RunningElsewhere;
        // Leaves the switch for NoLock, which callers must keep apart from RunningElsewhere:
        // waiting does not help here.
        case InstallationLock::Outcome::Unavailable:
            break;
    }
    return InstallationClaim::NoLock;
}

InstallationClaim claimOnceEnded(InstallationLock& lock, RaiseServer& raiseServer, const QString& folder,
                                 BlockingWait& wait) {
    constexpr int kStep = 100;
    // Waits before each try, so the first comes after 100 ms and the 50th and last after 5000 ms.
    // Only the waits are counted, not the time the tries take.
    for (int waited = 0; waited < kEndingMilliseconds; waited += kStep) {
        wait.wait(kStep);
        const InstallationClaim claim = claimInstallation(lock, raiseServer, folder);
        // Claimed and NoLock both end the waiting at once. After Claimed the raise server is
        // already listening, as claimInstallation saw to it.
        if (claim != InstallationClaim::RunningElsewhere)
            return claim;
    }
    return InstallationClaim::RunningElsewhere;
}

InstallationGate::Hooks installationGateHooks(InstallationServices& services, InstallationLock& lock,
                                              RaiseServer& raiseServer, BlockingWait& wait) {
    // Folders travel as the file system's bytes, which need not be UTF-8.
    const auto host = [](const std::string& folder) { return hostPath(QByteArray::fromStdString(folder)); };
    // The hooks hold references to the services, lock, server and wait, which must therefore
    // outlive them; WindowedRun declares its gate after these, so it is destroyed first. The local
    // host is captured by value, since it ends with this function.
    InstallationGate::Hooks hooks;
    hooks.useInstallation = [&services, host](const FoundInstallation& installation) {
        services.useInstallation(host(installation.folder), installation.kind);
    };
    hooks.claim = [&lock, &raiseServer, host](const std::string& folder) {
        return claimInstallation(lock, raiseServer, host(folder));
    };
    hooks.raiseRunning = [&raiseServer, host](const std::string& folder) {
        return raiseRunningProgram(host(folder), raiseServer.folder());
    };
    hooks.claimOnceEnded = [&lock, &raiseServer, &wait, host](const std::string& folder) {
        return claimOnceEnded(lock, raiseServer, host(folder), wait);
    };
    // prepareForWriting takes no folder, so the installation has to be set first. Nothing is
    // claimed here: the claim must already be held.
    hooks.useChosen = [&services, host](const FoundInstallation& installation) {
        services.useInstallation(host(installation.folder), installation.kind);
        services.prepareForWriting();
    };
    // Named canonically, as the search names it (a home's backups are kept
    // under its name); an OpenMoHAA home first, for a folder that is both.
    hooks.installationAt = [](const QString& folder) -> std::optional<FoundInstallation> {
        // Resolves links and "..", so a link to /data/moh yields /data/moh. The result is empty
        // for a folder that does not exist, which then counts as no installation.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty())
            return std::nullopt;
        if (std::optional<FoundInstallation> home = openMohaaHomeAt(canonical))
            return home;
        return gamePrefixAt(canonical, QStringLiteral("Wine"));
    };
    return hooks;
}

}  // namespace kornblitz
