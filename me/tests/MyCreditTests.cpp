// The my-credit page as the client opens it: the router's "student_mycr" link from the personal
// tab, through the app's registrations, against the sandbox's evaluations received; tabs by
// touches.

#include <algorithm>
#include <string>
#include <vector>

#include "me/credit/MyCreditCell.h"
#include "me/credit/MyCreditViewController.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "me/tests/MeScenarioTest.h"
#include "ui/base/hud/NoRecordView.h"

namespace {

// Opens the credit page through its router link as the signed-in student and checks its four tabs:
// all, good, medium and bad. Tab numbers double as ratings: tab 2 asks with face_type "2" and
// fills creditModels[2], while tab 0 sends no rating. Tests switch tabs, then compare the request
// log with the rows on show; server faults stand in for a slow or broken network. The last test
// leaves the page aside and measures cells directly.
class MyCreditTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchSignedIn();
    }
    // The layout pass after settle puts the cells in place, as the tests read them straight away.
    // Null when the link leads to any other page.
    Ref<MyCreditViewController> openCredit() {
        VXSURLScheme::sendTotarget_handleWithUrl(meTab()->viewControllers().front(), "diziruzeziv://o.c?a=student_mycr");
        settle();
        layout();
        return std::dynamic_pointer_cast<MyCreditViewController>(visibleController());
    }
    // Walks the table's rows in order, so the result is from top to bottom without sorting. A row
    // that has no cell is skipped, which is why the tests check the size before they index.
    std::vector<Ref<MyCreditCell>> cells(const Ref<MyCreditViewController>& page) {
        std::vector<Ref<MyCreditCell>> shown;
        for (long i = 0; i < page->tableView->numberOfRowsInSection(0); ++i)
            if (auto cell = std::dynamic_pointer_cast<MyCreditCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath(i, 0))))
                shown.push_back(cell);
        return shown;
    }
    // A button without an attributed title gives an empty string, so the comparison fails instead
    // of the test crashing. The tab must be the index of an existing button, as it is not checked.
    static std::string title(const Ref<MyCreditViewController>& page, long tab) {
        auto attributed = page->segment->btnItems[size_t(tab)]->attributedTitleForState(UIControlStateNormal);
        return attributed ? attributed->string() : "";
    }
    void tapTab(const Ref<MyCreditViewController>& page, long tab) { tap(page->segment->btnItems[size_t(tab)]); }
};

TEST_F(MyCreditTest, TheLinkOpensAllWithCountsAndEachTabKeepsItsRating) {
    auto page = openCredit();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    EXPECT_EQ(page->titleLabel->text(), "我的信用");
    auto asked = server.requests("/comment/studentComment");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].field("next_cursor"), "1");
    EXPECT_FALSE(std::any_of(asked[0].fields.begin(), asked[0].fields.end(), [](auto& f) { return f.first == "face_type"; }))
        << "全部 sends no rating";
    EXPECT_EQ(title(page, 1), "好评\n(1)");
    EXPECT_EQ(title(page, 2), "中评\n(1)");
    EXPECT_EQ(title(page, 3), "差评\n(0)");
    // Two rows draw one card: the first open at the bottom, the last at the top.
    auto rows = cells(page);
    ASSERT_EQ(rows.size(), 2u);
    // Style 1 is the first of several rows, 3 the last and 0 a single one. The separator shows
    // only where another row follows, so the last row hides it.
    EXPECT_EQ(rows[0]->cellStyle(), 1);
    EXPECT_EQ(rows[1]->cellStyle(), 3);
    EXPECT_FALSE(rows[0]->lineImageView->isHidden());
    EXPECT_TRUE(rows[1]->lineImageView->isHidden());
    EXPECT_EQ(rows[0]->nameLabel->text(), "陈建国:");
    EXPECT_EQ(rows[0]->levelLabel->text(), "好评");
    EXPECT_EQ(rows[1]->levelLabel->text(), "中评");
    EXPECT_EQ(rows[1]->courseLabel->text(), "科目：少儿英语口语");

    tapTab(page, 2);
    settle();
    asked = server.requests("/comment/studentComment");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].field("face_type"), "2");
    rows = cells(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->cellStyle(), 0) << "a lone record draws the whole card";
    EXPECT_TRUE(rows[0]->lineImageView->isHidden());
    EXPECT_EQ(rows[0]->levelLabel->text(), "中评");

    // No bad evaluations: the empty state over a list that does not scroll; back to one that has.
    tapTab(page, 3);
    settle();
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(findViewByText("亲！没有评价噢~"));
    EXPECT_FALSE(page->tableView->scrollEnabled);
    tapTab(page, 1);
    settle();
    // The empty tab switched scrolling off on a table that all tabs share, so a tab with records
    // has to switch it on again.
    EXPECT_TRUE(page->tableView->scrollEnabled);
    EXPECT_FALSE(findViewByText("亲！没有评价噢~"));
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 1);
    // The tab already loaded asks nothing again.
    const size_t before = server.requests("/comment/studentComment").size();
    tapTab(page, 1);
    settle();
    EXPECT_EQ(server.requests("/comment/studentComment").size(), before);
}

