// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/pulse_cue_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sound/sound_library_abi.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace kornblitz {

namespace {

// A stream keeps about this much sound queued; a new cue cuts in at most
// one chunk (a fiftieth of a second) later.
constexpr int kBufferMilliseconds = 100;
// The length of a chunk follows from the file's rate: 44100 / 50 makes 882 frames.
constexpr int kChunksPerSecond = 50;
// An idle stream is released after this long, so that the sound server can
// suspend the device between cues.
constexpr auto kIdleRelease = std::chrono::seconds(2);
constexpr int kMaxChannels = 32;  // the sound server's limit
constexpr int kMaxRate = 384000;  // the sound server's limit

// The sound libraries are loaded when first needed: linked in, they and their
// two dozen dependencies would be loaded before the splash. A member stays
// null when its library is missing.
template <class Function>
void resolve(void* library, const char* name, Function& function) {
    // Function has to be the exact pointer type of the symbol, because the cast checks nothing. A
    // missing symbol gives null just as a missing library does.
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

struct SndfileLibrary {
    sound_abi::SfOpen open = nullptr;
    sound_abi::SfReadfShort readShort = nullptr;
    sound_abi::SfClose close = nullptr;

    // One missing function makes the whole library unusable; callers test this before they call
    // through any pointer.
    bool loaded() const { return open && readShort && close; }
};

// Loads on the first call and keeps the outcome, so a library that was missing then is not looked
// for again. The handle is never closed, which keeps the pointers valid until the program ends.
const SndfileLibrary& sndfileLibrary() {
    static const SndfileLibrary library = [] {
        SndfileLibrary loaded;
        void* handle = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        resolve(handle, "sf_open", loaded.open);
        resolve(handle, "sf_readf_short", loaded.readShort);
        resolve(handle, "sf_close", loaded.close);
        return loaded;
    }();
    return library;
}

struct PulseLibrary {
    sound_abi::PaSimpleNew create = nullptr;
    sound_abi::PaSimpleWrite write = nullptr;
    sound_abi::PaSimpleFlush flush = nullptr;
    sound_abi::PaSimpleDrain drain = nullptr;
    sound_abi::PaSimpleFree free = nullptr;
    sound_abi::PaStrerror error = nullptr;

    // Includes `error`, so a library set without pa_strerror counts as not loaded.
    bool loaded() const { return create && write && flush && drain && free && error; }
};

// Works like sndfileLibrary(): one attempt, kept for good. Call it only after
// soundServerMayBeReachable() has agreed, or the memory is spent for nothing.
const PulseLibrary& pulseLibrary() {
    static const PulseLibrary library = [] {
        PulseLibrary loaded;
        void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        resolve(handle, "pa_simple_new", loaded.create);
        resolve(handle, "pa_simple_write", loaded.write);
        resolve(handle, "pa_simple_flush", loaded.flush);
        resolve(handle, "pa_simple_drain", loaded.drain);
        resolve(handle, "pa_simple_free", loaded.free);
        resolve(handle, "pa_strerror", loaded.error);  // found in its dependency libpulse
        return loaded;
    }();
    return library;
}

// Looks only for the presence of the setting, not at its value. A file that cannot be read counts
// as one without it.
bool hasDefaultServerLine(const QString& clientConf) {
    QFile file(clientConf);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // "default-server" has 14 characters, so mid(14) is what follows the name. "default-server
        // = x" leaves "= x" and matches; "default-server-x = y" leaves "-x = y" and does not. A
        // line that begins with a comment sign fails at startsWith().
        if (line.startsWith("default-server") && line.mid(14).trimmed().startsWith('='))
            return true;
    }
    return false;
}

// The client library and its two dozen dependencies take some 2 MB that
// cannot be given back (it is never unloaded). Where no sound server can be
// reached they are not loaded at all. Looks where the client library would:
// PULSE_SERVER, a "default-server" in a client.conf, the native sockets of a
// user or system server, or a pulseaudio it could start itself.
bool soundServerMayBeReachable() {
    // The checks run from cheap to costly, and the first hit ends them: variables and file names
    // come before the configuration files, which have to be read.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QStringList sockets = {QStringLiteral("/run/pulse/native"), QStringLiteral("/var/run/pulse/native")};
    if (!qEnvironmentVariableIsEmpty("PULSE_RUNTIME_PATH"))
        sockets << qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/native");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        sockets << qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
    // Only the existence of the path is tested, with no connection made, so a yes here can still
    // end in a failed open().
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket))
            return true;
    if (QFileInfo::exists(QStringLiteral("/usr/bin/pulseaudio")))
        return true;
    QStringList configs = {QStringLiteral("/etc/pulse/client.conf")};
    // Matched by hand: a name filter would bring in the regular expression engine.
    for (const QString& name : QDir(QStringLiteral("/etc/pulse/client.conf.d")).entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".conf")))
            configs << QStringLiteral("/etc/pulse/client.conf.d/") + name;
    if (!qEnvironmentVariableIsEmpty("PULSE_CLIENTCONFIG"))
        configs << qEnvironmentVariable("PULSE_CLIENTCONFIG");
    const QString userConfig = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                                   ? QDir::homePath() + QStringLiteral("/.config")
                                   : qEnvironmentVariable("XDG_CONFIG_HOME");
    configs << userConfig + QStringLiteral("/pulse/client.conf");
    for (const QString& config : configs)
        if (hasDefaultServerLine(config))
            return true;
    return false;
}

}  // namespace

