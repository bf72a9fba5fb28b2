// The evaluation summary of a course page and the form for a new evaluation: the state the
// summary takes from its model and what each state shows, the tag rows and heights, and the
// form's hand-over of stars, text and the anonymity flag, with real touches.

#include <gtest/gtest.h>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "video/course/views/VideoAddEvaluationView.h"
#include "video/course/views/VideoEvaluateStatusView.h"

namespace {

using VideoEvaluationViewsTest = UIKitTest;

// Builds the model through the same factory that replies use. The average is fixed at 4.5 because
// the factory gives no model without one. A null tags argument leaves comment_tag out altogether,
// whereas an empty array is passed on as an empty list.
Ref<VideoCourseGeneralCommentModel> summary(bool free, bool can, long users, bool commented, Json tags = Json()) {
    Json d{{"is_free", free}, {"can_comment", can}, {"user_total_number", users}, {"has_comment", commented}, {"average", 4.5}};
    if (!tags.is_null()) d["comment_tag"] = tags;
    return VideoCourseGeneralCommentModel::initWithDic(d);
}

// The tag at index 1 gets type 2 and the others type 1, so two or more tags hold both types for
// the colour check.
Json tagsOf(int count, const char* name = "讲解清楚") {
    Json tags = Json::array();
    for (int i = 0; i < count; ++i) tags.push_back({{"name", name}, {"type", i == 1 ? 2 : 1}});
    return tags;
}

// Without an own evaluation the state adds up: 4 when the course is not free, 2 when commenting is
// allowed, 1 when there are users. Not free, allowed and 3 users give 4 + 2 + 1 = 7. An own
// evaluation with users but no permission to comment gives 8 for a free course and 9 for the
// others.
TEST_F(VideoEvaluationViewsTest, TheStateFollowsFreeCommentUsersAndOwnEvaluation) {
    struct Case {
        bool f, c;
        long n;
        bool h;
        int32_t state;
    };
    const Case cases[] = {
        {true, false, 0, false, 0},
        {true, false, 3, false, 1},
        {true, true, 0, false, 2},
        {true, true, 3, false, 3},
        {false, false, 0, false, 4},
        {false, false, 3, false, 5},
        {false, true, 0, false, 6},
        {false, true, 3, false, 7},
        {true, false, 3, true, 8},
        {false, false, 3, true, 9},
        // Combinations the table does not name keep the state shown.
        {true, true, 3, true, -1},
        {false, false, 0, true, -1},
        {false, true, 0, true, -1},
    };
    // The second argument, 6, is the state shown before the call. A row marked -1 expects that 6
    // back.
    for (const auto& c : cases)
        EXPECT_EQ(VideoEvaluateStatusView::stateForModel(summary(c.f, c.c, c.n, c.h), 6), c.state == -1 ? 6 : c.state)
            << c.f << c.c << c.n << c.h;
    // A null model does not keep the previous state: it gives 4 although 6 was passed in.
    EXPECT_EQ(VideoEvaluateStatusView::stateForModel(nullptr, 6), 4);
}

TEST_F(VideoEvaluationViewsTest, EachStateShowsItsTitleStarsButtonCountAndHint) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto view = make<VideoEvaluateStatusView>(CGRectMake(0, 100, 375, 84));
    root->view()->addSubview(view);
    EXPECT_EQ(view->evaluationState(), 0);
    struct Case {
        Ref<VideoCourseGeneralCommentModel> model;
        int32_t state;
        const char* title;
        bool stars, button;
        // A null count means the label is hidden. An empty text means it is visible with nothing
        // in it, as in state 4, and in state 0 the same label carries the advice to join.
        const char* count;
        bool hint;
    };
    const Case cases[] = {
        {summary(true, false, 3, false), 1, "课程评价", true, false, "3人评价", true},
        {summary(false, true, 0, false), 6, "暂无评价", false, true, nullptr, false},
        {summary(true, false, 0, false), 0, "暂无评价", false, false, "加入课程才可以发表评价哦", false},
        {summary(false, false, 0, false), 4, "暂无评价", false, false, "", false},
        {summary(false, true, 12, false), 7, "课程评价", true, true, nullptr, false},
        {summary(true, false, 2, true), 8, "课程评价", true, false, "2人评价", false},
    };
    for (const auto& c : cases) {
        // One view goes through all the rows, so each state must undo what the one before it
        // showed or hid. The stars, for instance, go away in the second row and have to return in
        // the fifth.
        view->setModel(c.model);
        view->layoutIfNeeded();
        SCOPED_TRACE(c.state);
        EXPECT_EQ(view->evaluationState(), c.state);
        EXPECT_EQ(view->label1->text(), c.title);
        EXPECT_EQ(view->starImageView->isHidden(), !c.stars);
        EXPECT_EQ(view->score->isHidden(), !c.stars);
        EXPECT_EQ(view->evaluateButton->isHidden(), !c.button);
        EXPECT_EQ(view->evaluateCountLabel->isHidden(), c.count == nullptr);
        if (c.count) {
            EXPECT_EQ(view->evaluateCountLabel->text(), c.count);
        }
        EXPECT_EQ(view->bottomView->isHidden(), !c.hint);
    }
    // A state given by hand is drawn until the next layout pass derives it again.
    view->setEvaluationState(2);
    EXPECT_EQ(view->label1->text(), "暂无评价");
    EXPECT_FALSE(view->evaluateButton->isHidden());
    view->setNeedsLayout();
    view->layoutIfNeeded();
    // The view still holds the model of the last table row, free with 2 users and an own
    // evaluation, so the layout pass replaces the 2 set by hand with 8.
    EXPECT_EQ(view->evaluationState(), 8);
    EXPECT_EQ(view->score->text(), "4.5");
}

