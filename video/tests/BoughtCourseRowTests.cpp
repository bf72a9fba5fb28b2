// The bought video course card, filled from records and laid out with the real text measurer:
// its geometry, texts and the one action button per button type, and a tap on the action
// reaching the delegate with the row and its record.

#include <gtest/gtest.h>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "video/download/tests/DownloadFixture.h"
#include "video/myvideos/VideoClassOrderListCell.h"

namespace {

// Turns JSON records into course cards and compares what the row then shows and reports. showRow
// has to come first, since it creates the row and puts it in a shown window; fill can then swap
// the record as often as a test needs. Frames, texts and hidden flags are read straight from the
// row's own views. TapRecorder serves as the delegate and keeps the row and the record of each
// forwarded tap in order, so both can be compared by identity afterwards.
struct TapRecorder : VideoClassOrderDelegate {
    std::vector<std::pair<Ref<VideoClassOrderListCell>, Ref<VideoClassOrderModel>>> taps;
    void videoClassOrderCell_model(const Ref<VideoClassOrderListCell>& cell, const Ref<VideoClassOrderModel>& model) override {
        taps.emplace_back(cell, model);
    }
};

class BoughtCourseRowTest : public DownloadTest {
protected:
    Ref<VideoClassOrderListCell> row;
    // A 375-point row 165 high (the 155-point card and its gap) in a shown window.
    void showRow() {
        auto root = make<UIViewController>();
        showWindow(root);
        row = make<VideoClassOrderListCell>(UITableViewCellStyleDefault, std::string("order"));
        row->setFrame(CGRectMake(0, 64, 375, 165));
        root->view()->addSubview(row);
    }
    // Layout is forced at once, so frames read right after this call belong to the new record and
    // not to the one before it.
    void fill(const Json& record) {
        row->setVideoClassModel(VideoClassOrderModel::initWithDic(record));
        row->layoutIfNeeded();
    }
    // Reads the hidden flags in the fixed order watch, buy again, sold out. A result holding one
    // button therefore also proves that the other two are hidden.
    static std::vector<Ref<UIButton>> shown(const Ref<VideoClassOrderListCell>& r) {
        std::vector<Ref<UIButton>> out;
        for (auto& b : {r->seeButton, r->buyAgainButton, r->soldOutButton})
            if (!b->isHidden()) out.push_back(b);
        return out;
    }
};

TEST_F(BoughtCourseRowTest, TheCardPlacesTheRecordAndShowsOneButtonByType) {
    showRow();
    const std::string cover = server.baseURL() + "/pictures/course.png";
    const Json full = {{"expire_time", "2026.01.01-2026.12.31"},
                       {"expire_tips", "剩余30天"},
                       {"preface", cover},
                       {"title", "英语"},
                       {"teacher", {{"display_name", "王老师"}}},
                       {"progress", "0.5"},
                       {"course_tips", "已学习3节"},
                       {"button", {{"type", "play"}, {"name", "继续观看"}}}};
    fill(full);
    const auto small = UIFont::systemFontOfSize(12);
    // Text sizes are measured with the fonts the labels are expected to use, so the frames below
    // follow the font metrics instead of fixed numbers.
    const CGFloat periodWidth = NSString_Drawing::sizeWithFont("2026.01.01-2026.12.31", small).width;
    const CGFloat oneLine = NSString_Drawing::sizeWithFont("英语", UIFont::systemFontOfSize(15)).height;
    ASSERT_GT(periodWidth, 0);
    ASSERT_GT(oneLine, 0);
    // A single line must be lower than the two-line limit of 38, or the long title further down
    // could not be told from a short one.
    ASSERT_LT(oneLine, 38);
    // The card is 355 wide (10 each side); the title column starts at 132 and is 213 wide.
    const CGFloat titleBottom = 29 + oneLine;
    struct Place {
        const char* what;
        Ref<UIView> view;
        CGRect frame;
    };
    // The numbers fit together: the cover ends at 10 + 112 = 122, and a gap of 10 gives the title
    // column's 132. The access hint starts 5 after the period and ends at 345, the same right edge
    // as the title column and the buttons. The buttons are placed even while hidden, so sold out
    // shares the frame of watch.
    const Place places[] = {
        {"card", row->bgView, CGRectMake(10, 0, 355, 155)},
        {"top part", row->topView, CGRectMake(0, 0, 355, 121)},
        {"bottom strip", row->bottomView, CGRectMake(0, 121, 355, 34)},
        {"period", row->timeLabel, CGRectMake(10, 9, periodWidth, 12)},
        {"access hint", row->usableTimeLabel, CGRectMake(15 + periodWidth, 9, 330 - periodWidth, 12)},
        {"cover", row->iconImageView, CGRectMake(10, 30, 112, 81)},
        {"title", row->videoNameLabel, CGRectMake(132, 29, 213, oneLine)},
        {"teacher", row->teacherNotiLabel, CGRectMake(132, titleBottom + 5, 30, 12)},
        {"teacher's name", row->teacherNameLabel, CGRectMake(162, titleBottom + 5, 183, 12)},
        {"progress", row->progressNoticeLabel, CGRectMake(132, titleBottom + 22, 213, 12)},
        {"progress bar", row->progressView, CGRectMake(132, titleBottom + 39, 213, 8)},
        {"watch", row->seeButton, CGRectMake(265, 3, 80, 28)},
        {"sold out", row->soldOutButton, CGRectMake(265, 3, 80, 28)},
        {"hint line", row->progressInfoLabel, CGRectMake(10, 12, 255, 11)},
    };
    for (const auto& p : places) {
        // The trace names the failing view. EXPECT lets the loop go on, so one run reports every
        // misplaced view.
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(CGRectEqualToRect(p.view->frame(), p.frame))
            << p.view->frame().origin.x << "," << p.view->frame().origin.y << " " << p.view->frame().size.width << "x"
            << p.view->frame().size.height;
    }
    EXPECT_EQ(row->timeLabel->text(), "2026.01.01-2026.12.31");
    EXPECT_EQ(row->usableTimeLabel->text(), "剩余30天");
    EXPECT_EQ(row->videoNameLabel->text(), "英语");
    EXPECT_EQ(row->teacherNotiLabel->text(), "老师:");
    EXPECT_EQ(row->teacherNameLabel->text(), "王老师");
    EXPECT_EQ(row->progressNoticeLabel->text(), "学习进度：");
    EXPECT_EQ(row->progressInfoLabel->text(), "已学习3节");
    EXPECT_DOUBLE_EQ(row->progressView->progress(), 0.5);
    // The cover is requested in pixels, not points: at a screen scale of 2 the 112 by 81 view asks
    // for 224w_162h.
    const int scale = int(UIScreen::mainScreen()->scale());
    ASSERT_TRUE(row->iconImageView->url);
    EXPECT_EQ(row->iconImageView->url->absoluteString(),
              cover + "@1e_" + std::to_string(112 * scale) + "w_" + std::to_string(81 * scale) + "h_1c_0i_1o_90Q_1x.png");
    ASSERT_EQ(shown(row), std::vector<Ref<UIButton>>{row->seeButton});
    EXPECT_EQ(row->seeButton->titleForState(UIControlStateNormal), "继续观看");

    // No period: an empty label 100 wide; a long title is cut to two lines.
    fill({{"title", "小学五年级数学上册分数的加减法与应用题专题精讲"}, {"button", {{"type", "buy"}}}});
    EXPECT_TRUE(CGRectEqualToRect(row->timeLabel->frame(), CGRectMake(10, 9, 100, 12)));
    EXPECT_EQ(row->timeLabel->text(), "");
    EXPECT_EQ(row->videoNameLabel->frame().size.height, 38);
    // This record has no preface, so the row must hold neither a running load nor the picture of
    // the record before it.
    EXPECT_FALSE(row->iconImageView->operation);
    EXPECT_FALSE(row->iconImageView->image());
    // The same cover again is asked for again.
    fill(full);
    EXPECT_TRUE(row->iconImageView->operation);

    struct Kind {
        Json button;
        Ref<UIButton> expected;
    };
    // Only play, buy and dropdown bring up a button. An empty or unknown type such as gift counts
    // as hidden and does not fall back to some default button.
    const Kind kinds[] = {
        {{{"type", "buy"}}, row->buyAgainButton},
        {{{"type", "dropdown"}}, row->soldOutButton},
        {{{"type", "hidden"}}, nullptr},
        {{{"type", ""}}, nullptr},
        {{{"type", "gift"}}, nullptr},
        {nullptr, nullptr},  // no button at all, after one was shown
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.button.dump());
        // Each round first shows the watch button, so an empty result proves that the refill took
        // it away and not that it was never there.
        fill({{"button", {{"type", "play"}}}});
        ASSERT_EQ(shown(row).size(), 1u);
        Json record = {{"title", "英语"}};
        // The null case leaves the key out altogether, which is a different input from a button
        // object with an unusable type.
        if (!k.button.is_null()) record["button"] = k.button;
        fill(record);
        EXPECT_EQ(shown(row), k.expected ? std::vector<Ref<UIButton>>{k.expected} : std::vector<Ref<UIButton>>{});
    }
}

