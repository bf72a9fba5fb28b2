// Voice input on real touches and the manual clock: the recorder captures while the finger
// holds "按住说话", the recording view follows the press, and a release on the button sends a
// clip of more than one whole second. The recorder counts a clip by its last buffer's start
// and begins a moment after the press, so holds here end mid-second (2.5 s: 2 whole seconds).
#include <gtest/gtest.h>

#include <filesystem>

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/input/VXChatInputBarViewController.h"
#include "chat/send/VXSendMessageHelper.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "chat/tests/ChatSenderTestSupport.h"

namespace {

class ChatVoiceInputTest : public ChatSenderTest {
protected:
    void SetUp() override {
        ChatSenderTest::SetUp();
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
        bar = make<VXChatInputBarViewController>(make<VXChatInfo>(make<User>(880001, 0)));
        showWindow(bar);
        tap(bar->styleChangeButton);  // voice mode
        ASSERT_FALSE(bar->recordButton->isHidden());
    }
    void TearDown() override {
        if (touch) up(buttonCentre());
        runUntil([&] { return !bar->recorderIfMade() || !bar->recorder()->isRecording(); }, 5);
        ChatSenderTest::TearDown();
    }

    CGPoint buttonCentre() const {
        CGRect box = bar->recordButton->convertRect(bar->recordButton->bounds(), nullptr);
        return {CGRectGetMidX(box), CGRectGetMidY(box)};
    }
    CGPoint farAbove() const { return {buttonCentre().x, buttonCentre().y - 250}; }
    Ref<UIEvent> eventOf(UITouchPhase phase, CGPoint at) {
        touch->phase = phase;
        touch->setWindowLocation(at);
        auto e = make<UIEvent>();
        e->timestamp = PlatformClock::now();
        e->setTouches({touch});
        return e;
    }
    // A finger on the window, as the screen delivers it (no scroll view is tracking).
    void down(CGPoint at) {
        touch = make<UITouch>();
        keyWindow()->sendEvent(eventOf(UITouchPhaseBegan, at));
        runUntilIdle();
    }
    void moveTo(CGPoint at) {
        keyWindow()->sendEvent(eventOf(UITouchPhaseMoved, at));
        runUntilIdle();
    }
    void up(CGPoint at) {
        keyWindow()->sendEvent(eventOf(UITouchPhaseEnded, at));
        touch = nullptr;
        runUntilIdle();
    }
    // The clock runs on while the finger rests; each step waits until the recorder has taken
    // the buffers captured so far.
    void hold(double seconds, double step = 0.05) {
        for (double t = 0; t + 1e-9 < seconds; t += step) {
            advance(step);
            const double now = bar->recorderIfMade() ? held_ + t + step : 0;
            if (auto r = bar->recorderIfMade())
                runUntil([&] { return !r->isRecording() || r->recordTime() >= static_cast<int64_t>(now - 0.3); }, 5);
        }
        held_ += seconds;
    }
    // The encoder's flag is set on its queue just before it posts its last report to the main
    // loop: a clip that is sent is waited for by its message (sentOne).
    void waitEncoded() {
        runUntil([&] { return bar->recorder()->isLameFinish(); }, 5);
        runUntilIdle();
    }
    bool sentOne() {
        return runUntil([&] { return !sent->messages.empty(); }, 5) && sent->messages.size() == 1;
    }
    bool toastShows(const std::string& text) const { return findViewByText(text) != nullptr; }