TEST_F(VideoEvaluationViewsTest, TagsWrapIntoRowsThatSetTheHeights) {
    // Fixed glyph widths make the frames below exact numbers that do not depend on the fonts
    // installed.
    useFixedAdvanceText();
    ASSERT_EQ(UIScreen::mainScreen()->bounds().size.width, 375);
    // Four-character tags are 48 wide: four fit a row of a 375-point screen, the fifth wraps.
    auto frames = VideoEvaluateStatusView::tagFrames(tagsOf(5), 375);
    ASSERT_EQ(frames.size(), 5u);
    // A tag is its text plus 20, here 48 + 20 = 68, and the next one starts 5 further on: 10 + 68
    // + 5 = 83, and the fourth at 10 + 3 * 73 = 229. A fifth would end at 302 + 68 = 370, only 5
    // short of the edge, and goes to a new row at 10 + 26 + 10 = 46.
    EXPECT_EQ(frames[0], CGRectMake(10, 10, 68, 26));
    EXPECT_EQ(frames[1], CGRectMake(83, 10, 68, 26));
    EXPECT_EQ(frames[3], CGRectMake(229, 10, 68, 26));
    EXPECT_EQ(frames[4], CGRectMake(10, 46, 68, 26));
    struct Case {
        Json tags;
        CGFloat tagsHeight;
    };
    // Each row takes 36 and the block 10 more: 5 tags make two rows, 2 * 36 + 10 = 82, and 9 make
    // three, 118. No tags take no height, not even the 10.
    const Case cases[] = {{Json::array(), 0}, {tagsOf(4), 46}, {tagsOf(5), 82}, {tagsOf(9), 118}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoEvaluateStatusView::heightWithSelectedSubject(c.tags), c.tagsHeight) << c.tags.size();

    // The summary's height: the title row, the tags when there are any, the join row in state 1.
    EXPECT_EQ(VideoEvaluateStatusView::heightForModel(nullptr), 40);
    EXPECT_EQ(VideoEvaluateStatusView::heightForModel(summary(false, false, 3, false, Json::array())), 40);
    // Free, no commenting and 3 users is state 1, which adds the join row: 40 + 44 = 84. The last
    // case below allows commenting, which makes it state 3, and the 44 is gone.
    EXPECT_EQ(VideoEvaluateStatusView::heightForModel(summary(true, false, 3, false, Json::array())), 84);
    EXPECT_EQ(VideoEvaluateStatusView::heightForModel(summary(true, false, 3, false, tagsOf(5))), 40 + 82 + 44);
    EXPECT_EQ(VideoEvaluateStatusView::heightForModel(summary(true, true, 3, false, tagsOf(5))), 40 + 82);

    // Laid out: the tag labels, their colours by type, and the join row under the tags.
    auto root = make<UIViewController>();
    showWindow(root);
    auto view = make<VideoEvaluateStatusView>(CGRectMake(0, 0, 375, 166));
    root->view()->addSubview(view);
    view->setModel(summary(true, false, 3, false, tagsOf(5)));
    view->layoutIfNeeded();
    ASSERT_EQ(view->btns.size(), 5u);
    EXPECT_EQ(view->btns[4]->frame(), frames[4]);
    EXPECT_EQ(view->btns[0]->text(), "讲解清楚");
    // Index 1 is the tag that tagsOf gives type 2.
    EXPECT_NE(view->btns[1]->backgroundColor(), view->btns[0]->backgroundColor());
    EXPECT_EQ(view->midView->frame(), CGRectMake(0, 40, 375, 82));
    // The join row starts where the tags end, 40 + 82 = 122. With its own 44 it fills the 166
    // given to the view.
    EXPECT_EQ(view->bottomView->frame().origin.y, 122);
    // A new layout replaces the labels rather than adding to them.
    view->setModel(summary(true, false, 3, false, tagsOf(2)));
    view->layoutIfNeeded();
    EXPECT_EQ(view->btns.size(), 2u);
    // btns alone could be right while old labels stayed on screen, so the labels inside midView
    // are counted as well.
    EXPECT_EQ(findViewsOfClass<UILabel>(view->midView).size(), 2u);
}

