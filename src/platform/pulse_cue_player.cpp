/*
 * Plays sound files one at a time on a worker thread, decoding with libsndfile and writing samples
 * to a PulseAudio stream. A request resolves its path on the caller's thread, leaves it in a
 * one-place slot under the mutex and wakes the worker, which takes it and feeds the output chunk
 * by chunk until the file ends or another request interrupts. The stream stays open between cues
 * and is closed after an idle spell. Both sound libraries are looked up at run time, so their
 * presence must be tested before their functions are called.
 */
#include "platform/pulse_cue_player.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace kornblitz {

namespace {

// A stream keeps about this much sound queued; a new cue cuts in at most
// one chunk (a fiftieth of a second) later.
constexpr int kBufferMilliseconds = 100;
constexpr int kChunksPerSecond = 50;
// An idle stream is released after this long, so that the sound server can
// suspend the device between cues.
constexpr auto kIdleRelease = std::chrono::seconds(2);
constexpr int kMaxChannels = 32;      // the sound server's limit
constexpr int kMaxRate = 384000;      // the sound server's limit

// The sound libraries, loaded once when the first cue plays: linked in, they
// and their two dozen dependencies would be loaded before the splash. A
// member stays null when its library is missing.
struct SoundLibraries {
    decltype(&sf_open) sfOpen = nullptr;
    decltype(&sf_readf_short) sfReadShort = nullptr;
    decltype(&sf_close) sfClose = nullptr;
    decltype(&pa_simple_new) paNew = nullptr;
    decltype(&pa_simple_write) paWrite = nullptr;
    decltype(&pa_simple_flush) paFlush = nullptr;
    decltype(&pa_simple_drain) paDrain = nullptr;
    decltype(&pa_simple_free) paFree = nullptr;
    decltype(&pa_strerror) paError = nullptr;

    // A library counts as present only when each function used from it was found, so callers need
    // one test instead of one per pointer.
    bool hasSndfile() const { return sfOpen && sfReadShort && sfClose; }
    bool hasPulse() const { return paNew && paWrite && paFlush && paDrain && paFree && paError; }
};

// The pointer type is deduced from the member passed in, so the cast follows the signature in the
// library's header.
template <class Function>
void resolve(void* library, const char* name, Function& function) {
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

const SoundLibraries& soundLibraries() {
    // Initialised on the first call, even if threads race for it. The handles are not closed, so
    // the pointers stay valid until the program ends.
    static const SoundLibraries libraries = [] {
        SoundLibraries loaded;
        void* sndfile = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        resolve(sndfile, "sf_open", loaded.sfOpen);
        resolve(sndfile, "sf_readf_short", loaded.sfReadShort);
        resolve(sndfile, "sf_close", loaded.sfClose);
        void* pulse = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        resolve(pulse, "pa_simple_new", loaded.paNew);
        resolve(pulse, "pa_simple_write", loaded.paWrite);
        resolve(pulse, "pa_simple_flush", loaded.paFlush);
        resolve(pulse, "pa_simple_drain", loaded.paDrain);
        resolve(pulse, "pa_simple_free", loaded.paFree);
        resolve(pulse, "pa_strerror", loaded.paError);  // found in its dependency libpulse
        return loaded;
    }();
    return libraries;
}

class PulseCueOutput final : public CueOutput {
public:
    ~PulseCueOutput() override { release(); }

    bool open(int rate, int channels, std::string& why) override {
        // A stream of the same format is reused; for another format close() first lets the queued
        // sound finish.
        if (m_stream && rate == m_rate && channels == m_channels)
            return true;
        close();
        const SoundLibraries& libraries = soundLibraries();
        if (!libraries.hasPulse()) {
            why = "libpulse-simple.so.0 nicht gefunden";
            return false;
        }
        // Signed 16-bit samples in native byte order, matching what sf_readf_short delivers.
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate),
                                  static_cast<std::uint8_t>(channels)};
        const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
        pa_buffer_attr buffer{};
        // The value -1 leaves a field to the server's default; only the target length is set here.
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        // In bytes: at 44100 Hz stereo, 44100 * 100 / 1000 = 4410 frames of 4 bytes give 17640.
        buffer.tlength = static_cast<std::uint32_t>(rate) * kBufferMilliseconds / 1000 * frameBytes;
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        m_stream = libraries.paNew(nullptr, "Kornblitz", PA_STREAM_PLAYBACK, nullptr, "Hinweiston", &spec,
                                   nullptr, &buffer, &error);
        if (!m_stream) {
            why = libraries.paError(error);
            return false;
        }
        m_rate = rate;
        m_channels = channels;
        return true;
    }

    // `count` is in samples over all channels, not frames. The call blocks while the buffer is
    // full, which paces the worker to the speed of playback.
    bool write(const std::int16_t* samples, std::size_t count) override {
        int error = 0;
        if (m_stream && soundLibraries().paWrite(m_stream, samples, count * sizeof(std::int16_t), &error) == 0)
            return true;
        // A failed stream is given up, so that the next open() connects anew instead of reusing
        // it.
        release();
        return false;
    }

    void cut() override {
        int error = 0;
        if (m_stream)
            soundLibraries().paFlush(m_stream, &error);
    }

    // Draining blocks until the queued sound has been heard; freeing the stream alone would lose
    // its end.
    void close() override {
        int error = 0;
        if (m_stream)
            soundLibraries().paDrain(m_stream, &error);
        release();
    }

private:
    void release() {
        if (m_stream)
            soundLibraries().paFree(m_stream);
        m_stream = nullptr;
    }

