// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/start/installation_gate.h"

#include <QString>

namespace kornblitz {

class BlockingWait;
class InstallationLock;
class InstallationServices;
class RaiseServer;

// Takes the lock of the installation at `folder` and, holding it, listens
// for second starts on it.
InstallationClaim claimInstallation(InstallationLock& lock, RaiseServer& raiseServer, const QString& folder);

// For an installation held by a program that answers no raise: claims it
// as soon as that program has ended, asking every 100 ms for at most
// kEndingMilliseconds (a program in its closing sequence ends within
// seconds); RunningElsewhere when it is still held then.
inline constexpr int kEndingMilliseconds = 5000;
InstallationClaim claimOnceEnded(InstallationLock& lock, RaiseServer& raiseServer, const QString& folder,
                                 BlockingWait& wait);

// The installation gate's hooks on the real services: while the search
// offers installations they are only read; the one chosen and claimed gets
// the folders the program writes into.
InstallationGate::Hooks installationGateHooks(InstallationServices& services, InstallationLock& lock,
                                              RaiseServer& raiseServer, BlockingWait& wait);

}  // namespace kornblitz