TEST_F(MyCreditTest, AReplyForATabLeftBehindIsDropped) {
    auto page = openCredit();
    ASSERT_TRUE(page);
    // 中评 and then 差评 before the first answer is in: the server holds the medium reply until
    // the tab has changed. The loading cover takes the touches meanwhile, so the second switch
    // is told in code.
    SandboxFault held;
    // The request is logged at once but its reply waits until the faults are cleared. With times
    // at 1 only the medium request is held, and the one for "差评" is answered normally.
    held.holdBody = true;
    held.times = 1;
    server.setFault("POST", "/comment/studentComment", held);
    tapTab(page, 2);
    ASSERT_TRUE(runUntil([&] { return server.requests("/comment/studentComment").size() == 2u; }));
    // The first call moves the control's selection and the second tells the page about it; a touch
    // would have done both. Both must come before clearFaults, which lets the held reply go.
    page->segment->setCurrentSelectIndex(3);
    page->segmentIndexAction(3);
    server.clearFaults();
    settle();
    EXPECT_EQ(server.requests("/comment/studentComment").size(), 3u);
    // The sandbox does have one medium evaluation, as the count in the first test shows, so an
    // empty list here means the reply was dropped and not that it had no records.
    EXPECT_TRUE(page->creditModels[2].empty()) << "the medium reply arrived after the tab changed";
    EXPECT_TRUE(page->creditModels[3].empty());
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(findViewByText("亲！没有评价噢~"));
}

TEST_F(MyCreditTest, ANetworkFailureShowsTheFailedStateAndItsReloadAsksAgain) {
    SandboxFault drop;
    drop.dropConnection = true;
    // Set before the page opens so that its very first load fails, and cleared before the tap on
    // reload so that the second one gets through.
    server.setFault("POST", "/comment/studentComment", drop);
    auto page = openCredit();
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return findViewByText("重新加载") != nullptr; }));
    server.clearFaults();
    ASSERT_TRUE(tapText("重新加载"));
    settle();
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 2);
    EXPECT_FALSE(findViewByText("重新加载"));
}

// Heights and places of a row, as a table: no text gives the least height, a text its own + 65.
TEST_F(MyCreditTest, ARowsHeightFollowsItsTextAndAMissingNameMovesTheIcon) {
    const double width = UIScreen::mainScreen()->bounds().size.width;
    auto empty = MyCreditModel::initWithDic(Json{{"face_type", "3"}, {"user", {{"realname", ""}}}});
    ASSERT_TRUE(empty);
    EXPECT_DOUBLE_EQ(MyCreditCell::heightWithData(empty), 77);
    const std::string longText(300, 'x');
    auto wordy = MyCreditModel::initWithDic(Json{{"info", longText}});
    ASSERT_TRUE(wordy);
    // 300 characters wrap over several lines, so the height must be well above the least height of
    // 77; the exact figure depends on the screen's width.
    EXPECT_GT(MyCreditCell::heightWithData(wordy), 77 + 40) << "a long text shows in full";

    auto cell = make<MyCreditCell>(UITableViewCellStyleDefault, std::string("CreditCell"));
    cell->setFrame({0, 0, width, 77});
    cell->setData(empty);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->nameLabel->text(), "");
    EXPECT_DOUBLE_EQ(cell->faceImageView->frame().origin.x, 25);
    EXPECT_EQ(cell->levelLabel->text(), "差评");
    EXPECT_EQ(cell->courseLabel->text(), "") << "no course, an empty line";
    // The label still shows the rating of the record set before, which proves that null leaves the
    // cell as it was and does not blank it.
    cell->setData(nullptr);
    EXPECT_EQ(cell->levelLabel->text(), "差评") << "a nil record is ignored";

    struct Style {
        int style;
        double y, height;
        bool line;
    };
    // The background reaches 4 points past the row on each side that joins another: style 1 adds
    // them below, 77 + 4 = 81; style 3 above, from -4 with 81; style 2 on both, from -4 with 85.
    // Neighbouring rows thus overlap and look like one card.
    for (const Style& s : {Style{0, 0, 77, false}, Style{1, 0, 81, true}, Style{2, -4, 85, true}, Style{3, -4, 81, false}}) {
        cell->setCellStyle(s.style);
        // The frames follow the style only in a layout pass, so it has to run before they are
        // read.
        cell->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(cell->backGroundImageView->frame().origin.y, s.y) << s.style;
        EXPECT_DOUBLE_EQ(cell->backGroundImageView->frame().size.height, s.height) << s.style;
        EXPECT_EQ(!cell->lineImageView->isHidden(), s.line) << s.style;
    }
}

}  // namespace