namespace {

// Looks the text up in the "Sound" context. Callers wrap the literal in QT_TRANSLATE_NOOP, because
// the translation tools cannot collect it from a variable.
std::string said(const char* text) { return QCoreApplication::translate("Sound", text).toStdString(); }

}  // namespace

// Turns the error code of a failed connection into words for the one line that reportNoSound()
// prints. Codes without a text of their own appear as a number.
std::string soundServerErrorText(int paError) {
    // The codes of pa_error_code_t that a connecting client meets.
    switch (paError) {
        case 1:
            return said(QT_TRANSLATE_NOOP("Sound", "Zugriff verweigert"));
        case 5:
            return said(QT_TRANSLATE_NOOP("Sound", "kein solches Gerät"));
        case 6:
            return said(QT_TRANSLATE_NOOP("Sound", "Verbindung abgelehnt"));
        case 8:
            return said(QT_TRANSLATE_NOOP("Sound", "Zeitüberschreitung"));
        case 9:
            return said(QT_TRANSLATE_NOOP("Sound", "Anmeldeschlüssel fehlt oder passt nicht"));
        case 11:
            return said(QT_TRANSLATE_NOOP("Sound", "Verbindung abgebrochen"));
        case 13:
            return said(QT_TRANSLATE_NOOP("Sound", "ungültiger Server"));
        case 17:
            return said(QT_TRANSLATE_NOOP("Sound", "unpassende Protokollversion"));
        default:
            return QCoreApplication::translate("Sound", "PulseAudio-Fehler %1").arg(paError).toStdString();
    }
}

namespace {

// Holds at most one playback stream and keeps it between cues of the same format, so that a new
// cue need not connect again. It has no lock of its own; PulseCuePlayer uses it from its worker
// thread.
class PulseCueOutput final : public CueOutput {
public:
    // Frees without draining, so sound still queued is not waited for. Call close() first where it
    // should be heard to its end.
    ~PulseCueOutput() override { release(); }

    bool available(std::string& why) override {
        // An open stream already shows that a server was reached, which spares the search through
        // the files.
        if (m_stream || soundServerMayBeReachable())
            return true;
        why = said(QT_TRANSLATE_NOOP("Sound", "kein PulseAudio- oder PipeWire-Server"));
        return false;
    }

    bool open(int rate, int channels, std::string& why) override {
        // The stream's format is fixed when it is made. A cue with another rate or channel count
        // therefore needs a new stream.
        if (m_stream && rate == m_rate && channels == m_channels)
            return true;
        // Drains the old stream before the new one is made. play() has cut it beforehand, so there
        // is little left to wait for.
        close();
        if (!available(why))
            return false;
        const PulseLibrary& libraries = pulseLibrary();
        if (!libraries.loaded()) {
            why = QCoreApplication::translate("Sound", "libpulse-simple.so.0 nicht gefunden").toStdString();
            return false;
        }
        // The narrowing casts rely on the limits CueFile sets: at most 32 channels and a rate of
        // at most 384000. This method does not check them itself.
        const sound_abi::PaSampleSpec format{sound_abi::kPaSampleS16NE, static_cast<std::uint32_t>(rate),
                                             static_cast<std::uint8_t>(channels)};
        // A frame is one 16-bit sample for each channel, so stereo takes 4 bytes.
        const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
        sound_abi::PaBufferAttr buffer{};
        // The value -1, all bits set, leaves a field to the server's default; only tlength is
        // chosen here.
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        // For 44100 Hz stereo: 44100 * 100 / 1000 = 4410 frames, times 4 makes 17640 bytes. The
        // division comes before the multiplication by the frame size, so the result stays a whole
        // number of frames. The highest rate gives 38400000 in between, which fits 32 bits.
        buffer.tlength = static_cast<std::uint32_t>(rate) * kBufferMilliseconds / 1000 * frameBytes;
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        // The null arguments choose the default server, the default device and the default channel
        // map.
        m_stream = libraries.create(nullptr, "Kornblitz", sound_abi::kPaStreamPlayback, nullptr, "Hinweiston",
                                    &format, nullptr, &buffer, &error);
        if (!m_stream) {
            why = soundServerErrorText(error);
            return false;
        }
        // Stored only after success, so that the test for reuse compares with the stream that
        // really exists.
        m_rate = rate;
        m_channels = channels;
        return true;
    }

