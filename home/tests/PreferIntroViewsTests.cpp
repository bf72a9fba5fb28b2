/*
 * Drives the tab strip SelectPreferTabView and the tag page PreferPageView through their setters
 * and simulated button events, then reads the outcome from frames, transforms, alphas, the shared
 * analytics log and delegate recorders. Small builders supply models with numbered names, so a
 * test can predict each label from its position. The expected geometry is written out as plain
 * numbers, so a change to the views' layout constants has to be repeated here.
 */
#include <gtest/gtest.h>

#include "home/View/prefer/PreferPageView.h"
#include "home/View/prefer/SelectPreferTabView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
class PreferIntroViewsTest : public UIKitTest {
protected:
    // Counts by label as well as by event id, because the log is shared by all tabs. The
    // comparison yields a bool, which adds 0 or 1 per event.
    static size_t tabEvents(const std::string& label) {
        size_t n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == "guideInterestCategoryClick" && e.label == label;
        return n;
    }
    // The 275-point width holds exactly five 55-point slots. Colours repeat after three, so tab 0
    // is orange, tab 2 is blue and tab 3 is orange again; the indicator checks rely on this order.
    Ref<SelectPreferTabView> strip(size_t count) {
        auto view = make<SelectPreferTabView>(CGRect{0, 0, 275, 25});
        std::vector<Ref<SelectPreferTabItem>> items;
        const Ref<UIColor> colours[] = {UIColor_VXCommon::vx_orange(), UIColor_VXCommon::vx_red(),
                                        UIColor_VXCommon::vx_blue_200()};
        for (size_t i = 0; i < count; ++i) {
            auto item = make<SelectPreferTabItem>();
            item->title = "分类" + std::to_string(i);
            item->titleColor = colours[i % 3];
            items.push_back(item);
        }
        view->setItems(items);
        return view;
    }
    static Ref<PreferSubjectSectionModel> section(size_t count, bool selected = false) {
        auto s = make<PreferSubjectSectionModel>();
        for (size_t i = 0; i < count; ++i) {
            auto subject = make<PreferSubjectModel>();
            subject->name = "科目" + std::to_string(i);
            subject->selected = selected;
            s->list.push_back(subject);
        }
        return s;
    }
    // The matrix entry a equals the horizontal scale as long as the view is not rotated.
    static CGFloat scaleOf(const Ref<UIView>& v) { return v->transform().a; }
};

TEST_F(PreferIntroViewsTest, SettingItemsMakesTabZeroCurrentOnceAndOthersShrunkAndDimmed) {
    auto view = strip(5);
    ASSERT_EQ(view->btns.size(), 5u);
    EXPECT_EQ(view->selectedIndex(), 0u);
    EXPECT_EQ(tabEvents("分类0"), 1u);
    EXPECT_DOUBLE_EQ(scaleOf(view->btns[0]), 1);
    EXPECT_DOUBLE_EQ(view->btns[0]->alpha(), 1);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(scaleOf(view->btns[i]), 0.75);
        EXPECT_DOUBLE_EQ(view->btns[i]->alpha(), 0.5);
    }
    // Shrunk, a button fills its 55 × 25 slot.
    const CGRect third = view->btns[2]->frame();
    // Two 55-point slots lie before the third tab, hence 110. The frame already includes the 0.75
    // scale, so the unscaled button is larger than its slot.
    EXPECT_NEAR(third.origin.x, 110, 1e-9);
    EXPECT_NEAR(third.size.width, 55, 1e-9);
    EXPECT_NEAR(third.size.height, 25, 1e-9);
    // The indicator starts at y 25, directly under the 25-point strip, and is as wide as one slot.
    EXPECT_EQ(view->indicatorView->frame(), (CGRect{0, 25, 55, 2}));
    EXPECT_TRUE(view->indicatorView->backgroundColor()->isEqual(UIColor_VXCommon::vx_orange()));

    // The same list again and the current position again change nothing.
    view->setItems(view->items());
    EXPECT_EQ(view->btns.size(), 5u);
    view->setSelectedIndex(0, true);
    // The count covers both calls above: neither the repeated list nor the repeated position may
    // log a second click for tab 0.
    EXPECT_EQ(tabEvents("分类0"), 1u);
    // A position past the last tab is refused.
    view->setSelectedIndex(9);
    EXPECT_EQ(view->selectedIndex(), 0u);
}

