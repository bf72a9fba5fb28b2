// The request form's spoken note: press sequences on the record and play buttons, through
// real touches on the manual clock, with the recorder fed from a WAV file and real MP3 clips.
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "findteacher/FindTeacherScreens.h"
#include "findteacher/LookingForTeacherViewController.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/Voice/DXRecordView.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/media/capture/WavFile.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"

namespace fs = std::filesystem;

namespace {

using Form = LookingForTeacherViewController;

class VoiceNoteTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        registerFindTeacherScreens();
        NSUserDefaults::standardUserDefaults()->setInteger(1, kFindTeacherGuideViewKey);  // past the first-visit guide
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
        std::string wav = home() + "/speech.wav";
        ASSERT_TRUE(WavFile::write(wav, std::vector<int16_t>(8000 * 4, 6000), 8000, 1));
        Settings::shared()->set("media.microphoneFile", wav);
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        openForm();
    }
    // A new form in voice mode on top of the stack (the one before is popped).
    void openForm() {
        if (form) navigation->popViewControllerAnimated(false);
        runUntilIdle();
        form = make<Form>();
        navigation->pushViewController(form, false);
        layout();
        form->switchNoteMode();
        layout();
        EXPECT_EQ(form->inputType, "voice");
    }

    // --- one finger on a button
    void send(UITouchPhase phase, CGPoint p) {
        touch->phase = phase;
        touch->timestamp = PlatformClock::now();
        touch->setWindowLocation(p);
        auto e = make<UIEvent>();
        e->timestamp = PlatformClock::now();
        e->setTouches({touch});
        keyWindow()->sendEvent(e);
        runUntilIdle();
    }
    CGPoint centre(const Ref<UIView>& v) {
        CGRect b = v->bounds();
        return v->convertPointToView({CGRectGetMidX(b), CGRectGetMidY(b)}, nullptr);
    }
    void down(const Ref<UIView>& button) {
        touch = make<UITouch>();
        at = centre(button);
        send(UITouchPhaseBegan, at);
    }
    void slide(CGFloat dy) {
        at.y += dy;
        send(UITouchPhaseMoved, at);
    }
    void up() { send(UITouchPhaseEnded, at); }
    // Lets `seconds` of clock pass while the finger stays, waiting each step until the
    // recorder has captured what fell due.
    void hold(double seconds, double step = 0.05) {
        for (double t = step; t <= seconds + 1e-9; t += step) {
            advance(step);
            auto recorder = form->audioRecorder;
            if (!recorder || !recorder->isRecording()) continue;
            // Buffers of 500 samples: every one that fell due by now, exactly.
            const double due = recorder == counted ? std::floor(recorder->sampleRate() / 500 * t + 1e-6) : 0;
            runUntil([&] { return !recorder->isRecording() || double(buffers) >= due; }, 10);
        }
    }
    // A press that records: down, the recorder started, `seconds` held.
    void recordFor(const Ref<UIView>& button, double seconds) {
        down(button);
        ASSERT_TRUE(runUntil([&] { return form->recordView && form->recordView->superview(); }));
        countBuffers();
        hold(seconds, seconds > 10 ? 0.25 : 0.05);
    }
    // Counts the buffers of the recording just started, from before the clock moves: the
    // recorder reports each on the main queue, and one reported before the count began
    // would never be waited for.
    void countBuffers() {
        buffers = 0;
        counted = form->audioRecorder;
        counted->remainingCallback = [this](double) { ++buffers; };
    }
    // Waits until the recorder has no clip file open and its last report has come (a
    // cancelled recording reports nothing).
    void settle(bool reports = true) {
        if (reports) runUntil([&] { return !form->audioRecorder || form->audioRecorder->isLameFinish(); });
        runUntilIdle();
    }
    // Waits for the outcome a recording's last report brings.
    void settleUntil(const std::function<bool()>& outcome) {
        EXPECT_TRUE(runUntil(outcome));
        runUntilIdle();
    }
    bool playing() { return form->audioPlayer && form->audioPlayer->isPlaying(); }
    // A stored clip of `seconds` made with the record button.
    std::string storeClip(double seconds) {
        recordFor(form->recordButton, seconds);
        up();
        settleUntil([&] { return form->hasClip(); });
        return form->audioUrl;
    }

    Ref<UINavigationController> navigation;
    Ref<Form> form;
    Ref<UITouch> touch;
    CGPoint at{};
    size_t buffers = 0;
    Ref<VXAudioBufferRecorder> counted;
};