TEST_F(BoughtCourseRowTest, ATapOnTheActionReachesTheDelegateWithTheRowAndItsRecord) {
    showRow();
    auto recorder = std::make_shared<TapRecorder>();
    row->delegate = recorder;
    fill({{"title", "英语"}, {"url", "https://m.example.test/video/1"}, {"button", {{"type", "play"}, {"name", "立即观看"}}}});
    // Taken before the null assignment below, so the comparison shows that the very same record
    // object stays in place.
    auto record = row->videoClassModel();
    // A missing record keeps the one shown.
    row->setVideoClassModel(nullptr);
    layout();
    EXPECT_EQ(row->videoClassModel(), record);
    EXPECT_EQ(tap(row->seeButton), row->seeButton);
    fill({{"title", "英语"}, {"button", {{"type", "buy"}}}});
    auto second = row->videoClassModel();
    EXPECT_EQ(tap(row->buyAgainButton), row->buyAgainButton);
    fill({{"title", "英语"}, {"button", {{"type", "dropdown"}}}});
    // The sold out button is visible but leads nowhere: three buttons are tapped in this test, yet
    // two taps arrive at the delegate.
    tap(row->soldOutButton);
    ASSERT_EQ(recorder->taps.size(), 2u);
    EXPECT_EQ(recorder->taps[0].first, row);
    EXPECT_EQ(recorder->taps[0].second, record);
    // The second tap carries the record filled last, so the row hands over its current record and
    // not the one it had when the delegate was set.
    EXPECT_EQ(recorder->taps[1].second, second);
}

}  // namespace