    pa_simple* m_stream = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};

// One wave (or other sound) file, open for reading.
class CueFile {
public:
    // Needs hasSndfile() to be true. A file that fails to open or lies outside the limits leaves
    // the channel count at 0, which playable() reports.
    explicit CueFile(const std::string& path) {
        SF_INFO info{};
        m_file = soundLibraries().sfOpen(path.c_str(), SFM_READ, &info);
        if (m_file && info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate >= 1 &&
            info.samplerate <= kMaxRate) {
            m_rate = info.samplerate;
            m_channels = info.channels;
        }
    }
    ~CueFile() {
        if (m_file)
            soundLibraries().sfClose(m_file);
    }
    CueFile(const CueFile&) = delete;
    CueFile& operator=(const CueFile&) = delete;

    bool playable() const { return m_channels > 0; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Reads up to `frames` frames; returns how many were read.
    std::size_t read(std::vector<std::int16_t>& samples, std::size_t frames) {
        // Sized for a full chunk, so after a short read the tail holds no new sound: callers go by
        // the returned count, not the vector's size.
        samples.resize(frames * static_cast<std::size_t>(m_channels));
        const sf_count_t read = soundLibraries().sfReadShort(m_file, samples.data(), static_cast<sf_count_t>(frames));
        return read > 0 ? static_cast<std::size_t>(read) : 0;
    }

private:
    SNDFILE* m_file = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};

}  // namespace

std::unique_ptr<CueOutput> makePulseCueOutput() { return std::make_unique<PulseCueOutput>(); }

PulseCuePlayer::PulseCuePlayer(const WinePathMapper& paths, std::function<void()> alert,
                               std::unique_ptr<CueOutput> output)
    : m_paths(paths), m_alert(std::move(alert)), m_output(std::move(output)) {
    m_thread = std::thread([this] { run(); });
}

PulseCuePlayer::~PulseCuePlayer() {
    {
        // Set under the mutex, so the worker cannot miss the wake-up between testing its condition
        // and falling asleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_interrupt = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

// The path is checked on the caller's thread, and a missing file alerts at once without disturbing
// the cue playing.
void PulseCuePlayer::PlayCue(const std::string& windowsPath) {
    const std::optional<QString> host = m_paths.toHostPath(windowsPath);
    if (!host || !QFileInfo(*host).isFile()) {
        m_alert();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // A cue not yet begun is simply replaced: the newest one wins.
        m_next = host->toStdString();
        m_interrupt = true;
    }
    m_wake.notify_one();
}

void PulseCuePlayer::run() {
    bool streamOpen = false;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto due = [this] { return m_stopping || m_next.has_value(); };
        if (!streamOpen) {
            m_wake.wait(lock, due);
        } else if (!m_wake.wait_for(lock, kIdleRelease, due)) {
            // Closing waits for queued sound, so the mutex is released to keep callers from
            // blocking. A cue that arrives meanwhile is found when the loop tests its condition
            // again.
            lock.unlock();
            m_output->close();
            streamOpen = false;
            lock.lock();
            continue;
        }
        // Tested before the slot is read: on stopping it may be empty, and a cue still waiting is
        // dropped.
        if (m_stopping)
            break;
        const std::string path = std::move(*m_next);
        m_next.reset();
        // Cleared before unlocking; done later, it could wipe out the interrupt of a newer cue.
        m_interrupt = false;
        lock.unlock();
        streamOpen = play(path, streamOpen);
        lock.lock();
    }
    lock.unlock();
    if (streamOpen) {
        // Discards the queued sound first, so that the drain in close() has nothing to wait for.
        m_output->cut();
        m_output->close();
    }
}

// Returns whether a stream is still open for run() to keep or release. Failures before open()
// leave that state as it was.
bool PulseCuePlayer::play(const std::string& hostPath, bool streamOpen) {
    // A new cue, even one that cannot be played, cuts the one playing.
    if (streamOpen)
        m_output->cut();
    if (!soundLibraries().hasSndfile()) {
        reportNoSound("libsndfile.so.1 nicht gefunden");
        alertLater();
        return streamOpen;
    }
    CueFile file(hostPath);
    if (!file.playable()) {
        alertLater();
        return streamOpen;
    }
    std::string why;
    if (!m_output->open(file.rate(), file.channels(), why)) {
        reportNoSound(why);
        alertLater();
        return false;
    }
    // 44100 / 50 gives 882 frames. Rates below 50 would give 0, and an empty read would look like
    // the end of the file.
    const std::size_t chunk = static_cast<std::size_t>(std::max(1, file.rate() / kChunksPerSecond));
    std::vector<std::int16_t> samples;
    while (!interrupted()) {
        const std::size_t frames = file.read(samples, chunk);
        // At the end of the file the last sound is still queued and plays on while run() waits for
        // the next cue.
        if (frames == 0)
            break;
        if (!m_output->write(samples.data(), frames * static_cast<std::size_t>(file.channels())))
            return false;
    }
    return true;
}

void PulseCuePlayer::alertLater() {
    // Queued to the application's thread, because play() runs on the worker; without an
    // application object there is no alert.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, m_alert, Qt::QueuedConnection);
}

// Without a sound device every cue would fail the same way; one line says so.
void PulseCuePlayer::reportNoSound(const std::string& why) {
    if (m_noSoundReported)
        return;
    m_noSoundReported = true;
    std::fprintf(stderr, "Kornblitz: kein Tonausgabegerät erreichbar (%s), Klänge werden nicht gespielt.\n",
                 why.c_str());
    std::fflush(stderr);
}

}  // namespace kornblitz
