// The large-and-two-small tab band: the tiles' geometry, which tab each tile shows, the
// highlight, and what a real tap reports; the focus block's models.
#include <gtest/gtest.h>

#include "home/Model/HomeFocusListModel.h"
#include "home/View/home/HomeTabsViewCell.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class TabsReportRecorder : public HomeTabsViewCellDelegate, public NSObject {
public:
    void homeTabsViewCell_didSelectWithModel(const Ref<HomeTabsViewCell>&, const Ref<HomeTabModel>& tab) override {
        titles.push_back(tab->title.value_or(""));
    }
    std::vector<std::string> titles;
};

class HomeTabsCellTest : public UIKitTest {
protected:
    static Ref<HomeTabModel> tab(const char* title) {
        return HomeTabModel::initWithDic(Json{{"icon", "ic_a"}, {"title", title}, {"sub_title", std::string(title) + "副"}});
    }
    // The cell 375 wide in a window, as a table would place it.
    Ref<HomeTabsViewCell> shownCell() {
        auto cell = make<HomeTabsViewCell>(UITableViewCellStyleDefault, std::string("HomeTabsViewCell"));
        auto page = make<UIViewController>();
        showWindow(page);
        cell->setFrame({0, 100, 375, HomeTabsViewCell::hegihtForObject(Json())});
        page->view()->addSubview(cell);
        layout();
        return cell;
    }
};

TEST_F(HomeTabsCellTest, TileGeometry) {
    auto cell = shownCell();
    EXPECT_EQ(HomeTabsViewCell::hegihtForObject(Json()), 115);
    // x < 0: the view is checked for its centre (the tile's middle) instead of its left edge;
    // w < 0: its width is the one it got when the cell was made.
    struct Case {
        Ref<UIView> view;
        CGRect frame;  // in its parent
    } cases[] = {
        {cell->contentConstain, {0, 5, 375, 105}},
        {cell->leftItemView, {0, 0, 187.5, 105}},
        {cell->rightTopItemView, {187.5, 0, 187.5, 52.5}},
        {cell->rightBottomItemView, {187.5, 52.5, 187.5, 52.5}},
        // large tile: picture centred at (w/2, h/2 − 17), title and subtitle centred under it
        {cell->leftItemView->imageView, {-1, 52.5 - 34, 34, 34}},
        {cell->leftItemView->titleLabel, {-1, 62.5, -1, 20}},
        {cell->leftItemView->subTitleLabel, {-1, 82.5, -1, 20}},
        // small tile: picture at the left, texts 10 beyond it
        {cell->rightTopItemView->imageView, {18, 10, 34, 34}},
        {cell->rightTopItemView->titleLabel, {62, 8, -1, 20}},
        {cell->rightBottomItemView->subTitleLabel, {62, 28, -1, 20}},
    };
    for (auto& c : cases) {
        CGRect f = c.view->frame();
        if (c.frame.origin.x < 0) EXPECT_DOUBLE_EQ(f.origin.x + f.size.width / 2, 187.5 / 2) << c.view->className();
        else EXPECT_DOUBLE_EQ(f.origin.x, c.frame.origin.x) << c.view->className();
        EXPECT_DOUBLE_EQ(f.origin.y, c.frame.origin.y) << c.view->className();
        if (c.frame.size.width >= 0) {
            EXPECT_DOUBLE_EQ(f.size.width, c.frame.size.width) << c.view->className();
        }
        EXPECT_DOUBLE_EQ(f.size.height, c.frame.size.height) << c.view->className();
    }
    // The texts are as wide as the tile they were made in, less their margins.
    CGFloat made = cell->rightTopItemView->titleLabel->frame().size.width + 72;
    EXPECT_DOUBLE_EQ(cell->leftItemView->titleLabel->frame().size.width, made - 20);
    EXPECT_EQ(cell->leftItemView->titleLabel->textAlignment, NSTextAlignmentCenter);
    EXPECT_EQ(cell->rightTopItemView->titleLabel->textAlignment, NSTextAlignmentLeft);
    EXPECT_EQ(cell->verticalLine->frame().size.height, 105);
}

