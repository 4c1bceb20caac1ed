// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/pulse_cue_player.h"
#include "support/core_application.h"
#include "support/temp_prefix.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kornblitz {
namespace {

// A 16-bit PCM wave file whose samples all have `value`.
QByteArray waveFile(int rate, int channels, int frames, std::int16_t value) {
    // Two bytes per sample, so stereo.wav's 100 frames in 2 channels give 100 * 2 * 2 = 400 data
    // bytes.
    const auto dataBytes = static_cast<quint32>(frames * channels * 2);
    QByteArray wave;
    const auto put32 = [&wave](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&wave](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    // The two lambdas append a number's bytes as they lie in memory, and a wave header is
    // little-endian, so a big-endian build has to stop here instead of writing swapped fields.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    wave += "RIFF";
    // This size counts what follows the field: 4 bytes "WAVE", 8 + 16 for the format chunk, 8 for
    // the data chunk's head, then the data. long.wav holds 32000 data bytes and so gets 32036.
    put32(36 + dataBytes);
    wave += "WAVEfmt ";
    // Length of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    put32(16);
    put16(1);  // PCM
    put16(static_cast<quint16>(channels));
    put32(static_cast<quint32>(rate));
    // Bytes per second, then bytes per frame, then bits per sample; stereo.wav gets 88200, 4 and
    // 16. They must agree with the rate and channels above.
    put32(static_cast<quint32>(rate * channels * 2));
    put16(static_cast<quint16>(channels * 2));
    put16(16);
    wave += "data";
    put32(dataBytes);
    for (int i = 0; i < frames * channels; ++i)
        put16(static_cast<quint16>(value));
    return wave;
}

// Records what reaches the sound device, at a pace like a real one's.
class FakeOutput final : public CueOutput {
public:
    // Belongs to the fixture and is only referenced by the output, so it can still be read after
    // the player and its output are gone. The player's thread adds events while the test reads
    // them, hence the mutex.
    struct Log {
        std::mutex mutex;
        std::vector<std::string> events;  // "open 8000 1", "cut", "close", "write <value> <count>"
        // These two switches are read without the lock. That holds as long as a test sets them
        // while no player exists.
        bool failOpen = false;
        bool unavailable = false;

        void add(std::string event) {
            const std::lock_guard<std::mutex> lock(mutex);
            events.push_back(std::move(event));
        }
        // Returns a copy, so a caller can walk through the events while the player goes on adding
        // to them.
        std::vector<std::string> snapshot() {
            const std::lock_guard<std::mutex> lock(mutex);
            return events;
        }
        // Adds up the counts of the writes that start with this value. The blank at the end of the
        // prefix makes it match the whole number: 200 does not match "write 2000 400".
        int samplesOf(std::int16_t value) {
            int count = 0;
            const std::string prefix = "write " + std::to_string(value) + " ";
            for (const std::string& event : snapshot())
                if (event.rfind(prefix, 0) == 0)
                    count += std::stoi(event.substr(prefix.size()));
            return count;
        }
    };

    explicit FakeOutput(Log& log) : m_log(log) {}

    // Leaves no event, so the log stays empty when a cue gets no further than this question.
    bool available(std::string& why) override {
        if (m_log.unavailable)
            why = "kein Server";
        return !m_log.unavailable;
    }
    // A refused open returns before it is logged; "open" in the log therefore means that it
    // succeeded.
    bool open(int rate, int channels, std::string& why) override {
        if (m_log.failOpen) {
            why = "Verbindung abgelehnt";
            return false;
        }
        m_log.add("open " + std::to_string(rate) + " " + std::to_string(channels));
        return true;
    }
    // The first sample stands for the whole block, which works because each test wave repeats a
    // single value. Reading it needs a count of at least 1.
    bool write(const std::int16_t* samples, std::size_t count) override {
        m_log.add("write " + std::to_string(samples[0]) + " " + std::to_string(count));
        // Without this pause the long cue could be written out completely before the test gets to
        // start the next one, and there would be nothing left to cut.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    }
    void cut() override { m_log.add("cut"); }
    void close() override { m_log.add("close"); }

private:
    Log& m_log;
};

// The player refers to the counter and the log below, so each test keeps it in a local variable,
// which ends before the fixture does.
class PulseCuePlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A sound server that is not there, whatever the machine has: the
        // real output then meets "no sound device" every time.
        qputenv("PULSE_SERVER", "unix:/nonexistent/kornblitz-test-pulse");
        testing::ensureCoreApplication();
    }

    void SetUp() override {
        // Not a playable wave: whatever the sound device, this cue fails.
        prefix.putFile(QStringLiteral("windows/Sounds/kommzurück.wav"), "not a wave file");
        // Each file has its own sample value, by which the log tells the cues apart. This one
        // lasts 16000 / 8000 = 2 seconds, the short one 50 milliseconds.
        prefix.putFile(QStringLiteral("windows/Sounds/long.wav"), waveFile(8000, 1, 16000, 1000));
        prefix.putFile(QStringLiteral("windows/Sounds/short.wav"), waveFile(8000, 1, 400, 2000));
        prefix.putFile(QStringLiteral("windows/Sounds/stereo.wav"), waveFile(22050, 2, 100, 3000));
    }

    // A player queues its alerts on the application; those queued before it
    // ended arrive while the fixture they count into still exists.
    void TearDown() override { QCoreApplication::sendPostedEvents(); }

    // The player owns its fake output, but all fakes made here write into the fixture's one log.
    std::unique_ptr<PulseCuePlayer> playerWithFake() {
        return std::make_unique<PulseCuePlayer>(
            paths, [this] { ++alerts; }, std::make_unique<FakeOutput>(log));
    }

    // Lets queued alerts arrive until `done` holds or five seconds passed.
    static bool waitFor(const std::function<bool()>& done) {
        // Alerts are delivered by the event processing in this loop, so merely sleeping would not
        // let them in. The condition is asked once more at the end, so a result that comes with
        // the last events still counts.
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    // Has to stay above the mapper, which is built from its path.
    testing::TempPrefix prefix;
    WinePathMapper paths{prefix.path()};
    std::atomic<int> alerts{0};
    FakeOutput::Log log;
};

// No events are processed before the count is checked, so the alerts must have come from within
// the calls themselves. A folder counts as missing, like a path without a drive.
TEST_F(PulseCuePlayerTest, MissingFileSoundsTheAlertAtOnce) {
    PulseCuePlayer player(paths, [this] { ++alerts; });
    player.playCue("C:\\Windows\\SOUNDS\\missing.wav");
    player.playCue("C:\\NoSuchFolder\\ja.wav");
    player.playCue("relative.wav");
    player.playCue("C:\\Windows\\SOUNDS");  // a folder
    EXPECT_EQ(alerts, 4);
}

TEST_F(PulseCuePlayerTest, UnplayableFileIsFoundInAnyCaseAndSoundsTheAlertLater) {
    for (const bool realOutput : {true, false}) {
        SCOPED_TRACE(realOutput ? "sound server" : "fake device");
        alerts = 0;
        std::unique_ptr<PulseCuePlayer> player =
            realOutput ? std::make_unique<PulseCuePlayer>(paths, [this] { ++alerts; }) : playerWithFake();
        player->playCue("C:\\Windows\\SOUNDS\\KOMMZURÜCK.WAV");
        EXPECT_EQ(alerts, 0);  // found: handed to the player thread, not refused here
        EXPECT_TRUE(waitFor([this] { return alerts == 1; }));
    }
    EXPECT_EQ(log.snapshot(), std::vector<std::string>{});  // nothing reached the device
}

TEST_F(PulseCuePlayerTest, PlaysTheWholeFileInTheFileFormat) {
    auto player = playerWithFake();
    player->playCue("C:\\Windows\\SOUNDS\\stereo.wav");
    // The log counts samples, not frames: 100 frames in 2 channels make 200.
    ASSERT_TRUE(waitFor([this] { return log.samplesOf(3000) == 200; }));
    EXPECT_EQ(log.snapshot().front(), "open 22050 2");
    player.reset();
    EXPECT_EQ(alerts, 0);
}

TEST_F(PulseCuePlayerTest, NewCueCutsThePlayingOne) {
    auto player = playerWithFake();
    player->playCue("C:\\Windows\\SOUNDS\\long.wav");
    // The long cue must have reached the device first; otherwise the second cue could replace it
    // before there was any sound to cut.
    ASSERT_TRUE(waitFor([this] { return log.samplesOf(1000) > 0; }));
    player->playCue("C:\\Windows\\SOUNDS\\short.wav");
    ASSERT_TRUE(waitFor([this] { return log.samplesOf(2000) == 400; }));
    EXPECT_LT(log.samplesOf(1000), 16000);

    // One copy for all checks below, since iterators from two snapshots would not belong together.
    const std::vector<std::string> events = log.snapshot();
    // The first cut divides the log: no sample of the short cue may come before it, and none of
    // the long cue after it.
    const auto cut = std::find(events.begin(), events.end(), "cut");
    ASSERT_NE(cut, events.end());
    const auto writes = [](const char* value) {
        return [prefix = std::string("write ") + value](const std::string& e) {
            return e.rfind(prefix, 0) == 0;
        };
    };
    EXPECT_TRUE(std::none_of(events.begin(), cut, writes("2000")));
    EXPECT_TRUE(std::none_of(cut, events.end(), writes("1000")));
    EXPECT_EQ(alerts, 0);
}

TEST_F(PulseCuePlayerTest, ManyCuesInQuickSuccessionNeitherBlockNorCrash) {
    auto player = playerWithFake();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50; ++i) {
        player->playCue("C:\\Windows\\SOUNDS\\long.wav");
        player->playCue("C:\\Windows\\SOUNDS\\kommzurück.wav");
        player->playCue("C:\\Windows\\SOUNDS\\short.wav");
    }
    // Only the 150 calls are timed, not the playing. Below, more than 400 samples are allowed, as
    // earlier rounds may have sounded part of the short cue.
    EXPECT_LT(timer.elapsed(), 1000);
    // The newest cue is the one heard to its end.
    EXPECT_TRUE(waitFor([this] { return log.samplesOf(2000) >= 400; }));
}

// Every cue still sounds the alert, but standard error gets one line, not one
// per cue: whether the server is found missing before (no file is read then)
// or while connecting.
TEST_F(PulseCuePlayerTest, WithoutSoundDeviceOneLineOnStandardError) {
    enum class Device { Server, FakeRefusing, FakeMissing };
    // The real output words its reason itself, so only the opening bracket is expected there; the
    // fakes' reasons are known exactly.
    const struct {
        Device device;
        const char* reason;
    } cases[] = {{Device::Server, "("},
                 {Device::FakeRefusing, "(Verbindung abgelehnt)"},
                 {Device::FakeMissing, "(kein Server)"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reason);
        alerts = 0;
        log.failOpen = row.device == Device::FakeRefusing;
        log.unavailable = row.device == Device::FakeMissing;
        ::testing::internal::CaptureStderr();
        {
            // The inner block ends the player before the captured text is fetched, so that what it
            // prints while ending is counted too.
            std::unique_ptr<PulseCuePlayer> player =
                row.device == Device::Server ? std::make_unique<PulseCuePlayer>(paths, [this] { ++alerts; })
                                             : playerWithFake();
            for (int cue = 1; cue <= 3; ++cue) {
                // The second cue is the unplayable file: it has to sound its alert as well,
                // without adding a line.
                player->playCue(cue == 2 ? "C:\\Windows\\SOUNDS\\kommzurück.wav"
                                         : "C:\\Windows\\SOUNDS\\short.wav");
                // Waiting for each alert keeps the next cue from displacing one still in work,
                // which could leave the count short.
                EXPECT_TRUE(waitFor([this, cue] { return alerts == cue; }));
            }
        }
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        // Searching backwards from position 0 can match only there, so this asks whether the text
        // begins with the message.
        EXPECT_EQ(printed.rfind("kornblitz: kein Tonausgabegerät erreichbar (", 0), 0u) << printed;
        EXPECT_NE(printed.find(row.reason), std::string::npos) << printed;
    }
    EXPECT_EQ(log.snapshot(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kornblitz