TEST_F(PreferIntroViewsTest, ATapMovesTheIndicatorAndTellsTheDelegateAndScrollingBlendsTwoTabs) {
    struct Recorder : SelectPreferTabViewDelegate {
        std::vector<unsigned long> taps;
        void selectPreferTabView_didSelectButtonAtIndex(const Ref<SelectPreferTabView>&, unsigned long i) override {
            taps.push_back(i);
        }
    };
    auto view = strip(3);
    auto recorder = std::make_shared<Recorder>();
    view->delegate = recorder;
    view->btns[2]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    view->btns[2]->sendActionsForControlEvents(UIControlEventTouchUpInside);  // now current: nothing
    // Two touches leave one entry, since the second one hits the tab that is already current.
    EXPECT_EQ(recorder->taps, std::vector<unsigned long>{2});
    EXPECT_EQ(tabEvents("分类2"), 1u);
    advance(0.3);
    // Slots stay 55 wide with only three tabs: 2 × 55 = 110, whereas an even split of 275 would
    // give about 183.
    EXPECT_EQ(view->indicatorView->frame().origin.x, 110);
    EXPECT_TRUE(view->indicatorView->backgroundColor()->isEqual(UIColor_VXCommon::vx_blue_200()));
    EXPECT_DOUBLE_EQ(scaleOf(view->btns[0]), 0.75);

    // Half way between the resting and the current look: scale 0.75 + 0.5 × 0.25 = 0.875 and alpha
    // 0.5 + 0.5 × 0.5 = 0.75. The second position, 7, does not exist among three tabs and must be
    // tolerated.
    view->updateIndex1(1, 0.5, 7, 0.5);
    EXPECT_DOUBLE_EQ(scaleOf(view->btns[1]), 0.875);
    EXPECT_FLOAT_EQ(static_cast<float>(view->btns[1]->alpha()), 0.75f);
    EXPECT_EQ(view->selectedIndex(), 2u) << "blending leaves the current tab";
}

TEST_F(PreferIntroViewsTest, TagsFollowTheStaggeredRowsScaledToTheScreen) {
    // The default screen is 375 × 667 at 2×: r = 375 / 320.
    const CGFloat r = 375.0 / 320;
    struct Case {
        size_t count;
        size_t position;
        CGFloat x, y;  // before r
    };
    // Rows alternate between two tags starting at x 48 and three starting at x 5, with 86 between
    // tags and 45 between rows. Twelve tags fill rows of 2, 3, 2, 3, 2, so position 11 is second
    // in the fifth row: x 48 + 86, y 4 × 45 = 180. Thirteen start with a row of three instead: 3,
    // 2, 3, 2, 3.
    const Case cases[] = {
        {12, 0, 48, 0}, {12, 2, 5, 45}, {12, 11, 48 + 86, 180}, {13, 0, 5, 0}, {13, 3, 48, 45}, {13, 12, 5 + 2 * 86, 180},
    };
    for (const auto& c : cases) {
        auto page = make<PreferPageView>(CGRect{0, 0, 258 * r, 250 * r});
        page->updateWithTags(section(c.count), UIColor_VXCommon::vx_orange());
        ASSERT_EQ(page->btns.size(), c.count);
        const CGRect f = page->btns[c.position]->frame();
        EXPECT_NEAR(f.origin.x, c.x * r, 1e-9) << c.count << "/" << c.position;
        EXPECT_NEAR(f.origin.y, c.y * r, 1e-9) << c.count << "/" << c.position;
        // Before scaling a tag is 76 × 30 with radius 15; with r = 1.171875 that gives 89.0625,
        // 35.15625 and 17.578125.
        EXPECT_NEAR(f.size.width, 89.0625, 1e-9);
        EXPECT_NEAR(f.size.height, 35.15625, 1e-9);
        EXPECT_NEAR(page->btns[c.position]->layer()->cornerRadius, 17.578125, 1e-9);
    }
}

TEST_F(PreferIntroViewsTest, TicksStartClearAndAreReportedInOrderButThe14thIsNeverSeen) {
    struct Recorder : PreferPageViewDelegate {
        std::vector<std::vector<unsigned long>> changes;
        void preferPageView_selectedButtonDidChange(const Ref<PreferPageView>&, const std::vector<unsigned long>& s) override {
            changes.push_back(s);
        }
    };
    auto page = make<PreferPageView>(CGRect{0, 0, 300, 300});
    auto recorder = std::make_shared<Recorder>();
    page->delegate = recorder;
    page->updateWithTags(section(14, /*selected=*/true), UIColor_VXCommon::vx_red());
    EXPECT_TRUE(page->selectedIndexes().empty()) << "a subject marked selected still starts unticked";
    // The staggered layout has thirteen places. A fourteenth tag still gets a button in the page,
    // so positions in btns keep matching the subject list, but its frame is empty.
    EXPECT_EQ(page->btns[13]->frame().size, (CGSize{0, 0}));
    EXPECT_EQ(page->btns[13]->superview(), page);

    page->btns[3]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    page->btns[1]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    ASSERT_EQ(recorder->changes.size(), 2u);
    // Reported in ascending position, not in the order of the taps, which was 3 and then 1. Each
    // report carries the whole selection.
    EXPECT_EQ(recorder->changes.back(), (std::vector<unsigned long>{1, 3}));
    page->updateWithAlpha(0.4);
    EXPECT_FLOAT_EQ(static_cast<float>(page->btns[13]->alpha()), 0.4f);
}
}  // namespace