TEST_F(HomeTabsCellTest, TabsPerTileAndWhatATapReports) {
    auto cell = shownCell();
    auto recorder = make<TabsReportRecorder>();
    cell->delegate = recorder;

    // Three tabs: large, upper and lower small; a fourth tab would take the lower tile's place.
    cell->setTabs({tab("一对一"), tab("小班课"), tab("直播课")});
    EXPECT_EQ(cell->leftItemView->titleLabel->text(), "一对一");
    EXPECT_EQ(cell->leftItemView->subTitleLabel->text(), "一对一副");
    EXPECT_EQ(cell->rightTopItemView->titleLabel->text(), "小班课");
    EXPECT_EQ(cell->rightBottomItemView->titleLabel->text(), "直播课");
    // The same list again leaves the tiles as they are.
    auto shown = cell->leftItemView->tab;
    cell->setTabs(cell->tabs());
    EXPECT_EQ(cell->leftItemView->tab, shown);

    ASSERT_TRUE(tapText("小班课"));
    tapAt({280, 100 + 5 + 80});  // the lower small tile
    tapAt({90, 100 + 5 + 50});   // the large tile
    EXPECT_EQ(recorder->titles, (std::vector<std::string>{"小班课", "直播课", "一对一"}));

    // Two tabs: both small tiles show the second. One tab: the small tiles stay empty and a tap
    // on them reports nothing.
    cell->setTabs({tab("甲"), tab("乙")});
    EXPECT_EQ(cell->rightTopItemView->titleLabel->text(), "乙");
    EXPECT_EQ(cell->rightBottomItemView->titleLabel->text(), "乙");
    cell->setTabs({tab("丙")});
    EXPECT_EQ(cell->leftItemView->titleLabel->text(), "丙");
    EXPECT_FALSE(cell->rightTopItemView->tab);
    EXPECT_EQ(cell->rightBottomItemView->titleLabel->text(), "");
    recorder->titles.clear();
    tapAt({280, 100 + 5 + 20});
    EXPECT_TRUE(recorder->titles.empty());

    // Held down the tile turns grey, white again when released.
    cell->leftItemView->setHighlighted(true);
    EXPECT_TRUE(cell->leftItemView->backgroundColor()->isEqual(UIColor_VXCommon::vx_grey_300()));
    cell->leftItemView->setHighlighted(false);
    EXPECT_TRUE(cell->leftItemView->backgroundColor()->isEqual(UIColor::whiteColor()));
}

TEST_F(HomeTabsCellTest, FocusBlockModels) {
    auto focus = HomeFocusListModel::initWithDic(
        Json{{"logo_url", "diziruzeziv://o.c?a=news"},
             {"image", "http://x/logo.png"},
             {"interval", 3000},
             {"list", Json::array({Json{{"tag", "热"}, {"title", "期中复习攻略"}, {"url", "http://x/1"}},
                                   Json{{"title", "没有标签的头条"}}})}});
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->logo_url, "diziruzeziv://o.c?a=news");
    EXPECT_EQ(focus->interval, "3000");  // a number reads as its text
    ASSERT_EQ(focus->list.size(), 2u);
    EXPECT_EQ(focus->list[0]->tag, "热");
    EXPECT_EQ(focus->list[0]->url, "http://x/1");
    EXPECT_FALSE(focus->list[1]->tag);
    EXPECT_EQ(focus->list[1]->title, "没有标签的头条");

    // Every field is optional: a bare block or nulls leave them empty.
    auto bare = HomeFocusListModel::initWithDic(Json{{"list", nullptr}, {"interval", nullptr}});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->list.empty());
    EXPECT_FALSE(bare->interval);
    EXPECT_FALSE(bare->image);
}

}  // namespace