    Ref<VXChatInputBarViewController> bar;
    Ref<UITouch> touch;
    double held_ = 0;
};

TEST_F(ChatVoiceInputTest, PressSequencesSendOnlyClipsOfTwoWholeSecondsReleasedOnTheButton) {
    struct Step {
        double hold;   // seconds with the finger resting where it is
        bool outside;  // then the finger is moved outside (true) or back onto the button
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool liftOutside;
        long sentLength;  // 0: nothing sent
        bool tooShort;
    } cases[] = {
        {"1.9 s", {{1.9, false}}, false, 0, true},
        {"2.5 s", {{2.5, false}}, false, 2, false},
        {"out and back in", {{1.0, true}, {0.5, false}, {2.0, false}}, false, 3, false},
        {"released outside", {{2.5, true}}, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        held_ = 0;
        down(buttonCentre());
        ASSERT_TRUE(bar->recordView()->superview());
        EXPECT_EQ(bar->recordView()->textLabel->text(), VXRecordView::kSlideUpHint);
        for (const auto& s : c.steps) {
            hold(s.hold);
            moveTo(s.outside ? farAbove() : buttonCentre());
            EXPECT_EQ(bar->recordView()->textLabel->text(), s.outside ? VXRecordView::kLetGoHint : VXRecordView::kSlideUpHint);
            EXPECT_EQ(bar->recordView()->tLable->superview() != nullptr, !s.outside);
        }
        up(c.liftOutside ? farAbove() : buttonCentre());
        EXPECT_FALSE(bar->recordView()->superview());
        if (!c.liftOutside) waitEncoded();  // a cancelled clip is never finished
        runUntilIdle();
        EXPECT_EQ(toastShows(VXChatInputBarViewController::kRecordTooShort), c.tooShort);
        if (!c.sentLength) {
            EXPECT_TRUE(sent->messages.empty());
        } else {
            ASSERT_TRUE(sentOne()) << sent->messages.size();
            auto body = std::dynamic_pointer_cast<IMAudioMessageBody>(sent->messages[0]->messageBody);
            ASSERT_TRUE(body);
            EXPECT_EQ(sent->messages[0]->msg_t, IMMessageTypeVoice);
            EXPECT_EQ(body->length, c.sentLength);
            const std::string name = std::filesystem::path(body->file).filename().string();
            EXPECT_EQ(body->file, VXChatFileCacheManager::audioCacheRelativePathWithName(name));
            EXPECT_TRUE(std::filesystem::is_regular_file(*VXChatFileCacheManager::audioCachePathWithName(name)));
        }
        advance(2.5);  // the toast goes
    }
}

TEST_F(ChatVoiceInputTest, AtSixtySecondsTheClipIsSentOnceAndTheFaceCountsDownBefore) {
    down(buttonCentre());
    hold(50.2, 0.2);
    auto face = bar->recordView();
    // The recorder's time moves on its audio thread before the check it posts reaches the main
    // loop; the clock stands still meanwhile, so the wait cannot run past the second asked.
    EXPECT_TRUE(runUntil([&] { return face->countdownLable->text() == "10"; }, 5)) << face->countdownLable->text();
    EXPECT_TRUE(face->countdownLable->superview());
    EXPECT_FALSE(face->recordAnimationView->superview());
    hold(10.2, 0.2);  // the recorder stops itself at its limit
    EXPECT_TRUE(runUntil([&] { return !face->superview(); }, 5));
    waitEncoded();
    ASSERT_TRUE(sentOne()) << sent->messages.size();
    EXPECT_EQ(std::dynamic_pointer_cast<IMAudioMessageBody>(sent->messages[0]->messageBody)->length, 60);
    up(buttonCentre());  // the finger lifts later: the same clip is not sent again
    waitEncoded();
    EXPECT_EQ(sent->messages.size(), 1u);
}

TEST_F(ChatVoiceInputTest, WithTheMicrophoneRefusedAPressRecordsNothing) {
    auto microphone = PermissionProvider::forKind(PermissionKindMicrophone);
    microphone->status = PlatformAuthorizationDenied;
    down(buttonCentre());
    EXPECT_FALSE(bar->recordViewIfMade() && bar->recordView()->superview());
    hold(2.5);
    up(buttonCentre());
    runUntilIdle();
    EXPECT_TRUE(sent->messages.empty());
    EXPECT_FALSE(bar->recorderIfMade() && bar->recorder()->isRecording());
}

TEST_F(ChatVoiceInputTest, GoingToTheBackgroundTakesTheRecordingViewAway) {
    down(buttonCentre());
    hold(1.0);
    enterBackground();
    EXPECT_FALSE(bar->recordView()->superview());
    enterForeground();
    hold(1.5);
    up(buttonCentre());
    waitEncoded();
    EXPECT_TRUE(sentOne()) << "the recorder went on until the release";
}

TEST_F(ChatVoiceInputTest, AClipIsMovedIntoTheVoiceFolderOnceAndNeverOverAnother) {
    namespace fs = std::filesystem;
    auto info = make<VXChatInfo>(make<User>(880001, 0));
    const std::string recorded = (fs::temp_directory_path() / "clip-1.mp3").string();
    auto writeClip = [&](const char* bytes) { ASSERT_TRUE(NSStringWriteToFile(bytes, recorded, true)); };
    writeClip("first");
    auto message = VXSendMessageHelper::sendAudioMessage(recorded, 3, info);
    ASSERT_TRUE(message);
    EXPECT_FALSE(fs::exists(recorded));
    const std::string kept = *VXChatFileCacheManager::audioCachePathWithName("clip-1.mp3");
    // The same name again: refused, and both files stay as they are.
    writeClip("second");
    EXPECT_FALSE(VXSendMessageHelper::sendAudioMessage(recorded, 3, info));
    EXPECT_EQ(NSStringWithContentsOfFile(kept), "first");
    EXPECT_EQ(NSStringWithContentsOfFile(recorded), "second");
    // Gone: nothing is sent.
    fs::remove(recorded);
    EXPECT_FALSE(VXSendMessageHelper::sendAudioMessage(recorded, 3, info));
    EXPECT_EQ(sent->messages.size(), 1u);
}

}  // namespace
