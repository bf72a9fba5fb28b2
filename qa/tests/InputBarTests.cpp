// The two input bars: growth and its clamp, the mode transitions and the keyboard cases as
// tables, the Send key, the photo button, and the placeholder's padding; checked on the
// views and in the screen dump.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ScreenDump.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/testing/TextTyping.h"
#include "qa/InputBar/VXAnswerMessageToolBar.h"
#include "qa/InputBar/VXMessageToolbar.h"
#include "qa/tests/QaTestSupport.h"

namespace {

// Stands in for both delegates, the bar's and the panel's, and writes their calls into one list,
// so a test can compare the whole order at once.
class BarEvents : public VXAnswerMessageToolBarDelegate, public DXChatBarMoreViewDelegate {
public:
    std::vector<CGFloat> heights;
    std::vector<std::string> sent, actions;
    // Set to false to play a delegate that refuses the text; the refused text is then not recorded
    // in `sent`.
    bool takesText = true;
    void didChangeFrameToHeight(CGFloat h) override { heights.push_back(h); }
    bool didSendText(const std::string& text) override {
        if (!takesText) return false;
        sent.push_back(text);
        return true;
    }
    bool didStartRecordingVoiceAction(const Ref<UIView>&) override { return note("start"); }
    bool didCancelRecordingVoiceAction(const Ref<UIView>&) override { return note("cancel"); }
    bool didFinishRecoingVoiceAction(const Ref<UIView>&) override { return note("finish"); }
    bool didDragOutsideAction(const Ref<UIView>&) override { return note("out"); }
    bool didDragInsideAction(const Ref<UIView>&) override { return note("in"); }
    bool moreViewPhotoAction(const Ref<DXChatBarMoreView>&) override { return note("photo"); }
    bool moreViewTakePicAction(const Ref<DXChatBarMoreView>&) override { return note("camera"); }
    bool note(const std::string& what) {
        actions.push_back(what);
        return true;
    }
};

class InputBarTest : public QaTest {
protected:
    void SetUp() override {
        QaTest::SetUp();
        host = make<UIViewController>();
        push(host);
        CGSize size = host->view()->bounds().size;
        // The frame is deliberately lower than one row, so the bar has to raise itself.
        bar = make<VXAnswerMessageToolBar>(CGRect{{0, size.height - 30}, {size.width, 30}});
        events = std::make_shared<BarEvents>();
        // The bar holds its delegate weakly; the fixture's `events` member keeps it alive for the
        // length of the test.
        bar->delegate = Weak<VXAnswerMessageToolBarDelegate>(events);
        host->view()->addSubview(bar);
        cast<DXChatBarMoreView>(bar->moreView)->delegate = Weak<DXChatBarMoreViewDelegate>(events);
        bar->regeditKeyboardNotification();
        layout();
    }
    CGFloat bottom() const { return bar->frame().origin.y + bar->frame().size.height; }
    // Moves the clock past the bar's animations and then lays out, so that frames are read in
    // their final place.
    void settle() {
        advance(0.5);
        layout();
    }