// Stands in for the owner of both views and records each callback, so a test can check how often
// it was called and with what.
class FormOwner : public NSObject, public videoAddEvaluationViewDelegate, public ShowAddEvaluationViewDelegate {
public:
    struct Sent {
        std::string text;
        long stars;
        bool anonymous;
    };
    std::vector<Sent> sent;
    std::vector<std::string> tapped;
    int dismissed = 0, asked = 0;
    void tapEvaluateTextWith(const Ref<VideoAddEvaluationView>&, const std::string& text) override { tapped.push_back(text); }
    void sendEvaluateInfoWith(const Ref<VideoAddEvaluationView>&, const std::string& text, long stars, bool anonymous) override {
        sent.push_back({text, stars, anonymous});
    }
    void dissmissWith(const Ref<VideoAddEvaluationView>&) override { ++dismissed; }
    // Adds one for the call plus its stars, so asked is 1 only after a single call that passed no
    // stars.
    void gotoEvaluateVideoClassWith(const Ref<VideoEvaluateStatusView>&, long stars) override { asked += 1 + int(stars); }
};

TEST_F(VideoEvaluationViewsTest, TheFormHandsOverStarsTextAndAnonymityAndChecksNothing) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto owner = make<FormOwner>();
    auto form = make<VideoAddEvaluationView>(CGRectMake(0, 267, 375, 400));
    form->setDelegate(std::static_pointer_cast<videoAddEvaluationViewDelegate>(owner));
    root->view()->addSubview(form);
    EXPECT_EQ(form->viewWithTag(VideoAddEvaluationView::kTextViewTag), form->textView());
    // The width is 230 scaled by 375 / 320, which is 269.53125. A double holds that exactly, so
    // the comparison needs no tolerance.
    EXPECT_EQ(form->allStarBar->frame().size.width, 375.0 / 320 * 230);  // a 667-point screen of scale 2

    // Nothing chosen: the form passes the empty text and no stars on.
    ASSERT_TRUE(tap(form->doneBtn));
    ASSERT_EQ(owner->sent.size(), 1u);
    EXPECT_EQ(owner->sent[0].text, "");
    EXPECT_EQ(owner->sent[0].stars, 0);
    EXPECT_FALSE(owner->sent[0].anonymous);

    // The check box flips on every tap; the stars come from the bar; the text from the editor.
    for (int64_t expected : {1, 0, 1}) {
        ASSERT_TRUE(tap(form->anonymityBtn));
        EXPECT_EQ(form->anonymity, expected);
    }
    form->setStartNumber(2);
    EXPECT_EQ(form->allStarBar->starNumber(), 2);
    // A tap on the text area does not edit in place: it hands the current text to the owner. The
    // owner gives the new text back through updateViewWithText, and the next tap passes that text
    // on.
    ASSERT_TRUE(tap(form->scroView));
    ASSERT_EQ(owner->tapped.size(), 1u);
    form->updateViewWithText("讲得清楚，例题也多，适合预习和复习使用。");
    ASSERT_TRUE(tap(form->doneBtn));
    ASSERT_EQ(owner->sent.size(), 2u);
    EXPECT_EQ(owner->sent[1].text, "讲得清楚，例题也多，适合预习和复习使用。");
    EXPECT_EQ(owner->sent[1].stars, 2);
    EXPECT_TRUE(owner->sent[1].anonymous);
    ASSERT_TRUE(tap(form->scroView));
    EXPECT_EQ(owner->tapped.back(), "讲得清楚，例题也多，适合预习和复习使用。");

    // The close button slides the form away; only then does it leave and tell the owner.
    ASSERT_TRUE(tap(form->closeBtn));
    // Straight after the tap the slide has only begun, so the owner has heard nothing yet. The
    // test clock has to move past the animation before the form leaves its superview and reports.
    EXPECT_EQ(owner->dismissed, 0);
    advance(0.5);
    runUntilIdle();
    EXPECT_EQ(owner->dismissed, 1);
    EXPECT_EQ(form->superview(), nullptr);
}

