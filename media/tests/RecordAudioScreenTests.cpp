/*
 * Opens the recording card and works it through its button actions, checking state, labels, clip
 * and upload result at each stage. A press moves the card from ready to recording, recorded and
 * playing; retry leads back to ready. The fixture grants the microphone, opens the card with a
 * time limit and collects what the send callback delivers. State changes that depend on the
 * recorder are waited for with runUntil, while time on the labels moves with speak or advance. The
 * last test reaches the same card through its registered screen name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "media/MediaScreens.h"
#include "media/RecordAudio/RecordAudioController.h"
#include "network/core/NetTool.h"
#include "network/testing/SandboxUIKitTest.h"
#include "network/tests/NetworkSandboxTest.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"

namespace {

class RecordScreenTest : public SandboxUIKitTest {
protected:
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    Ref<RecordAudioController> screen;
    std::vector<Json> sent;

    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the set-up would carry on over a failed base.
        if (HasFatalFailure()) return;
        NetTool::setHost(host);
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
        root = make<UIViewController>();
        showWindow(root);
    }
    // Does nothing when a test never set screen, as in the one that opens the card by name.
    void releaseScreens() override {
        if (screen) screen->dismiss();
    }
    // Sets the limit before showing the card, so the countdown label starts from it. A later call
    // replaces screen, so a test that opens two cards closes the first one itself.
    Ref<RecordAudioControl> open(int maxTime) {
        screen = RecordAudioController::recordAudioControllerWithSend(
            [this](const Json& result, const Ref<RecordAudioController>&) { sent.push_back(result); });
        screen->setMax_time(maxTime);
        screen->show();
        return screen->recordAudioControl();
    }
    // Lets microphone time pass in buffer steps so the capture thread keeps up.
    void speak(double seconds) {
        // Rounds up to whole buffers: speak(2.3) runs 37 steps, 2.3125 s, and speak(0.5) exactly
        // 8. The small subtraction guards against one step too many through rounding.
        for (double t = 0; t < seconds - 1e-9; t += 0.0625) {
            advance(0.0625);
            runUntil([] { return false; }, 0.004);
        }
    }
    bool toastShown(const std::string& text) {
        // The text may sit in either label of a HUD, so both are compared.
        for (auto& hud : findViewsOfClass<HUDView>(screen->view()))
            if (hud->labelText == text || hud->detailsLabelText == text) return true;
        return false;
    }
};

TEST_F(RecordScreenTest, RecordListenAndRecordAgain) {
    auto card = open(60);
    // Ten below the alert level, so an alert can still appear above the card.
    EXPECT_EQ(screen->window->windowLevel, UIWindowLevelAlert - 10);
    EXPECT_EQ(card->voiceLabel->text(), "00\"");
    EXPECT_EQ(card->tapLabel->text(), "点击图标开始录音");
    EXPECT_TRUE(card->actionView->isHidden());

    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    EXPECT_EQ(card->tapLabel->text(), "再次点击停止录音");
    EXPECT_FALSE(card->swipAnimationView->isHidden());
    speak(2.3);
    EXPECT_EQ(card->voiceLabel->text(), "58\"");  // counts down from the limit
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecorded; }));
    // 2.3125 s were captured and the length counts whole seconds, hence 2.
    EXPECT_EQ(card->timeLength, 2);
    ASSERT_TRUE(card->filePath);
    EXPECT_EQ(card->voiceLabel->text(), "02\"");
    EXPECT_FALSE(card->actionView->isHidden());
    EXPECT_TRUE(card->tapLabel->isHidden());

    card->actionBtnAction();  // listen
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kPlaying);
    advance(1);
    EXPECT_EQ(card->voiceLabel->text(), "01\"");
    // Together with the second above this makes 3 s, past the end of the clip even with encoder
    // padding.
    advance(2);
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kRecorded);  // played to its end

    card->retryBtnAction();
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kReady);
    EXPECT_FALSE(card->filePath);
    // The working count is back at the limit of 60, ready for a fresh countdown.
    EXPECT_EQ(card->timeTmpLength, 60);
}

TEST_F(RecordScreenTest, StopsItselfAtTheLimit) {
    auto card = open(2);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    // One second more than the limit and no second press: the change to recorded must come from
    // the limit itself.
    speak(3);
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecorded; }));
    EXPECT_EQ(card->timeLength, 2);
}

TEST_F(RecordScreenTest, AClipOfNoSecondsIsTooShortAndTheCardIsReadyAgain) {
    auto card = open(60);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    // Half a second counts as 0 whole seconds, which the card refuses; the clip is dropped rather
    // than offered for sending.
    speak(0.5);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return toastShown("录音时间太短"); }));
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kReady);
    EXPECT_FALSE(card->filePath);
}

TEST_F(RecordScreenTest, SendingUploadsTheClipAndHandsTheResultToTheOpener) {
    auto card = open(60);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    // 20 steps, 1.25 s, give a length of 1 second, enough to get past the too-short check.
    speak(1.2);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecorded; }));
    card->sendBtnAction();
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }));
    EXPECT_NE(sent[0].value("url", "").find("/storage/audio/"), std::string::npos);
    EXPECT_EQ(server.requests("/storage/uploadAudio").size(), 1u);
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kRecorded);  // sending changes nothing
    // The card stays in its recorded state after sending, so the test closes it here; dismiss
    // clears the window.
    screen->dismiss();
    EXPECT_EQ(screen->window, nullptr);
}

TEST_F(RecordScreenTest, ClosingWhileRecordingCancelsAndAMissingPermissionExplains) {
    auto card = open(60);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    speak(0.5);
    card->closeBtnAction();
    EXPECT_EQ(screen->window, nullptr);
    // Gives buffers and reports still on their way time to arrive; none of them may move the
    // closed card out of ready.
    advance(1);
    runUntilIdle();
    EXPECT_EQ(card->actionStatus(), RecordAudioControl::kReady);

    PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationDenied;
    auto again = open(60);
    again->actionBtnAction();
    // No wait is needed here: with the permission denied, the alert is up by the time the button
    // action returns.
    ASSERT_FALSE(shownAlerts().empty());
    EXPECT_EQ(shownAlerts().back()->title, "无法录音");
    EXPECT_EQ(again->actionStatus(), RecordAudioControl::kReady);
}

TEST_F(RecordScreenTest, ALimitPastWhatTheDiskHoldsIsHeldToIt) {
    // 16-bit samples at the recorder's 8 kHz: what the temporary folder's free space holds.
    auto fitsNow = [] { return int64_t(std::filesystem::space(NSTemporaryDirectory()).available / 16000); };
    // 8000 samples a second at 2 bytes each are 16000 bytes a second, so 1.6 GB free would hold
    // 100000 seconds.
    const int64_t before = fitsNow();
    // With room for more than 60 seconds, the first card must keep its limit of 60 unchanged.
    ASSERT_GT(before, 60);
    EXPECT_EQ(open(60)->max_time(), 60);
    screen->dismiss();
    // The largest int would need about 34 TB of free space, so an ordinary disk forces the limit
    // down.
    auto card = open(std::numeric_limits<int>::max());
    // Other processes write and delete meanwhile: the limit lies within what the folder held
    // before and after the screen measured it.
    const int64_t after = fitsNow();
    EXPECT_LE(card->max_time(), std::max(before, after));
    // The tenth of slack covers free space that dipped between the two measurements. Multiplying
    // before dividing keeps the integer arithmetic from losing more than a second.
    EXPECT_GE(card->max_time(), std::min(before, after) * 9 / 10);
    // The recorder must get the reduced limit as well, or it would run on past what the card
    // allows.
    EXPECT_LE(card->audioRecorder()->duration, double(std::max(before, after)));
}

TEST_F(RecordScreenTest, AWebPageOpensItByNameAndHearsTheResult) {
    registerMediaScreens(nullptr);
    std::vector<Json> reported;
    auto made = kRecordAudioController.make(30L, [&](const Json& result) { reported.push_back(result); });
    auto opened = std::dynamic_pointer_cast<RecordAudioController>(made);
    ASSERT_TRUE(opened);
    // Here the card is presented like an ordinary view controller instead of through show, so it
    // must sit in that controller's own view.
    root->presentViewController(opened, true);
    // Lets the animated presentation finish before the card is used.
    advance(1);
    auto card = opened->recordAudioControl();
    EXPECT_EQ(card->max_time(), 30);
    EXPECT_EQ(card->superview(), opened->view());
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecording; }));
    speak(1.2);
    card->actionBtnAction();
    ASSERT_TRUE(runUntil([&] { return card->actionStatus() == RecordAudioControl::kRecorded; }));
    card->sendBtnAction();
    ASSERT_TRUE(runUntil([&] { return !reported.empty(); }));
    opened->dismissViewControllerAnimated(true);
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_FALSE(card->filePath);  // the card let go of its clip
}

}  // namespace