    Ref<UIViewController> host;
    Ref<VXAnswerMessageToolBar> bar;
    std::shared_ptr<BarEvents> events;
};

TEST_F(InputBarTest, TheBarGrowsWithTheTextUpToItsClamp) {
    EXPECT_EQ(bar->frame().size.height, 46) << "a 30-point frame is raised to one row";
    bar->willShowInputTextViewToHeight(36);  // from the empty text's own height to one row
    // Drops the report caused by the line above, so the list compared below holds only what the
    // table causes.
    events->heights.clear();
    CGFloat rest = bar->frame().size.height, screenBottom = bottom();
    // text view height asked → bar height
    const std::pair<CGFloat, CGFloat> cases[] = {{20, rest},        {36, rest},        {60, rest + 24},
                                                 {200, rest + 164}, {480, rest + 164}, {36, rest}};
    // Asked heights are held between 36 and 200: 20 counts as 36, 60 adds 60 - 36 = 24, 200 adds
    // 164, and 480 adds no more than 200 does.
    for (const auto& [asked, height] : cases) {
        bar->willShowInputTextViewToHeight(asked);
        EXPECT_EQ(bar->frame().size.height, height) << asked;
        EXPECT_EQ(bottom(), screenBottom) << "the bottom edge stays";
    }
    // Six requests give three reports: the delegate hears only of real changes, so 20 and 36 at
    // rest, and 480 after 200, are silent.
    EXPECT_EQ(events->heights, (std::vector<CGFloat>{rest + 24, rest + 164, rest}));
    // The clamp itself has a ceiling: asking for 500 leaves it at 200.
    bar->setMaxTextInputViewHeight(500);
    EXPECT_EQ(bar->maxTextInputViewHeight(), 200);
}

TEST_F(InputBarTest, ButtonsMoveTheBarBetweenItsModes) {
    // One tap and the full state expected after it. The steps of a case build on each other, so
    // their order matters.
    struct Step {
        const char* tap;  // "voice", "more", "text" (into the text view), "end"
        bool voice, more, talkShown;
        CGFloat height;
    };
    // One row of 46 above the keyboard. The open panel's 136 is the same row plus 90.
    const CGFloat keyboard = 46 + UIKeyboard::kHeight;
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"panel, then back to the keyboard", {{"more", false, true, false, 136}, {"more", false, false, false, keyboard}}},
        {"keyboard up, then the panel takes its place, then the field brings the keyboard back",
         {{"text", false, false, false, keyboard}, {"more", false, true, false, 136}, {"text", false, false, false, keyboard}}},
        {"voice and back", {{"voice", true, false, true, 46}, {"voice", false, false, false, keyboard}}},
        {"voice, then the panel", {{"voice", true, false, true, 46}, {"more", false, true, false, 136}}},
        {"the panel closed by end editing", {{"more", false, true, false, 136}, {"end", false, false, false, 46}}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        bar->endEditing(true);
        // The cases share one bar. Ending the editing closes the keyboard and the panel but does
        // not leave voice mode, so the buttons and the field are put back by hand.
        bar->styleChangeButton->setSelected(false);
        bar->recordButton->setHidden(true);
        bar->inputTextView->setHidden(false);
        settle();
        for (const auto& step : steps) {
            SCOPED_TRACE(step.tap);
            std::string what = step.tap;
            if (what == "voice") bar->buttonAction(bar->styleChangeButton);
            else if (what == "more") bar->buttonAction(bar->moreButton);
            else if (what == "text") bar->inputTextView->becomeFirstResponder();
            else bar->endEditing(true);
            settle();
            EXPECT_EQ(bar->styleChangeButton->isSelected(), step.voice);
            EXPECT_EQ(bar->moreButton->isSelected(), step.more);
            EXPECT_EQ(!bar->recordButton->isHidden(), step.talkShown);
            // The talk button and the text field share one place, so exactly one of them may be
            // visible.
            EXPECT_EQ(bar->inputTextView->isHidden(), step.talkShown);
            EXPECT_EQ(bar->frame().size.height, step.height);
            // The panel is a subview of the bar only while it is open; closing it takes it out and
            // does not just hide it.
            EXPECT_EQ(bar->moreView->superview() == bar, step.more);
        }
    }
    // In the dump: the panel's two items, the history item hidden.
    bar->endEditing(true);
    settle();
    bar->buttonAction(bar->moreButton);
    settle();
    // The dump lists what is drawn, so the hidden history item must be missing from it although
    // the panel has one.
    std::string dump = ScreenDump::dumpScreen();
    EXPECT_NE(dump.find("照片"), std::string::npos) << dump;
    EXPECT_NE(dump.find("拍照"), std::string::npos);
    EXPECT_EQ(dump.find("历史消息"), std::string::npos);
    auto panel = cast<DXChatBarMoreView>(bar->moreView);
    panel->photoButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    panel->takePicButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(events->actions, (std::vector<std::string>{"photo", "camera"}));
}

