// The item selector: item places, the forward arrow's paging, one event per changed selection,
// a new list starting again from its first item, and a re-layout keeping the choice. The score
// row's text.

#include <gtest/gtest.h>

#include "evaluation/View/CustomRateSliderView.h"
#include "evaluation/View/SelectItemControl.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class SelectItemControlTest : public UIKitTest {
protected:
    Ref<SelectItemControl> shown(const std::vector<std::string>& titles) {
        auto root = make<UIViewController>();
        showWindow(root);
        control = make<SelectItemControl>(CGRect{0, 100, 320, 40});
        control->addBlock([this](NSObject*) { events.push_back(control->selectedIndex); }, UIControlEventValueChanged);
        root->view()->addSubview(control);
        control->setTitleArray(titles);
        layout();
        return control;
    }
    Ref<UIButton> item(long i) const {
        return std::dynamic_pointer_cast<UIButton>(control->scrollView()->viewWithTag(SelectItemControl::kItemTagBase + i));
    }
    Ref<SelectItemControl> control;
    std::vector<unsigned long> events;
};

TEST_F(SelectItemControlTest, itemsPageAndSelectOncePerChange) {
    shown({"王老师", "李老师", "张老师", "刘老师", "陈老师", "杨老师"});
    EXPECT_DOUBLE_EQ(control->itemWidth, 67.5);
    const CGFloat xs[] = {10, 87.5, 165, 242.5, 320};
    for (long i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(item(i)->frame().origin.x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(control->scrollView()->contentSize().width, 475);
    EXPECT_FALSE(control->rightBtn()->isHidden());
    EXPECT_TRUE(item(0)->isSelected());

    tap(control->rightBtn());
    advance(1);
    EXPECT_DOUBLE_EQ(control->scrollView()->contentOffset().x, 155);
    tap(control->rightBtn());
    advance(1);
    EXPECT_DOUBLE_EQ(control->scrollView()->contentOffset().x, 155);

    control->scrollView()->setContentOffset({0, 0}, false);
    tap(item(1));
    tap(item(1));
    EXPECT_EQ(events, (std::vector<unsigned long>{1}));
    EXPECT_TRUE(item(1)->isSelected());
    EXPECT_FALSE(item(0)->isSelected());
    // A new layout (a size change) keeps the choice on screen.
    control->setFrame({0, 100, 375, 40});
    layout();
    EXPECT_TRUE(item(1)->isSelected());
    EXPECT_FALSE(item(0)->isSelected());
    // A new list starts from its first item.
    control->setTitleArray(std::vector<std::string>{"赵老师", "钱老师"});
    layout();
    EXPECT_TRUE(item(0)->isSelected());
    EXPECT_EQ(control->selectedIndex, 0u);
    EXPECT_TRUE(control->rightBtn()->isHidden());  // two items fit
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SelectItemControlTest, theScoreRowWritesOneDecimal) {
    auto row = make<CustomRateSliderView>(CGRect{0, 0, 200, 20}, "教学效果很好很好");
    EXPECT_EQ(row->ratelabel->text(), "0.0分");
    EXPECT_FLOAT_EQ(row->rateImgView->score(), 0);
    EXPECT_DOUBLE_EQ(row->rateImgView->frame().origin.x, 58);
    for (auto [rate, text] : {std::pair{4.5f, "4.5分"}, std::pair{4.0f, "4.0分"}}) {
        row->setRate(rate);
        EXPECT_EQ(row->ratelabel->text(), text);
        EXPECT_FLOAT_EQ(row->rateImgView->score(), rate);
    }
}

}  // namespace
