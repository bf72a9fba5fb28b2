/*
 * Records a short microphone clip, then plays it or uploads it and checks what the callbacks, the
 * audio session and the server saw. Each test gets its clip from the fixture, which waits until
 * the MP3 is complete. Playback follows the clock that advance moves, while recording and
 * uploading also need runUntil because their callbacks arrive later. The audio session is shared,
 * so the playback tests set its category after recording and before starting the player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/AudioLib/VXAudioPlayer.h"
#include "media/tests/MediaTestSupport.h"
#include "network/api/APIClient.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"

namespace {

class PlayerTest : public NetToolTest {
protected:
    // Records about `seconds` of the microphone at 8000 Hz; the finished clip's path.
    std::string clip(double seconds) {
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
        auto r = make<VXAudioBufferRecorder>(8000.0f);
        std::string done;
        // A good clip reports twice: on stop with encoded false, then with encoded true once the
        // MP3 is complete. Taking the path from the second report keeps callers from opening an
        // unfinished file. A failed recording reports encoded false, so the path stays empty.
        r->finishCallback = [&](const std::string& path, int64_t, bool, bool encoded) {
            if (encoded) done = path;
        };
        bool started = false;
        r->startRecord([&](bool ok) { started = ok; });
        EXPECT_TRUE(runUntil([&] { return started; }));
        // A step of 0.0625 s is 500 samples at 8000 Hz, one capture buffer. It is exact in binary,
        // so clip(1.0) takes 16 steps without drift.
        for (double t = 0; t < seconds; t += 0.0625) {
            advance(0.0625);
            runUntil([] { return false; }, 0.005);  // lets the capture thread take its buffer
        }
        r->stopRecord();
        EXPECT_TRUE(runUntil([&] { return !done.empty(); }));
        return done;
    }
};

TEST_F(PlayerTest, PlaysARecordedClipWithProgressAndRestoresTheCategory) {
    std::string path = clip(1.0);
    ASSERT_FALSE(path.empty());
    auto session = AVAudioSession::sharedInstance();
    // Ambient differs from the Playback category the player sets, so finding it again after the
    // end proves a restore.
    session->setCategory(AVAudioSessionCategoryAmbient);

    auto player = make<VXAudioPlayer>();
    std::vector<std::pair<double, double>> progress;
    std::vector<std::pair<std::optional<std::string>, bool>> ends;
    player->proressCallback = [&](double t, double d) { progress.push_back({t, d}); };
    player->callback = [&](const std::optional<std::string>& text, bool finished) { ends.push_back({text, finished}); };
    auto url = NSURL::fileURLWithPath(path);
    ASSERT_TRUE(player->startPlayWithUrl(url));
    EXPECT_TRUE(player->isPlayerWithUrl(url));
    EXPECT_EQ(session->category(), AVAudioSessionCategoryPlayback);
    EXPECT_EQ(session->outputPortOverride(), AVAudioSessionPortOverrideSpeaker);
    EXPECT_TRUE(session->isActive());

    advance(0.1);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_NEAR(progress[0].first, 0.1, 1e-6);
    double duration = progress[0].second;
    EXPECT_GT(duration, 0.5);
    // Twenty steps of 0.1 s bound the wait at 2 s, enough for a clip of about 1 s plus encoder
    // padding.
    for (int i = 0; i < 20 && ends.empty(); ++i) advance(0.1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, std::nullopt);
    EXPECT_TRUE(ends[0].second);
    EXPECT_FALSE(player->isPlayerWithUrl(url));
    EXPECT_EQ(session->category(), AVAudioSessionCategoryAmbient);
    EXPECT_EQ(session->outputPortOverride(), AVAudioSessionPortOverrideNone);
    EXPECT_FALSE(session->isActive());
    size_t ticks = progress.size();
    advance(1);
    EXPECT_EQ(progress.size(), ticks);  // the timer went with the stop
}

// The second start finds the Playback category left by the first one and remembers that, so
// stopPlay puts back Playback and not Ambient. Neither the restart nor stopPlay calls the end
// callback.
TEST_F(PlayerTest, ASecondStartRemembersTheCategoryOfThatMomentAndAMissingFileFails) {
    std::string path = clip(0.5);
    auto session = AVAudioSession::sharedInstance();
    session->setCategory(AVAudioSessionCategoryAmbient);
    auto player = make<VXAudioPlayer>();
    int ends = 0;
    player->callback = [&](const std::optional<std::string>&, bool) { ++ends; };
    ASSERT_TRUE(player->startPlayWithUrl(NSURL::fileURLWithPath(path)));
    ASSERT_TRUE(player->startPlayWithUrl(NSURL::fileURLWithPath(path)));
    player->stopPlay();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(session->category(), AVAudioSessionCategoryPlayback);

    // Back to Ambient, so a refused start that touched the session would show up below.
    session->setCategory(AVAudioSessionCategoryAmbient);
    EXPECT_FALSE(player->startPlayWithUrl(nullptr));
    EXPECT_FALSE(player->startPlayWithUrl(NSURL::fileURLWithPath(home() + "/none.mp3")));
    EXPECT_EQ(session->category(), AVAudioSessionCategoryAmbient);
    EXPECT_FALSE(session->isActive());
    player->stopPlay();  // on an idle player: harmless
}

TEST_F(PlayerTest, UploadedClipReachesTheSandboxWhole) {
    std::string path = clip(1.0);
    Ref<Response> reply;
    bool done = false;
    // Both callbacks set done, so a failed request also ends the wait; the reply, set on success
    // alone, then tells the two apart.
    APIClient::networkUpLoadAudioWithAttachement(
        path, [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply = r, done = true; },
        [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return done; }));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1);
    auto request = last("/storage/uploadAudio");
    ASSERT_EQ(request.files.size(), 1u);
    // Binary mode keeps the bytes as they are on disk for the comparison with the uploaded part.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(request.files[0].content, bytes.str());
    EXPECT_NE(reply->result.value("url", "").find("/storage/audio/1.mp3"), std::string::npos);
}

}  // namespace