    // `count` is in single samples over all channels, not in frames. On failure the stream is
    // freed, so the next open() makes a new one instead of reusing a broken connection.
    bool write(const std::int16_t* samples, std::size_t count) override {
        int error = 0;
        if (m_stream && pulseLibrary().write(m_stream, samples, count * sizeof(std::int16_t), &error) == 0)
            return true;
        release();
        return false;
    }

    // Throws away what is queued but keeps the stream open, ready for the next cue.
    void cut() override {
        int error = 0;
        if (m_stream)
            pulseLibrary().flush(m_stream, &error);
    }

    // Blocks until the queued sound has been played. An error from the drain is ignored, since the
    // stream is freed in either case.
    void close() override {
        int error = 0;
        if (m_stream)
            pulseLibrary().drain(m_stream, &error);
        release();
    }

private:
    // May be called repeatedly, as the pointer is cleared. The old rate and channel count stay
    // behind, but open() looks at m_stream before it compares them.
    void release() {
        if (m_stream)
            pulseLibrary().free(m_stream);
        m_stream = nullptr;
    }

    sound_abi::PaSimple* m_stream = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};

// One wave (or other sound) file, open for reading.
class CueFile {
public:
    // Calls straight through the library's pointer, so sndfileLibrary().loaded() must have been
    // checked before; play() does that.
    explicit CueFile(const std::string& path) {
        // Zeroed because libsndfile expects an empty format field when it opens a file for
        // reading.
        sound_abi::SfInfo info{};
        m_file = sndfileLibrary().open(path.c_str(), sound_abi::kSfmRead, &info);
        // A file outside the limits keeps m_channels at 0 and so is not playable. Its handle stays
        // set and is closed by the destructor.
        if (m_file && info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate >= 1 &&
            info.samplerate <= kMaxRate) {
            m_rate = info.samplerate;
            m_channels = info.channels;
        }
    }
    ~CueFile() {
        if (m_file)
            sndfileLibrary().close(m_file);
    }
    // A copy would close the same handle a second time.
    CueFile(const CueFile&) = delete;
    CueFile& operator=(const CueFile&) = delete;

    bool playable() const { return m_channels > 0; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Reads up to `frames` frames; returns how many were read.
    std::size_t read(std::vector<std::int16_t>& samples, std::size_t frames) {
        // The buffer is counted in samples, the library call in frames: 882 stereo frames need
        // 1764 samples. After a short read the rest of the buffer holds no sound of this chunk, so
        // callers must go by the returned count.
        samples.resize(frames * static_cast<std::size_t>(m_channels));
        const sound_abi::SfCount read =
            sndfileLibrary().readShort(m_file, samples.data(), static_cast<sound_abi::SfCount>(frames));
        // An error and the end of the file both come back as 0, and playing ends there.
        return read > 0 ? static_cast<std::size_t>(read) : 0;
    }

private:
    sound_abi::SndFile* m_file = nullptr;
    int m_rate = 0;
    int m_channels = 0;
};

}  // namespace

std::unique_ptr<CueOutput> makePulseCueOutput() { return std::make_unique<PulseCueOutput>(); }

PulseCuePlayer::PulseCuePlayer(const PathMapper& paths, std::function<void()> alert,
                               std::unique_ptr<CueOutput> output)
    : m_paths(paths), m_alert(std::move(alert)), m_output(std::move(output)) {
    // Started in the body, when the paths, the alert and the output that run() works with are
    // already in place.
    m_thread = std::thread([this] { run(); });
}

// Sets both flags under the mutex: m_stopping ends the loop in run(), m_interrupt is there to end
// a cue that is playing. The join comes before the members go away, because the worker uses them
// to the last.
PulseCuePlayer::~PulseCuePlayer() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_interrupt = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

// Returns without waiting for the sound. The path is checked on the caller's thread, where the
// alert for a missing file also sounds; the rest is left to run().
void PulseCuePlayer::playCue(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    if (!host || !QFileInfo(*host).isFile()) {
        m_alert();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // A cue not yet begun is simply replaced: the newest one wins.
        m_next = host->toStdString();
        // Set together with m_next under one lock, so that the worker cannot see one without the
        // other.
        m_interrupt = true;
    }
    m_wake.notify_one();
}

// The worker's loop. It holds the mutex while it looks at the shared fields and gives it up for
// everything slow, so that playCue() is not held up by the sound server. `streamOpen` tells it
// whether there is a stream to release after the idle time.
void PulseCuePlayer::run() {
    bool streamOpen = false;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Tested again after every wake-up, so a spurious one starts nothing, and a cue set before
        // the wait began is not missed.
        const auto due = [this] { return m_stopping || m_next.has_value(); };
        if (!streamOpen) {
            m_wake.wait(lock, due);
        } else if (!m_wake.wait_for(lock, kIdleRelease, due)) {
            // close() drains and may block, so the mutex is given up meanwhile. A cue that arrives
            // in that time is found by the predicate on the next round.
            lock.unlock();
            m_output->close();
            streamOpen = false;
            lock.lock();
            continue;
        }
        // Checked before the cue is taken: one still waiting when the player is destroyed is not
        // played.
        if (m_stopping)
            break;
        // Taking the path, emptying m_next and clearing the interrupt happen under one lock. A
        // playCue() that comes later sets the flag anew, and that request cannot be wiped out
        // here.
        const std::string path = std::move(*m_next);
        m_next.reset();
        m_interrupt = false;
        lock.unlock();
        streamOpen = play(path, streamOpen);
        lock.lock();
    }
    lock.unlock();
    if (streamOpen) {
        // Cutting first leaves close() next to nothing to drain, so the destructor does not wait
        // for the rest of a cue.
        m_output->cut();
        m_output->close();
    }
}

