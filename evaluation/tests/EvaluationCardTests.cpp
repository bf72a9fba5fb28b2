// The evaluation record as replies send it, the card's height rule and like title, and the
// row's fold of the writer's other evaluations.

#include <gtest/gtest.h>

#include "evaluation/List/BaseCommentListCellContentView.h"
#include "evaluation/List/BaseCommentListTableViewCell.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/StarImageView.h"

namespace {

// Works on records built from JSON text, without a server, so each case states just the fields it
// needs.
class EvaluationCardTest : public UIKitTest {
protected:
    static Ref<CommentModel> model(const std::string& json) { return CommentModel::initWithDic(Json::parse(json)); }
    // Measures a single character in a box 1000 wide, so nothing wraps and the result is the
    // height of one line.
    static CGFloat lineHeight() {
        return NSString_Drawing::sizeWithFont("字", UIFont::systemFontOfSize(13), CGSize{1000, 1e6}).height;
    }
};

TEST_F(EvaluationCardTest, replyFragmentsMapToFields) {
    // Mixes value types on purpose: numeric ids and counts must arrive as strings, flags may be 1
    // or true, and null must count as absent.
    auto m = model(R"({"comment_id": 123, "thumb_up": 7, "has_photo": "1",
        "photo_list": [{"id": "p1", "url": "http://x/a.png"}, {"id": "p2"}],
        "user": {"display_name": "张同学", "url": ""}, "course": {"course_name": "奥数", "purchase_id": 9},
        "additional": {"student": {"info": "追评", "create_time": "昨天"}, "teacher": null},
        "other_comment": [{"comment_id": "a"}, {"comment_id": "b"}, {"comment_id": "c"}, {"comment_id": "d"}, {"comment_id": "e"}],
        "can_modify": 1, "has_more": true, "anonymous": null})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->comment_id.value_or(""), "123");
    EXPECT_EQ(m->thumb_up.value_or(""), "7");
    EXPECT_TRUE(m->showsPhotos());
    EXPECT_EQ(jsonText(m->photo_list[0], "url"), "http://x/a.png");
    EXPECT_EQ(jsonText(m->photo_list[1], "id"), "p2");
    EXPECT_EQ(m->user->display_name.value_or(""), "张同学");
    EXPECT_EQ(m->course->purchase_id.value_or(""), "9");
    // Stops the test here if either level is missing, because the next check dereferences student.
    ASSERT_TRUE(m->additional && m->additional->student);
    EXPECT_EQ(m->additional->student->info.value_or(""), "追评");
    EXPECT_FALSE(m->additional->teacher);
    EXPECT_TRUE(m->can_modify);
    EXPECT_TRUE(m->has_more);
    // Flags left out or null stay false.
    EXPECT_FALSE(m->anonymous || m->has_thumb_up || m->can_addition || m->can_open || m->isShowMore || m->is_my_comment);
    // other_comment stays raw JSON in the record and is turned into models on request, in order
    // and without a cut at five entries.
    auto others = CommentModel::initWithNSArrayDic(m->other_comment);
    ASSERT_EQ(others.size(), 5u);
    EXPECT_EQ(others[4]->comment_id.value_or(""), "e");
    EXPECT_TRUE(CommentModel::initWithNSArrayDic(Json()).empty());
    EXPECT_TRUE(CommentType::initWithNSArrayDic(Json()).empty());
    // "0" photo flag hides the photos even with a list.
    EXPECT_FALSE(model(R"({"has_photo": "0", "photo_list": [{"url": "u"}]})")->showsPhotos());
}