TEST_F(VideoEvaluationViewsTest, ALongTextScrollsToItsEndAndABlankOneBringsThePlaceholderBack) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto form = make<VideoAddEvaluationView>(CGRectMake(0, 267, 375, 400));
    root->view()->addSubview(form);
    std::string twenty;
    // Twenty lines are enough to outgrow kTextFrameHeight, which the scroll checks below depend
    // on.
    for (int i = 0; i < 20; ++i) twenty += "第" + std::to_string(i + 1) + "行\n";
    form->updateViewWithText(twenty);
    const CGFloat h = form->textView()->frame().size.height;
    EXPECT_GT(h, VideoAddEvaluationView::kTextFrameHeight);
    EXPECT_EQ(form->scroView->contentSize().height, h);
    // The largest offset is the content height less the visible height, so this value puts the
    // last line at the bottom edge.
    EXPECT_EQ(form->scroView->contentOffset().y, h - VideoAddEvaluationView::kTextFrameHeight);
    EXPECT_EQ(form->textView()->text(), twenty);
    EXPECT_EQ(form->textView()->placeHolderLabel()->alpha(), 0);

    // Spaces and line breaks alone count as no text: the editor is emptied, shrinks back to
    // kTextFrameHeight and no further, and the scroll position returns to the top. The placeholder
    // is switched by its alpha, not by being hidden.
    form->updateViewWithText(" \n  ");
    EXPECT_EQ(form->textView()->text(), "");
    EXPECT_EQ(form->textView()->frame().size.height, VideoAddEvaluationView::kTextFrameHeight);
    EXPECT_EQ(form->scroView->contentOffset().y, 0);
    EXPECT_EQ(form->textView()->placeHolderLabel()->alpha(), 1);
    EXPECT_EQ(form->textView()->placeHolderLabel()->text(), "快写下你的评价吧");
}

TEST_F(VideoEvaluationViewsTest, TheSummarysButtonAsksItsDelegateWithNoStars) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto owner = make<FormOwner>();
    auto view = make<VideoEvaluateStatusView>(CGRectMake(0, 100, 375, 40));
    view->setDelegate(std::static_pointer_cast<ShowAddEvaluationViewDelegate>(owner));
    // Not free, commenting allowed and no users is state 6, one of the states that show the
    // button.
    view->setModel(summary(false, true, 0, false));
    root->view()->addSubview(view);
    // The button's visibility is settled during layout, so this pass has to come before the tap.
    layout();
    ASSERT_TRUE(tap(view->evaluateButton));
    EXPECT_EQ(owner->asked, 1);
}

}  // namespace
