// The frame-based teacher header of the list model: heights, segments, the facts row, the
// avatar's photo count, the pinned tab bar and the audio bubble against the sandbox's clip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "teacher/View/head/TeacherDetailAHeadView.h"
#include "teacher/tests/TeacherTest.h"

namespace {

// Builds TeacherDetailAHeadView from hand-written teacher JSON and checks its sizes, labels, tap
// routing, pinning and audio states. teacherJson gives a teacher without videos, medals or audio;
// a test adds keys to its copy and passes it to header, which makes the model, sizes and mounts
// the view and attaches a new HeaderRecorder. The recorder turns delegate calls into strings in
// order of arrival, so one vector comparison shows which taps got through and which did not. The
// audio test also relies on the sandbox server, whose request log shows when the clip was fetched.
struct HeaderRecorder : NSObject, TeacherDetailAHeadViewDelegate {
    std::vector<std::string> calls;
    void teacherDetailAHeadViewSegemntControlSeleted(const Ref<LineSegmentControl>& control) override {
        calls.push_back("segment " + std::to_string(control->currentIndex()));
    }
    void teacherDetailAHeadViewAvtorTapAction(const Ref<TeacherDetailAHeadView>&) override { calls.push_back("avatar"); }
    void teacherDetailAHeadViewCertificationBtnAction(const Ref<TeacherDetailAHeadView>&) override { calls.push_back("certs"); }
    void teacherDetailAHeadViewGoodCommentBtnAction(const Ref<TeacherDetailAHeadView>&) override { calls.push_back("comments"); }
};

// Numbers are given as strings. A school_age of "-1" must come out as "30年以上教龄", the two certs as
// "2项认证", and a photo_count of "0" must hide the count strip.
Json teacherJson() {
    return {{"number", "880001"},    {"name", "王老师"},   {"sex", "1"},
            {"view_times", "3208"},  {"school_age", "-1"}, {"certs", Json::array({"身份认证", "学历认证"})},
            {"comment_count", "57"}, {"photo_count", "0"}};
}

class TeacherSecondHeaderTest : public TeacherTest {
protected:
    // Earlier headers stay in the root view when a test calls this twice, but `recorder` then
    // belongs to the newest one.
    Ref<TeacherDetailAHeadView> header(const Json& teacher) {
        auto model = TeacherModel::initWithDic(teacher);
        // A null model counts as having no videos, so the height can still be worked out.
        const bool videos = model && !model->videos.empty();
        auto view = make<TeacherDetailAHeadView>(CGRect{0, 0, 320, TeacherDetailAHeadView::headHeight(videos, true)}, model);
        root->view()->addSubview(view);
        // A new recorder per header starts with an empty list, so taps on an earlier header cannot
        // leak into a later comparison.
        recorder = make<HeaderRecorder>();
        view->setDelegate(recorder);
        layout();
        return view;
    }
    // Gives null when the tag is missing or is not a button, so callers assert on the result
    // before using it.
    static Ref<UIButton> fact(const Ref<TeacherDetailAHeadView>& view, long tag) {
        return std::dynamic_pointer_cast<UIButton>(view->detailArea->viewWithTag(tag));
    }
    Ref<HeaderRecorder> recorder;
};

TEST_F(TeacherSecondHeaderTest, HeightsSegmentsAndTheFactsRow) {
    // From the base of 140, the second flag adds 30 (170) and videos add 200 (340).
    EXPECT_EQ(TeacherDetailAHeadView::headHeight(false, false), 140);
    EXPECT_EQ(TeacherDetailAHeadView::headHeight(false, true), 170);
    EXPECT_EQ(TeacherDetailAHeadView::headHeight(true, false), 340);
    // Exactly 60 stays in seconds; 75 is split as 1 × 60 + 15.
    EXPECT_EQ(TeacherDetailAHeadView::audioLengthText(60), "60\"");
    EXPECT_EQ(TeacherDetailAHeadView::audioLengthText(75), "1'15\"");

    auto plain = header(teacherJson());
    EXPECT_FALSE(plain->parallaxheadView());
    EXPECT_EQ(plain->segmentControl->btnArray().size(), 2u);
    // The view itself was sized with the second flag on, yet the content area keeps the base 140
    // without the extra 30.
    EXPECT_EQ(plain->contentArea->frame().size.height, 140);  // no videos, audio or medals
    ASSERT_TRUE(fact(plain, 20) && fact(plain, 21) && fact(plain, 22));
    EXPECT_EQ(fact(plain, 20)->titleForState(UIControlStateNormal), "30年以上教龄");
    EXPECT_EQ(fact(plain, 21)->titleForState(UIControlStateNormal), "2项认证");
    EXPECT_EQ(fact(plain, 22)->titleForState(UIControlStateNormal), "57条评价");
    EXPECT_EQ(plain->nameLabel->text(), "王老师");
    EXPECT_EQ(plain->viewCountLabel->text(), "(3208人看过)");
    EXPECT_EQ(plain->sexImageView->image(), UIImage::imageNamed("ic_character_blue"));

    // 教龄 selects the second segment, which is reported like a tap; the others go to the delegate.
    tap(fact(plain, 20));
    tap(fact(plain, 21));
    tap(fact(plain, 22));
    EXPECT_EQ(plain->currentSegmentSelectIndex(), 1u);
    // No photos: no count strip, and the avatar sends nothing.
    EXPECT_TRUE(plain->photoView->numberLabel->isHidden());
    tap(plain->photoView);
    // Four taps give three entries: the whole list is compared, so a call from the avatar would
    // fail here.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"segment 1", "certs", "comments"}));

    Json rich = teacherJson();
    rich["school_age"] = "12";
    rich["photo_count"] = "8";
    rich["other_info_url"] = "https://m.example.test/t/880001/more";
    rich["videos"] = Json::array({{{"video_id", "v1"}, {"name", "试听课"}}});
    rich["medal_list"] = Json::array({{{"url", "https://img.example.test/m1.png"}, {"desc", "特级教师"}}});
    auto full = header(rich);
    ASSERT_TRUE(full->parallaxheadView());
    EXPECT_EQ(full->segmentControl->btnArray().size(), 3u);
    // With videos the content area starts 170 points down instead of at the top.
    EXPECT_EQ(full->contentArea->frame().origin.y, 170);
    EXPECT_EQ(fact(full, 20)->titleForState(UIControlStateNormal), "12年教龄");
    EXPECT_EQ(full->medalRow->subviews().size(), 2u);  // the badge and the line under the row
    ASSERT_TRUE(full->alertButton);
    EXPECT_FALSE(full->photoView->numberLabel->isHidden());
    EXPECT_EQ(full->photoView->numberLabel->text(), "8张照片");
    tap(full->photoView);
    // Only the avatar tap is listed, because this header has its own recorder.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"avatar"}));
}

TEST_F(TeacherSecondHeaderTest, TheTabBarPinsAtItsThreshold) {
    // The two offsets lie one point apart on either side of the threshold, -40 without videos and
    // -104 with them, so an off-by-one in the comparison shows up.
    struct Case {
        bool videos;
        double below, atOrAbove;
    };
    for (const auto& c : {Case{false, -41, -40}, Case{true, -105, -104}}) {
        SCOPED_TRACE(c.videos);
        Json t = teacherJson();
        if (c.videos) t["videos"] = Json::array({{{"video_id", "v1"}}});
        auto view = header(t);
        auto parent = make<UIView>(root->view()->bounds());
        root->view()->addSubview(parent);
        // The pinned bar is moved into this view, so it has to be set before the first scroll
        // call.
        view->parentConstainView = parent;
        auto scroll = make<UIScrollView>(root->view()->bounds());
        scroll->setContentSize({320, 2000});
        scroll->setContentOffset({0, c.below});
        // This scroll view is given no delegate, so the handler is called by hand after each
        // change of offset.
        view->scrollViewDidScroll(scroll);
        EXPECT_EQ(view->segmentControl->superview(), view->segmentStrip);
        scroll->setContentOffset({0, c.atOrAbove});
        view->scrollViewDidScroll(scroll);
        EXPECT_EQ(view->segmentControl->superview(), parent);
        EXPECT_EQ(view->segmentControl->frame().origin.y, 64);
        scroll->setContentOffset({0, c.below});
        view->scrollViewDidScroll(scroll);
        EXPECT_EQ(view->segmentControl->superview(), view->segmentStrip);
        // Unpinning must reset the origin too; a leftover 64 would put the bar too low inside its
        // strip.
        EXPECT_EQ(view->segmentControl->frame().origin.y, 0);
    }
}

TEST_F(TeacherSecondHeaderTest, TheAudioBubbleDownloadsOncePlaysAndStops) {
    Json t = teacherJson();
    const std::string url = server.baseURL() + "/media/teacher-intro.mp3";
    t["audio"] = {{"url", url}, {"audio_length", 75}};
    auto view = header(t);
    EXPECT_EQ(view->audioLengthLabel->text(), "1'15\"");
    EXPECT_FALSE(view->audioArea->isHidden());
    view->audioPlayAction();
    EXPECT_TRUE(view->spinner->isAnimating());
    view->audioPlayAction();  // joins the download
    // The player appears only once the clip has arrived, so it serves as the sign that the
    // download is over.
    ASSERT_TRUE(runUntil([&] { return view->audioPlayer != nullptr; }));
    EXPECT_EQ(server.requests("/media/teacher-intro.mp3").size(), 1u);
    EXPECT_FALSE(view->spinner->isAnimating());
    EXPECT_TRUE(view->speakerImageView->isAnimating());
    // Moves the clock just past the end of the clip; the duration is read while the player still
    // exists.
    advance(view->audioPlayer->duration() + 0.05);
    EXPECT_FALSE(view->speakerImageView->isAnimating());
    EXPECT_FALSE(view->audioPlayer);

    // Cached: at once, without a request; a tap while playing stops it.
    view->audioPlayAction();
    ASSERT_TRUE(view->audioPlayer);
    EXPECT_TRUE(view->audioPlayer->isPlaying());
    view->audioPlayAction();
    EXPECT_FALSE(view->speakerImageView->isAnimating());
    EXPECT_EQ(server.requests("/media/teacher-intro.mp3").size(), 1u);
    // The stop above is judged by the speaker icon; after this call the player itself must be gone
    // too.
    view->clearAudio();
    EXPECT_FALSE(view->audioPlayer);
}

}  // namespace