TEST_F(EvaluationCardTest, cardHeightIsASumOfItsParts) {
    // Fixed advances make the wrapping below a matter of arithmetic, independent of the fonts
    // installed.
    useFixedAdvanceText();
    // Text shorter than 22 points still takes 22, so this is the height of any one-line text in
    // the sums below.
    const CGFloat one = std::max<CGFloat>(22, lineHeight());
    // 26 CJK characters of 13 pt fill a line of 375 − 30.
    std::string cjk3;
    // 26 characters take 338 points and fit in 345, while a 27th would need 351. The 55 characters
    // therefore break into 26, 26 and 3.
    for (int i = 0; i < 26 * 2 + 3; ++i) cjk3 += "字";
    // The text wraps at the screen width − 30 into three lines.
    const CGFloat threeLines = NSString_Drawing::sizeWithFont(cjk3, UIFont::systemFontOfSize(13), CGSize{375 - 30, 1e6}).height;
    // Checks the test's own input: if the text didn't wrap into three lines, the "three lines"
    // case would prove nothing.
    EXPECT_GT(threeLines, 2.5 * lineHeight());
    EXPECT_LT(threeLines, 3.5 * lineHeight());
    // With one line at 22, a short text gives 60 + 22 + 10 + 30 = 122 and the compact form 100, as
    // 38 replaces 60. Photos put 66 in place of 10, giving 178. An appended text adds 22 + 30 and
    // a teacher reply 22 + 50, but an empty reply adds nothing.
    struct Case {
        const char* name;
        std::string json;
        bool compact;
        CGFloat expected;
    } cases[] = {
        {"short text", R"({"info": "好"})", false, 60 + one + 10 + 30},
        {"compact", R"({"info": "好"})", true, 38 + one + 10 + 30},
        {"photos", R"({"info": "好", "has_photo": "1", "photo_list": [{"url": "u"}]})", false, 60 + one + 66 + 30},
        {"photo flag without photos", R"({"info": "好", "has_photo": "1", "photo_list": []})", false, 60 + one + 10 + 30},
        {"three lines", R"({"info": ")" + cjk3 + R"("})", false, 60 + threeLines + 10 + 30},
        {"appended text", R"({"info": "好", "additional": {"student": {"info": "再评"}}})", false, 60 + one + 10 + 30 + one + 30},
        {"teacher reply", R"({"info": "好", "additional": {"teacher": {"info": "谢谢"}}})", false, 60 + one + 10 + 30 + one + 50},
        {"empty reply", R"({"info": "好", "additional": {"teacher": {"info": ""}}})", false, 60 + one + 10 + 30},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BaseCommentListCellContentView::heightWithData(model(c.json), c.compact), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(one + 30 + 10 + 60, 122);  // one line of 13 pt stays within the 22-point floor
}

TEST_F(EvaluationCardTest, likeTitlesCountUpTo999) {
    // Covers both edges: a missing, zero or negative count shows the word instead of a number, and
    // 999 is the last count written out, with 1000 already "999+".
    struct Case {
        std::optional<std::string> thumbUp;
        const char* title;
    } cases[] = {{std::nullopt, "有用"}, {"0", "有用"},  {"-3", "有用"},   {"1", "1"},
                 {"998", "998"},         {"999", "999"}, {"1000", "999+"}, {"25000", "999+"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseCommentListCellContentView::countTitle(c.thumbUp), c.title) << c.thumbUp.value_or("nil");
}

TEST_F(EvaluationCardTest, aRowFoldsTheWritersOtherEvaluationsBehindAStrip) {
    useFixedAdvanceText();
    auto m = model(R"({"info": "好", "can_open": true, "comment_num": "7", "has_more": true,
        "other_comment": [{"info": "二"}, {"info": "三"}]})");
    // Both heights come from the card's own rule, so the sums below test only what the row adds
    // around its cards.
    const CGFloat card = BaseCommentListCellContentView::heightWithData(m, false);
    const CGFloat compact = BaseCommentListCellContentView::heightWithData(CommentModel::initWithDic(Json{{"info", "二"}}), true);
    // Folded, the row adds 10 and a strip of 36, and the other evaluations take no height yet.
    EXPECT_DOUBLE_EQ(BaseCommentListTableViewCell::heightWithData(m), card + 10 + 36);

    auto row = make<BaseCommentListTableViewCell>(UITableViewCellStyleDefault, "row");
    row->setFrame({0, 0, 375, BaseCommentListTableViewCell::heightWithData(m)});
    row->setData(m);
    row->layoutIfNeeded();
    EXPECT_FALSE(row->seeMoreView()->isHidden());
    // The writer's own card is already visible, so a comment_num of 7 leaves 6 others.
    EXPECT_EQ(row->moreLabel->text(), "查看该用户其他6条评价");
    EXPECT_TRUE(row->moreView->isHidden());

    m->isShowMore = true;
    // Unfolded, each of the two others adds a compact card. With a card of 122 and compact cards
    // of 100 that makes 122 + 10 + 200 + 36 = 368, against 168 when folded.
    EXPECT_DOUBLE_EQ(BaseCommentListTableViewCell::heightWithData(m), card + 10 + 2 * compact + 36);
    // Only the shared model changed and setData isn't called again, so the row needs a forced
    // layout to pick up the flag.
    row->setNeedsLayout();
    row->layoutIfNeeded();
    EXPECT_FALSE(row->moreView->isHidden());
    EXPECT_EQ(row->moreView->subviews().size(), 2u);
    // The number now matches the two entries in other_comment and no longer follows comment_num.
    EXPECT_EQ(row->moreLabel->text(), "查看该用户其他2条评价");

    // With nothing more to fetch, the strip's 36 points go while the unfolded cards stay.
    m->has_more = false;
    EXPECT_DOUBLE_EQ(BaseCommentListTableViewCell::heightWithData(m), card + 10 + 2 * compact);
}

TEST_F(EvaluationCardTest, originMarksReplaceTheStarsAndFivePhotosAtMost) {
    struct Case {
        const char* fr;
        const char* mark;
    } cases[] = {{"1", "[默认评价]"}, {"2", "[邀请评价]"}, {"0", nullptr}};
    // A fresh card for each origin keeps one case's labels and photo views from reaching the next.
    for (const auto& c : cases) {
        auto card = make<BaseCommentListCellContentView>(CGRect{0, 0, 375, 300});
        Json photos = Json::array();
        // Seven photos exceed the five a card shows. Only the number, tag and position of the
        // views are checked, so no picture has to load.
        for (int i = 0; i < 7; ++i) photos.push_back({{"url", "http://127.0.0.1:1/p" + std::to_string(i) + ".png"}});
        card->setData(CommentModel::initWithDic(Json{{"fr", c.fr}, {"info", "好"}, {"has_photo", "1"}, {"photo_list", photos}}));
        card->layoutIfNeeded();
        // The mark and the stars exclude each other: origins "1" and "2" show their label, while
        // "0" keeps the stars.
        EXPECT_EQ(card->defaultCommentLabel->isHidden(), c.mark == nullptr) << c.fr;
        EXPECT_EQ(card->starImageView->isHidden(), c.mark != nullptr) << c.fr;
        if (c.mark) {
            EXPECT_EQ(card->defaultCommentLabel->text(), c.mark);
        }
        // Must be fatal, since the checks after it index the fifth view.
        ASSERT_EQ(card->photoViews.size(), 5u);
        EXPECT_EQ(card->photoViews[4]->tag, BaseCommentListCellContentView::kFirstPhotoTag + 4);
        // Photos stand 52 points apart from x = 0, which puts the fifth at 208.
        EXPECT_DOUBLE_EQ(card->photoViews[4]->frame().origin.x, 52 * 4);
    }
}

}  // namespace