TEST_F(InputBarTest, SendKeySendsTheWholeTextAndVoiceModeDropsIt) {
    bar->inputTextView->becomeFirstResponder();
    TextTyping::type(*bar->inputTextView, " 老师好 ");
    // A line break typed alone is the Send key: it sends what is in the field and is not added to
    // the text.
    TextTyping::type(*bar->inputTextView, "\n");
    runUntilIdle();
    EXPECT_EQ(events->sent, (std::vector<std::string>{" 老师好 "}));
    EXPECT_EQ(bar->inputTextView->text(), "");

    events->takesText = false;
    TextTyping::type(*bar->inputTextView, "留着\n");
    EXPECT_EQ(bar->inputTextView->text(), "留着") << "a delegate that does not send keeps the text, without a line break";
    events->takesText = true;
    // Going to voice mode throws away the refused text, and the bar returns to one row.
    bar->buttonAction(bar->styleChangeButton);
    settle();
    EXPECT_EQ(bar->inputTextView->text(), "");
    EXPECT_EQ(bar->frame().size.height, 46);
}

TEST_F(InputBarTest, TheTalkButtonReportsInItsOrder) {
    bar->buttonAction(bar->styleChangeButton);
    settle();
    // Calls the button's handlers directly in the order a finger would cause them. Sliding out and
    // back in still finishes the clip; only lifting the finger outside cancels it.
    bar->recordButtonTouchDown();
    bar->recordDragOutside();
    bar->recordDragInside();
    bar->recordButtonTouchUpInside();
    bar->recordButtonTouchDown();
    bar->recordButtonTouchUpOutside();
    EXPECT_EQ(events->actions, (std::vector<std::string>{"start", "out", "in", "finish", "start", "cancel"}));
    // The recording view must be gone after a cancel as well as after a finished clip.
    EXPECT_FALSE(bar->recordView->superview());
}

TEST_F(InputBarTest, PlaceholdersArePaddedOrCutToTheWidth) {
    auto centred = make<XHMessageTextView>(CGRect{{0, 0}, {220, 36}});
    centred->setPlaceHolderTextAlignment(1);
    centred->setPlaceHolder(std::string("12345678"));
    // Centring is done with spaces: the eight digits get six on each side at this width.
    EXPECT_EQ(centred->placeHolder(), std::optional<std::string>("      12345678      "));
    auto left = make<XHMessageTextView>(CGRect{{0, 0}, {220, 36}});
    left->setPlaceHolder(std::string("一二三四五六七八九十一二三四"));
    // Fourteen characters are too wide for the same width, so four are kept and three dots follow.
    EXPECT_EQ(left->placeHolder(), std::optional<std::string>("一二三四..."));
    EXPECT_EQ(XHMessageTextView::numberOfLinesForMessage(std::string(66, 'a')), 3u);
}

// Notes the field's text at the moment the photo is reported, which shows whether it was emptied
// before or after the call.
class PhotoBarEvents : public VXMessageToolbarDelegate {
public:
    std::vector<std::string> log;
    Ref<VXMessageToolbar> bar;
    bool didSendImage() override {
        log.push_back("image with text \"" + bar->inputTextView->text() + "\"");
        return true;
    }
};

TEST_F(InputBarTest, ThePhotoBarDropsTheTextBeforeThePhotoAndFollowsTheKeyboard) {
    CGSize size = host->view()->bounds().size;
    auto photoBar = make<VXMessageToolbar>(CGRect{{0, size.height - 46}, {size.width, 46}});
    auto photoEvents = std::make_shared<PhotoBarEvents>();
    photoEvents->bar = photoBar;
    photoBar->delegate = Weak<VXMessageToolbarDelegate>(photoEvents);
    // The fixture's bar sits at the same bottom edge, so it makes way for the one under test.
    bar->removeFromSuperview();
    host->view()->addSubview(photoBar);
    layout();
    photoBar->inputTextView->becomeFirstResponder();
    settle();
    EXPECT_EQ(photoBar->frame().size.height, 46 + UIKeyboard::kHeight);
    TextTyping::type(*photoBar->inputTextView, "这道题\n");
    EXPECT_EQ(photoBar->inputTextView->text(), "这道题") << "no delegate sending: the text stays, no line break";
    tap(photoBar->photoButton);
    settle();
    // The empty quotes show that the text was already dropped when the delegate was called.
    EXPECT_EQ(photoEvents->log, (std::vector<std::string>{"image with text \"\""}));
    EXPECT_EQ(photoBar->frame().size.height, 46) << "the keyboard went down";
}

}  // namespace
