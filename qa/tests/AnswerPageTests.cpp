// The answer page against the sandbox: text, photo and voice replies (the recorder fed from a
// WAV file, on the manual clock), the answer push, and the addresses a page may open.
#include <gtest/gtest.h>

#include <cmath>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/capture/WavFile.h"
#include "platform/permissions/PermissionProvider.h"
#include "app/Base/AppNotifications.h"
#include "qa/Answer/AnswerDetailWebViewController.h"
#include "qa/tests/QaTestSupport.h"
#include "routing/VXSURLScheme.h"
#include "sandbox/api/learning/QaRoutes.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {

// Gives each test a granted microphone and a sound file to record from, so voice replies run
// without a device or a permission prompt.
class AnswerPageTest : public QaTest {
protected:
    void SetUp() override {
        QaTest::SetUp();
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
        std::string wav = home() + "/reply.wav";
        // 8000 * 130 samples at 8000 per second make 130 seconds of a constant level. That is
        // longer than the 120-second limit, so a recording held too long ends by the limit and not
        // because the sound ran out.
        ASSERT_TRUE(WavFile::write(wav, std::vector<int16_t>(8000 * 130, 6000), 8000, 1));
        Settings::shared()->set("media.microphoneFile", wav);
    }
    Ref<AnswerDetailWebViewController> openPage(const std::string& number = "4008") {
        // The question and teacher numbers go into the address and again into the maker's
        // arguments. Both must agree: the replies and the push cases below are checked against
        // these values.
        std::string url = server.baseURL() + "/wenda/questionAnswer?number=" + number + "&teacher_id=880001";
        auto page = kAnswerDetailWebViewController.makeAs<AnswerDetailWebViewController>(url, std::string("880001"), number);
        EXPECT_TRUE(page);
        push(page);
        return page;
    }
    std::vector<QaReply> replies() { return api->qaRoutes().replies(); }
    // Looks through all script events sent so far, so it stays true after the first refresh and
    // cannot prove a second one on the same page.
    bool refreshed(const Ref<AnswerDetailWebViewController>& page) {
        for (const auto& e : page->sentScriptEvents())
            if (e.name == "setRefresh") return true;
        return false;
    }
    // Holds the talk button for `seconds` of clock, waiting at each step until the recorder has
    // captured every 500-sample buffer that fell due.
    void holdTalk(const Ref<AnswerDetailWebViewController>& page, double seconds) {
        auto bar = page->chatToolBar();
        bar->recordButtonTouchDown();
        // The recorder does not exist until the press has been handled, so the clock moves a
        // little and the wait below confirms that it is recording before it is used.
        advance(0.1);
        ASSERT_TRUE(runUntil([&] { return page->currentRecorder() && page->currentRecorder()->isRecording(); }));
        auto recorder = page->currentRecorder();
        // The counter is shared with the callback because the recorder keeps the callback after
        // this method has returned.
        auto buffers = std::make_shared<long>(0);
        recorder->remainingCallback = [buffers](double) { ++*buffers; };
        for (double t = 0.25; t <= seconds + 1e-9; t += 0.25) {
            advance(0.25);
            // The recorder may stop by itself at its limit; no more buffers would come, so the
            // hold ends early.
            if (!recorder->isRecording()) break;
            // Buffers due after t seconds: at a rate of 8000 that is 16 a second, so 4 after the
            // first quarter. The small addition keeps floor from losing a buffer when the product
            // lands just under a whole number.
            const double due = std::floor(recorder->sampleRate() / 500 * t + 1e-6);
            // Without this wait the manual clock would run ahead of the capture and the clip's
            // length would depend on the machine's speed. A recorder that has stopped ends the
            // wait as well.
            runUntil([&] { return !recorder->isRecording() || double(*buffers) >= due; }, 10);
        }
    }
};

TEST_F(AnswerPageTest, ATextReplyReachesTheSandboxAndRefreshesThePage) {
    auto page = openPage();
    EXPECT_FALSE(page->didSendText("") && !server.requests("/wenda/answer").empty()) << "an empty text sends nothing";
    // A request could still be on its way when didSendText returns, so the absence is checked
    // again once nothing is pending.
    runUntilIdle();
    EXPECT_TRUE(server.requests("/wenda/answer").empty());
    page->didSendText("  谢谢老师，我明白了 ");
    ASSERT_TRUE(runUntil([&] { return refreshed(page); }));
    ASSERT_EQ(replies().size(), 1u);
    EXPECT_EQ(replies()[0].questionNumber, "4008");
    EXPECT_EQ(replies()[0].teacherNumber, "880001");
    EXPECT_EQ(replies()[0].content, "  谢谢老师，我明白了 ") << "sent as typed";
    auto sent = server.requests("/wenda/answer").front();
    // Goes through the field names themselves, so a "pic" or "audio_length" sent with an empty
    // value would fail too.
    for (const auto& [key, value] : sent.fields) {
        EXPECT_NE(key, "pic");
        EXPECT_NE(key, "audio_length");
    }
}

TEST_F(AnswerPageTest, APhotoReplyIsUploadedThenAnswered) {
    auto page = openPage();
    page->sendIamge(UIImage_utils::imageWithColor(UIColor::blueColor(), {300, 200}));
    ASSERT_TRUE(runUntil([&] { return refreshed(page); }));
    ASSERT_EQ(server.requests("/storage/uploadImage").size(), 1u);
    ASSERT_EQ(replies().size(), 1u);
    // The answer carries the id of the uploaded picture, not its address, and an empty text beside
    // it.
    EXPECT_EQ(replies()[0].pic, "100001");
    EXPECT_EQ(replies()[0].content, "");
}

