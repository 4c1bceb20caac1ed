#pragma once

#include "host/cue_player.h"
#include "platform/wine_paths.h"

#include <QThread>

#include <functional>

namespace kornblitz {

class CueWorker;

// One sound effect on a thread of its own, so that a cue goes on playing
// while the user-interface thread sits in one of the program's fixed waits.
class QtCuePlayer final : public CuePlayer {
public:
    // `alert` sounds the system's alert; it is called on the caller's thread
    // for a missing file and queued to it for a file that cannot be played.
    QtCuePlayer(const WinePathMapper& paths, std::function<void()> alert);
    ~QtCuePlayer() override;

    void PlayCue(const std::string& windowsPath) override;

private:
    const WinePathMapper& m_paths;
    std::function<void()> m_alert;
    QThread m_thread;
    CueWorker* m_worker = nullptr;
};

}  // namespace kornblitz
