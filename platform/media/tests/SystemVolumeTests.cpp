// The device's volume through the system music player: clamped to 0…1, announced once per
// change, followed by the device's output, and back at full for the next process's player.
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/media/MPMusicPlayerController.h"
#include "platform/media/sound/AudioDevice.h"
#include "platform/testing/PlatformTest.h"

namespace {

using SystemVolumeTest = PlatformTest;

TEST_F(SystemVolumeTest, AVolumeIsClampedAnnouncedOnceAndFollowedByTheOutput) {
    auto player = MPMusicPlayerController::applicationMusicPlayer();
    EXPECT_EQ(player, MPMusicPlayerController::applicationMusicPlayer());
    EXPECT_FLOAT_EQ(player->volume(), 1);
    auto listener = make<NSObject>();
    int changes = 0;
    NSNotificationCenter::defaultCenter()->addObserver(
        listener, [&](const NSNotification&) { ++changes; }, MPMusicPlayerControllerVolumeDidChangeNotification, nullptr);
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-0.3f, 0}, {1.7f, 1}, {0.25f, 0.25f}};
    int expected = 0;
    for (auto [asked, kept] : cases) {
        player->setVolume(asked);
        runUntilIdle();
        ++expected;
        EXPECT_FLOAT_EQ(player->volume(), kept) << asked;
        EXPECT_FLOAT_EQ(AudioDevice::outputVolume(), kept) << asked;
        EXPECT_EQ(changes, expected) << asked;
    }
    player->setVolume(0.25f);  // the same volume is no change
    runUntilIdle();
    EXPECT_EQ(changes, expected);
    NSNotificationCenter::defaultCenter()->removeObserver(listener.get());
    player.reset();
    Singletons::resetAll();
    EXPECT_FLOAT_EQ(AudioDevice::outputVolume(), 1);
}

}  // namespace
