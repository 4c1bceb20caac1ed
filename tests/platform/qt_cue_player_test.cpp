/*
 * Checks that a cue which cannot be played ends in an alert: within the call if the path leads to
 * no file, later if the file is there but is no wave. Each test has its own folder tree, counter
 * and player, so counts start at zero. The late alert is awaited by processing application events
 * for up to five seconds.
 */
#include "platform/qt_cue_player.h"
#include "support/temp_prefix.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace kornblitz {
namespace {

class QtCuePlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            // The application keeps referring to argc and argv, so they must live as long as it
            // does.
            static int argc = 1;
            static char name[] = "kornblitz_platform_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    void SetUp() override {
        // Not a playable wave: whatever the sound device, this cue fails.
        prefix.putFile(QStringLiteral("windows/Sounds/kommzurück.wav"), "not a wave file");
    }

    testing::TempPrefix prefix;
    WinePathMapper paths{prefix.path()};
    std::atomic<int> alerts{0};
    // Declared last and so destroyed first, while the mapper and counter still exist.
    QtCuePlayer player{paths, [this] { ++alerts; }};
};

TEST_F(QtCuePlayerTest, MissingFileSoundsTheAlertAtOnce) {
    player.PlayCue("C:\\Windows\\SOUNDS\\missing.wav");
    player.PlayCue("C:\\NoSuchFolder\\ja.wav");
    player.PlayCue("relative.wav");
    EXPECT_EQ(alerts, 3);
}

TEST_F(QtCuePlayerTest, UnplayableFileIsFoundInAnyCaseAndSoundsTheAlertLater) {
    player.PlayCue("C:\\Windows\\SOUNDS\\KOMMZURÜCK.WAV");
    EXPECT_EQ(alerts, 0);  // found: handed to the player thread, not refused here
    QElapsedTimer timer;
    timer.start();
    while (alerts == 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(alerts, 1);
}

TEST_F(QtCuePlayerTest, ManyCuesInQuickSuccessionNeitherBlockNorCrash) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50; ++i)
        player.PlayCue("C:\\Windows\\SOUNDS\\kommzurück.wav");
    EXPECT_LT(timer.elapsed(), 1000);
}

}  // namespace
}  // namespace kornblitz