TEST_F(AnswerPageTest, VoiceClipsUnderASecondAreDroppedAndTheLimitStopsAt120Seconds) {
    auto page = openPage();
    // Released at once: nothing sent.
    holdTalk(page, 0.25);
    // holdTalk leaves the button pressed, so the release is a step of its own. The press lasted
    // 0.1 + 0.25 seconds of clock, under the one-second minimum.
    page->chatToolBar()->recordButtonTouchUpInside();
    ASSERT_TRUE(runUntil([&] { return findViewByText("录音时间太短") != nullptr; }));
    EXPECT_TRUE(server.requests("/storage/uploadAudio").empty());
    advance(3);

    // Held past the limit: the recorder stops itself and a 120-second clip goes out.
    holdTalk(page, 121);
    // The button has not been released yet, so the clip can only come from the recorder reaching
    // its limit.
    ASSERT_TRUE(runUntil([&] { return !replies().empty(); }, 30));
    runUntilIdle();
    // One upload in total also shows that the short clip did not go out late.
    ASSERT_EQ(server.requests("/storage/uploadAudio").size(), 1u);
    EXPECT_EQ(replies()[0].audio, "7701");
    EXPECT_EQ(replies()[0].audioLength, "120");
    EXPECT_FALSE(page->chatToolBar()->recordView->superview()) << "the HUD went with the clip";
    page->chatToolBar()->recordButtonTouchUpInside();  // the later release changes nothing
    runUntilIdle();
    EXPECT_EQ(server.requests("/storage/uploadAudio").size(), 1u);
}

TEST_F(AnswerPageTest, TheAnswerPushReloadsOnlyThisAnswer) {
    auto page = openPage();
    // Counts page requests at the server, so a reload shows even when the view looks the same
    // afterwards.
    auto loads = [&] { return server.requests("/wenda/questionAnswer").size(); };
    // The first load has to be over before a push is posted, or its request could be taken for a
    // reload.
    ASSERT_TRUE(runUntil([&] { return loads() >= 1 && page->webView && !page->webView->isLoading(); }));
    runUntilIdle();
    auto center = NSNotificationCenter::defaultCenter();
    // c, p → reloads; each reload is waited for, so a wrong one shows in the count.
    const std::tuple<Json, std::string, bool> cases[] = {
        {12002, "teacher_id=880001&number=4007", false},
        {12002, "teacher_id=880002&number=4008", false},
        {12001, "teacher_id=880001&number=4008", false},
        {"12002", "teacher_id=%38%38%30%30%30%31&number=4008", true},
        {12002, "number=4008", false},
        {12002, "number=4008&teacher_id=880001&x=a=b", true},
    };
    size_t expected = loads();
    // The first three cases each have one thing wrong: the question, the teacher, the code. The
    // fourth has the code as text and the teacher percent-encoded, and both still match. The fifth
    // lacks the teacher. The sixth has the order turned round and an extra malformed pair, which
    // must not spoil the others.
    for (const auto& [c, p, reloads] : cases) {
        SCOPED_TRACE(p);
        center->postNotificationName(kAppRemoteNotification, nullptr, Json{{"c", c}, {"p", p}});
        runUntilIdle();
        if (reloads) {
            ASSERT_TRUE(runUntil([&] { return loads() >= expected + 1; }));
            runUntil([&] { return !page->webView->isLoading(); });
        }
        // The count is carried from case to case, so a reload that should not have happened fails
        // here; the two matching cases end it at the first count plus 2.
        expected += reloads ? 1 : 0;
        EXPECT_EQ(loads(), expected);
    }
    // A name without "=" is kept with a null value, a pair with two "=" is dropped, and
    // percent-encoded UTF-8 is decoded: "%E4%BD%A0" becomes one character.
    EXPECT_EQ(AnswerDetailWebViewController::parsePushQuery("a=1&b&c=x=y&d=%E4%BD%A0"),
              (Json{{"a", "1"}, {"b", nullptr}, {"d", "你"}}));
}

TEST_F(AnswerPageTest, PagesOpenOnlyAddressesTheAllowListAdmits) {
    NSUserDefaults::standardUserDefaults()->removeObjectForKey("TestSegment");  // production: the list applies
    const std::tuple<std::optional<std::string>, bool> cases[] = {
        {std::string("https://m.quorvel.com/wenda/questionAnswer?number=1&teacher_id=2"), true},
        {std::string("http://evil.example/wenda/questionAnswer"), false},
        {std::string("javascript:alert(1)"), false},
        {std::string("file:///etc/passwd"), false},
        {std::nullopt, false},
    };
    // The second address fails on its host, the next two on their scheme, before the host matters.
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url.value_or("-"));
        EXPECT_EQ(kAnswerDetailWebViewController.make(url, std::string("2"), std::string("1")) != nullptr, opens);
        // The two pages differ only for a missing address: the question page opens empty, the
        // answer page does not open.
        EXPECT_EQ(kQuestionWebViewController.make(url) != nullptr, opens || !url);
    }
}

}  // namespace