// Plays one file on the worker thread and returns whether a stream is open afterwards, which run()
// hands back in with the next cue. Each failure before the first chunk raises the alert; those
// that concern the sound system also go to reportNoSound().
bool PulseCuePlayer::play(const std::string& hostPath, bool streamOpen) {
    // A new cue, even one that cannot be played, cuts the one playing.
    if (streamOpen)
        m_output->cut();
    std::string why;
    if (!m_output->available(why)) {
        reportNoSound(why);
        alertLater();
        // Nothing has been opened or closed up to here, so the caller's state still holds.
        return streamOpen;
    }
    if (!sndfileLibrary().loaded()) {
        reportNoSound(QCoreApplication::translate("Sound", "libsndfile.so.1 nicht gefunden").toStdString());
        alertLater();
        return streamOpen;
    }
    // Read piece by piece in the loop below, not loaded whole; the handle closes on every way out.
    CueFile file(hostPath);
    if (!file.playable()) {
        alertLater();
        return streamOpen;
    }
    if (!m_output->open(file.rate(), file.channels(), why)) {
        reportNoSound(why);
        alertLater();
        // A failed open() has already released the old stream, so there is none left to report.
        return false;
    }
    // A rate below 50 would give a chunk of 0 frames, and reading 0 frames looks like the end of
    // the file. The lower bound of 1 prevents that.
    const std::size_t chunk = static_cast<std::size_t>(std::max(1, file.rate() / kChunksPerSecond));
    std::vector<std::int16_t> samples;
    // Asked once per chunk, which is what bounds the delay before a newer cue takes over.
    while (!interrupted()) {
        const std::size_t frames = file.read(samples, chunk);
        if (frames == 0)
            break;
        // write() has freed the stream by then. The rest of this cue is dropped without an alert,
        // and the next one opens a new stream.
        if (!m_output->write(samples.data(), frames * static_cast<std::size_t>(file.channels())))
            return false;
    }
    // The last chunks may still be queued. They play on while run() waits, and close() drains them
    // if no new cue cuts in.
    return true;
}

// Runs on the worker thread, so the alert is queued to the application object's thread. Without an
// application object it is dropped.
void PulseCuePlayer::alertLater() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, m_alert, Qt::QueuedConnection);
}

// Without a sound device every cue would fail the same way; one line says so.
void PulseCuePlayer::reportNoSound(const std::string& why) {
    // The flag is never reset here, so later failures stay silent even when their reason differs
    // from the first.
    if (m_noSoundReported)
        return;
    m_noSoundReported = true;
    std::fprintf(stderr, "kornblitz: %s\n",
                 QCoreApplication::translate(
                     "Sound", "kein Tonausgabegerät erreichbar (%1), Klänge werden nicht gespielt.")
                     .arg(QString::fromStdString(why))
                     .toUtf8()
                     .constData());
    std::fflush(stderr);
}

}  // namespace kornblitz
