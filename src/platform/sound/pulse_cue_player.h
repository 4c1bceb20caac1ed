// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/cue_player.h"
#include "platform/wine/wine_paths.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kornblitz {

// Where the cue player sends its sound: 16-bit samples, channels interleaved.
class CueOutput {
public:
    virtual ~CueOutput() = default;
    // Whether a sound device may be there, asked before a file is read; false
    // (with the reason in `why`) when it plainly is not.
    virtual bool available(std::string& why) = 0;
    // Readies a stream of `rate` frames a second of `channels` samples each
    // (an open stream of the same kind is kept). False when there is no sound
    // device, with the reason in `why`.
    virtual bool open(int rate, int channels, std::string& why) = 0;
    // Queues samples; blocks while the device's buffer is full, which paces
    // the player. False when the device is gone.
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    // Drops what is queued and not yet heard.
    virtual void cut() = 0;
    // Lets what is queued play out and releases the stream.
    virtual void close() = 0;
};

// The sound server through PulseAudio's simple API (PipeWire serves it too).
// Its library is loaded when the first cue finds a server, off the start-up
// path; where no server can be reached, it is not loaded at all.
std::unique_ptr<CueOutput> makePulseCueOutput();

// PulseAudio's error code in German words: its own texts are English.
std::string soundServerErrorText(int paError);

// Plays cues on a thread of its own, so that a cue goes on playing while the
// user-interface thread sits in one of the program's fixed waits. Files are
// read with libsndfile, loaded at the first cue that has a sound device.
class PulseCuePlayer final : public CuePlayer {
public:
    // `alert` sounds the system's alert; it is called on the caller's thread
    // for a missing file and queued to it for a file that cannot be played
    // or when there is no sound device. The first time there is no sound
    // device, one line on standard error says so.
    PulseCuePlayer(const PathMapper& paths, std::function<void()> alert,
                   std::unique_ptr<CueOutput> output = makePulseCueOutput());
    ~PulseCuePlayer() override;

    PulseCuePlayer(const PulseCuePlayer&) = delete;
    PulseCuePlayer& operator=(const PulseCuePlayer&) = delete;

    void playCue(const std::string& path) override;

private:
    void run();
    // Plays one file; returns whether the output's stream is open afterwards.
    bool play(const std::string& hostPath, bool streamOpen);
    bool interrupted() const { return m_interrupt.load(); }
    void alertLater();
    void reportNoSound(const std::string& why);

    const PathMapper& m_paths;
    std::function<void()> m_alert;
    std::unique_ptr<CueOutput> m_output;
    bool m_noSoundReported = false;  // player thread only

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::string> m_next;  // the host path of the cue to play next
    bool m_stopping = false;
    std::atomic<bool> m_interrupt{false};  // a newer cue or the end is waiting
    std::thread m_thread;
};

}  // namespace kornblitz
