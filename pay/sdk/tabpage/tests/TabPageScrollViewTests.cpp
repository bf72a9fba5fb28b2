#include <gtest/gtest.h>

#include "pay/sdk/tabpage/VXPTabPageScrollView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class TabPageRecorder : public VXPTabPageScrollViewDelegate {
public:
    void VXPTabPageScrollView_didPageItemSelected_withTabIndex(const Ref<VXPTabPageScrollView>&,
                                                               const Ref<VXPTabPageScrollViewPageItem>& item,
                                                               long index) override {
        selected.push_back({item->tabName, index});
    }
    std::vector<std::pair<std::string, long>> selected;
};

class TabPageScrollViewTest : public UIKitTest {
protected:
    Ref<VXPTabPageScrollView> show(const Ref<VXPTabPageScrollViewParameter>& parameter) {
        auto screen = make<UIViewController>();
        showWindow(screen);
        auto pager = make<VXPTabPageScrollView>(
            std::vector<Ref<VXPTabPageScrollViewPageItem>>{make<VXPTabPageScrollViewPageItem>("信用卡", make<UIView>()),
                                                           make<VXPTabPageScrollViewPageItem>("储蓄卡", make<UIView>())},
            parameter);
        pager->setFrame(screen->view()->bounds());
        pager->delegate = recorder;
        screen->view()->addSubview(pager);
        layout();
        return pager;
    }
    std::shared_ptr<TabPageRecorder> recorder = std::make_shared<TabPageRecorder>();
};

TEST_F(TabPageScrollViewTest, TitlesShareTheWidthAndTheIndicatorFollowsTheNearestPage) {
    const double width = UIScreen::mainScreen()->bounds().size.width;
    auto pager = show(nullptr);
    ASSERT_EQ(pager->tabButtons.size(), 2u);
    EXPECT_EQ(pager->tabButtons[1]->frame(), (CGRect{{width / 2, 0}, {width / 2, 37}}));
    EXPECT_EQ(pager->separatorView->frame().size.height, 1);
    EXPECT_EQ(pager->separatorView->frame().origin.y, 39);
    const CGRect indicator = pager->indicatorView->frame();
    EXPECT_NEAR(indicator.size.width, width / 2 * 2 / 3, 1e-9);
    EXPECT_EQ(indicator.size.height, 2);
    EXPECT_NEAR(CGRectGetMidX(indicator), width / 4, 1e-9);
    EXPECT_TRUE(pager->indicatorView->backgroundColor()->isEqual(UIColor::colorWithRed(9 / 255.0, 187 / 255.0, 7 / 255.0, 1)));
    EXPECT_TRUE(pager->tabButtons[0]->isSelected());

    // A tap on the second title scrolls there; past half-way the second tab is chosen.
    ASSERT_TRUE(tap(pager->tabButtons[1]));
    advance(1);
    EXPECT_EQ(pager->contentView->contentOffset().x, width);
    EXPECT_EQ(pager->tabIndex, 1);
    EXPECT_TRUE(pager->tabButtons[1]->isSelected());
    EXPECT_FALSE(pager->tabButtons[0]->isSelected());
    EXPECT_NEAR(CGRectGetMidX(pager->indicatorView->frame()), width * 3 / 4, 1e-9);
    ASSERT_FALSE(recorder->selected.empty());
    EXPECT_EQ(recorder->selected.back(), (std::pair<std::string, long>{"储蓄卡", 1}));

    // The nearest page, limited to the pages there are.
    struct Case {
        double offset;
        int32_t tab;
    } cases[] = {{width * 0.49, 0}, {width * 0.5, 1}, {-80, 0}, {width * 1.4, 1}};
    for (const auto& c : cases) {
        pager->contentView->setContentOffset({c.offset, 0});
        EXPECT_EQ(pager->tabIndex, c.tab) << c.offset;
    }
}

TEST_F(TabPageScrollViewTest, TheParameterSetsTheHeights) {
    auto parameter = make<VXPTabPageScrollViewParameter>();
    parameter->tabHeight = 50;
    parameter->indicatorHeight = 3;
    parameter->separatorHeight = 0;
    auto pager = show(parameter);
    EXPECT_EQ(pager->tabButtons[0]->frame().size.height, 47);
    EXPECT_EQ(pager->indicatorView->frame().size.height, 3);
    EXPECT_EQ(CGRectGetMaxY(pager->indicatorView->frame()), 50);
    EXPECT_EQ(pager->contentView->frame().origin.y, 50);
    pager->contentView->setContentOffset({pager->contentView->frame().size.width, 0});
    advance(0.5);
    EXPECT_EQ(pager->indicatorView->frame().size.height, 3);
}

}  // namespace
