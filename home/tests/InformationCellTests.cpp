/*
 * Checks the article cell of the information list with an object store opened for each test, since
 * whether a title is drawn as read depends on what is stored there. The cell helper sets frame,
 * type and model and then lays out, so the tests can read frames, colours and hidden flags at
 * once; row heights come from a static function and need no cell.
 */
#include <gtest/gtest.h>

#include "app/Base/CoreDataManager.h"
#include "home/View/discover/InformationTableViewCell.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
// Titles are measured with the fixed-advance measurer: 15-pt glyphs, 23 to a 345-pt line.
class InformationCellTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        ASSERT_TRUE(ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite"));
    }
    void TearDown() override {
        // The store closes while the harness is still up, the reverse of the order in SetUp.
        ObjectStore::shared()->cleanUp();
        UIKitTest::TearDown();
    }
    static Ref<NewsModel> article(const std::string& headline, const char* cover = nullptr, const char* number = "A1") {
        Json d{{"article_number", number},
               {"headline", headline},
               {"subhead", "王晓明老师"},
               {"create_at", "12-16"},
               {"like_times", "8"}};
        // Without a cover the key is left out altogether, which is a different input from the
        // empty cover in the height test.
        if (cover) d["cover"] = cover;
        return NewsModel::initWithDic(d);
    }
    static Ref<InformationTableViewCell> cell(unsigned long type, const Ref<NewsModel>& model, CGFloat height = 90) {
        auto c = make<InformationTableViewCell>(UITableViewCellStyleDefault, "info");
        c->setFrame(CGRect{0, 0, 375, height});
        c->setType(type);
        c->setNewsModel(model);
        c->layoutIfNeeded();
        return c;
    }
};

TEST_F(InformationCellTest, EachTypeShowsItsBodyAndBarWhereTheTitleLeavesRoom) {
    const std::string oneLine = "中考数学", twoLines = std::string(30 * 3, 'x');
    struct Case {
        unsigned long type;
        std::string title;
        bool imageBody, authorBar;
        CGFloat barY;
    };
    // The long title has 25 glyphs, two more than a line holds, so type 1 moves its bar from 45 to
    // 65. Type 3 has a 90-character title but keeps 45, and the types with an image body have
    // their bar at 65 even for a short title.
    const Case cases[] = {
        {0, oneLine, true, true, 65},
        {1, oneLine, false, true, 45},
        {1, "中考数学压轴题的三种破题思路与常见误区分析总结一篇", false, true, 65},
        {2, oneLine, true, false, 65},
        {3, twoLines, false, false, 45},
    };
    for (const auto& c : cases) {
        auto v = cell(c.type, article(c.title, "http://img.test/a.png"));
        EXPECT_EQ(v->textImageView->isHidden(), !c.imageBody) << c.type;
        EXPECT_EQ(v->textView->isHidden(), c.imageBody) << c.type;
        EXPECT_EQ(v->bottomLearnView->isHidden(), !c.authorBar) << c.type;
        EXPECT_EQ(v->bottomView->isHidden(), c.authorBar) << c.type;
        const auto& bar = c.authorBar ? v->bottomLearnView : v->bottomView;
        EXPECT_EQ(bar->frame().origin.y, c.barY) << c.type << " " << c.title;
    }
    // Type 3 keeps its title on one 18-pt line whatever its length.
    EXPECT_EQ(cell(3, article(twoLines))->textLabel->frame().size.height, 18);
    // A type never set, or one out of range, shows nothing.
    auto none = make<InformationTableViewCell>(UITableViewCellStyleDefault, "info");
    none->setType(7);
    for (auto& v : {none->textImageView, none->textView, none->bottomLearnView, none->bottomView}) EXPECT_TRUE(v->isHidden());
}

TEST_F(InformationCellTest, ReadTitlesAreGreyAndTheLastSeparatorSpansTheRow) {
    CoreDataManager::addReadedArticleWithId("A9", std::string("旧文"), std::string("http://m.test/a9"), std::nullopt);
    EXPECT_TRUE(cell(1, article("旧文", nullptr, "A9"))->textLabel->textColor->isEqual(UIColor_VXCommon::vx_grey_400()));
    // Type 0 shows its title in imageTextLabel and type 1 in textLabel, so each check reads the
    // label its type uses.
    auto fresh = cell(0, article("新文", nullptr, "A10"));
    EXPECT_TRUE(fresh->imageTextLabel->textColor->isEqual(UIColor_VXCommon::vx_grey_600()));
    // The line is the bottom half point of the 90-point row, and 345 is 375 less 15 on each side.
    EXPECT_EQ(fresh->lineLabel->frame(), (CGRect{15, 89.5, 345, 0.5}));
    fresh->setIsLastCell(true);
    // The helper has already laid the cell out; marking it again makes sure that layoutIfNeeded
    // has work to do.
    fresh->setNeedsLayout();
    fresh->layoutIfNeeded();
    EXPECT_EQ(fresh->lineLabel->frame(), (CGRect{0, 89.5, 375, 0.5}));
}

TEST_F(InformationCellTest, RowHeightFollowsTheCoverAndTheMeasuredTitle) {
    const std::string longTitle = "中考数学压轴题的三种破题思路与常见误区分析总结一篇";
    struct Case {
        Ref<NewsModel> model;
        bool flag;
        CGFloat height;
    };
    // A cover alone gives 90. Without one, 90 needs both the flag and a title over one line; an
    // empty cover counts as none.
    const Case cases[] = {
        {article("短", "http://img.test/a.png"), false, 90},
        {article(longTitle, "http://img.test/a.png"), true, 90},
        {article(longTitle), false, 70},
        {article("中考数学"), true, 70},
        {article(longTitle), true, 90},
        {article("中考", ""), true, 70},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InformationTableViewCell::hegihtForObject(c.model, c.flag), c.height) << *c.model->headline << c.flag;
}
}  // namespace