TEST_F(VoiceNoteTest, HoldingTheRecordButtonKeepsTheClipAndSlidingOffDropsIt) {
    struct Case {
        const char* name;
        double seconds;
        bool slideOff;
        int64_t stored;  // 0: no clip
        const char* hint;
    };
    for (const Case& c : {Case{"released inside", 2.1, false, 2, nullptr}, Case{"under a second", 0.5, false, 0, "录音时间太短"},
                          Case{"slid off", 2.1, true, 0, nullptr}}) {
        SCOPED_TRACE(c.name);
        openForm();
        recordFor(form->recordButton, c.seconds);
        EXPECT_FALSE(form->findButtonView->isEnabled());
        EXPECT_TRUE(form->isRecording);
        const std::string file = form->audioRecorder->recordedTmpFile;
        if (c.slideOff) slide(-300);
        up();
        if (c.stored > 0) settleUntil([&] { return form->hasClip(); });
        else if (c.hint) settleUntil([&] { return findViewByText(c.hint) != nullptr; });
        else settle(false);
        EXPECT_EQ(form->audio_length, c.stored);
        EXPECT_EQ(form->hasClip(), c.stored > 0);
        EXPECT_EQ(fs::exists(file), c.stored > 0);
        EXPECT_EQ(form->playButton->isHidden(), c.stored == 0);
        EXPECT_EQ(form->recordButton->isHidden(), c.stored > 0);
        EXPECT_FALSE(form->isRecording);
        EXPECT_TRUE(form->findButtonView->isEnabled());
        EXPECT_FALSE(form->recordView->superview());
        if (c.hint) {
            EXPECT_TRUE(findViewByText(c.hint));
        }
        advance(3);
    }
}

TEST_F(VoiceNoteTest, ShortPressesPlayAndStopAndAMovedPressDoesNotRecord) {
    std::string clip = storeClip(2.1);
    ASSERT_FALSE(clip.empty());
    down(form->playButton);
    up();
    EXPECT_TRUE(playing());
    advance(0.2);
    down(form->playButton);
    up();
    EXPECT_FALSE(playing());
    // Moving before the hold time cancels the hold; released inside it still plays.
    down(form->playButton);
    slide(2);
    advance(0.6);
    runUntilIdle();
    EXPECT_FALSE(form->isRecording);
    up();
    EXPECT_TRUE(playing());
    EXPECT_EQ(form->audioUrl, clip);
}

TEST_F(VoiceNoteTest, HoldingThePlayButtonRecordsAnewAndReplacesOrDropsTheOldClip) {
    struct Case {
        const char* name;
        bool slideOff;
    };
    for (const Case& c :
         {Case{"released inside: the new clip replaces the old", false}, Case{"slid off: both are dropped", true}}) {
        SCOPED_TRACE(c.name);
        openForm();
        const std::string old = storeClip(2.1);
        down(form->playButton);
        up();
        ASSERT_TRUE(playing());
        advance(0.1);
        down(form->playButton);
        advance(0.5);  // the hold fires: playback stops and a recording starts
        runUntilIdle();
        EXPECT_FALSE(playing());
        ASSERT_TRUE(runUntil([&] { return form->recordView->superview() != nullptr; }));
        countBuffers();
        hold(3.1);
        const std::string fresh = form->audioRecorder->recordedTmpFile;
        if (c.slideOff) slide(-300);
        up();
        if (c.slideOff) settle(false);
        else settleUntil([&] { return form->audioUrl == fresh; });
        EXPECT_FALSE(fs::exists(old));
        if (c.slideOff) {
            EXPECT_FALSE(form->hasClip());
            EXPECT_FALSE(fs::exists(fresh));
            EXPECT_FALSE(form->recordButton->isHidden());
            EXPECT_TRUE(form->playButton->isHidden());
        } else {
            EXPECT_EQ(form->audioUrl, fresh);
            EXPECT_EQ(form->audio_length, 3);
            EXPECT_TRUE(fs::exists(fresh));
        }
    }
}

TEST_F(VoiceNoteTest, TheLimitStoresAClipWhileTheFingerIsStillDown) {
    recordFor(form->recordButton, Form::kRecordLimit + 1);
    settleUntil([&] { return form->hasClip(); });
    EXPECT_EQ(form->audio_length, 180);
    EXPECT_FALSE(form->recordView->superview());
    EXPECT_TRUE(form->findButtonView->isEnabled());
    up();
    settle();
    EXPECT_EQ(form->audio_length, 180);
    EXPECT_TRUE(form->hasClip());
}

TEST_F(VoiceNoteTest, ARefusedMicrophoneShowsTheAlertAndRecordsNothing) {
    PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationDenied;
    down(form->recordButton);
    up();
    auto alerts = shownAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title, "无法录音");
    EXPECT_FALSE(form->audioRecorder);
    EXPECT_TRUE(form->findButtonView->isEnabled());
}

}  // namespace
