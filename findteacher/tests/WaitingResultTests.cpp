// The waiting overlay of a request and the stand-alone waiting page: icon by state, the turning
// of the open state, the label layout against the fixed bottom line, and one overlay per host.
#include <cmath>
#include <numbers>

#include "findteacher/FindTeacherScreens.h"
#include "findteacher/View/FindTeacherGuide.h"
#include "findteacher/View/WaitingResultView.h"
#include "findteacher/View/WaitingResultViewController.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/ScreenKeys.h"

namespace {

// 375 × 667 at 2×: the layout's k is 375 / 320.
constexpr double kWaitK = 375.0 / 320.0;

class WaitingResultTest : public UIKitTest {
protected:
    Ref<UIView> host() { return make<UIView>(CGRect{0, 0, 375, 603}); }
    static Ref<CABasicAnimation> turning(const Ref<UIImageView>& icon) {
        return std::dynamic_pointer_cast<CABasicAnimation>(icon->layer()->animationForKey(WaitingResultView::kRotationKey));
    }
};

TEST_F(WaitingResultTest, IconTopAndTurningByType) {
    useFixedAdvanceText();
    struct Case {
        uint64_t type;
        const char* icon;
        double top;
        bool turns;
    } cases[] = {
        {0, "ic_whit_white_n", 174, true},
        {3, "ic_emotion_faint_n", 192, false},
        {6, "ic_recommendation_white_n", 174, false},
        {1, "ic_success_white_n", 174, false},
        {42, "ic_success_white_n", 174, false},
    };
    auto view = host();
    for (auto& c : cases) {
        auto overlay = WaitingResultView::showWaitingResultForView(view, c.type, "正在为您推荐", "老师推荐将在30分钟内完成");
        ASSERT_TRUE(overlay);
        auto icon = overlay->emptyView;
        EXPECT_EQ(icon->image()->name(), c.icon) << c.type;
        CGRect f = icon->frame();
        EXPECT_DOUBLE_EQ(f.origin.y, c.top) << c.type;
        EXPECT_DOUBLE_EQ(f.size.width, icon->image()->size().width) << c.type;
        EXPECT_DOUBLE_EQ(f.origin.x + f.size.width / 2, 375.0 / 2) << c.type;
        EXPECT_EQ(bool(turning(icon)), c.turns) << c.type;
        // The main text 13·k under the icon, W − 40 wide at x 20; the info line ends 91·k above
        // the bottom.
        CGRect text = overlay->textLabel->frame(), info = overlay->infolabel->frame();
        EXPECT_DOUBLE_EQ(text.origin.y, f.origin.y + f.size.height + 13 * kWaitK) << c.type;
        EXPECT_EQ(text.origin.x, 20);
        EXPECT_EQ(text.size.width, 335);
        EXPECT_NEAR(info.origin.y + info.size.height, 603 - 91 * kWaitK, 1e-9) << c.type;
    }
    EXPECT_EQ(WaitingResultView::allWaitViewForView(view).size(), 1u);

    auto spin = turning(WaitingResultView::showWaitingResultForView(view, 0, "", "")->emptyView);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->keyPath, "transform.rotation.z");
    EXPECT_DOUBLE_EQ(std::get<double>(spin->toValue), 2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(spin->duration, 1.5);
    EXPECT_FLOAT_EQ(spin->repeatCount, 1000);
    EXPECT_FALSE(spin->cumulative);
    EXPECT_FALSE(spin->removedOnCompletion);
}

TEST_F(WaitingResultTest, ShowingAgainReusesTheOverlayAndHidingRemovesEveryOne) {
    useFixedAdvanceText();
    auto view = host();
    WaitingResultView::hideRecordViewForView(view);  // none there: nothing happens
    EXPECT_TRUE(view->subviews().empty());

    auto fresh = make<WaitingResultView>(CGRect{0, 0, 375, 603});
    EXPECT_EQ(fresh->type(), 0u);
    EXPECT_EQ(fresh->textLabel->text(), "发布成功\n课程顾问会在工作时间联系你");
    EXPECT_EQ(fresh->infolabel->text(), "");
    EXPECT_TRUE(turning(fresh->emptyView));

    auto first = WaitingResultView::showWaitingResultForView(view, 0, "正在为您推荐", "");
    auto second = WaitingResultView::showWaitingResultForView(view, 3, "抱歉，还没有找到好老师", "再等等");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->type(), 3u);
    EXPECT_EQ(second->textLabel->text(), "抱歉，还没有找到好老师");
    EXPECT_EQ(second->infolabel->text(), "再等等");
    EXPECT_FALSE(turning(second->emptyView));                         // 0 → 3 stops the turning ...
    EXPECT_DOUBLE_EQ(second->emptyView->frame().origin.y, 174 + 18);  // ... and moves the icon down

    // A longer info line grows upwards from its fixed bottom.
    CGRect one = second->infolabel->frame();
    second->text("抱歉，还没有找到好老师", std::string(40, 'x') + "很长很长的说明文字，需要换行显示在多行之中，一行放不下");
    CGRect more = second->infolabel->frame();
    EXPECT_GT(more.size.height, one.size.height);
    EXPECT_DOUBLE_EQ(more.origin.y + more.size.height, one.origin.y + one.size.height);

    view->addSubview(make<WaitingResultView>(CGRect{0, 0, 10, 10}));
    EXPECT_EQ(WaitingResultView::allWaitViewForView(view).size(), 2u);
    WaitingResultView::hideRecordViewForView(view);
    EXPECT_TRUE(WaitingResultView::allWaitViewForView(view).empty());
}

// The page made through the app's registration, with the real text measurer: each state's
// texts, the turning icon of state 3, and the question button's guide, which leaves the
// guide's first-visit mark alone.
TEST_F(WaitingResultTest, WaitingPageStatesThroughTheRegisteredKey) {
    registerFindTeacherScreens();
    struct Case {
        int64_t type;
        const char* icon;
        const char* text;
        const char* info;
        bool turns;
    } cases[] = {
        {1, "ic_success_white_n", "发布成功\n课程顾问会在工作时间联系你", nullptr, false},
        {2, "ic_recommendation_white_n", "正在为您推荐\n请耐心等待", nullptr, false},
        {3, "ic_whit_white_n", "正在等待老师抢单奥", "老师推荐将在30分钟内完成", true},
        {4, "ic_emotion_faint_n", "抱歉，还没有找到好老师", "", false},
        {9, nullptr, "", "", false},
    };
    for (auto& c : cases) {
        auto page = kWaitingResultViewController.makeAs<WaitingResultViewController>(c.type);
        ASSERT_TRUE(page);
        auto nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(page, false);
        layout();
        EXPECT_EQ(page->type(), c.type);
        if (c.icon) {
            ASSERT_TRUE(page->emptyView->image());
            EXPECT_EQ(page->emptyView->image()->name(), c.icon) << c.type;
            EXPECT_DOUBLE_EQ(page->emptyView->frame().origin.y, c.type == 4 ? 192 : 174);
        } else {
            EXPECT_FALSE(page->emptyView->image());
        }
        EXPECT_EQ(page->textLabel->text(), c.text) << c.type;
        if (c.info) {
            EXPECT_EQ(page->infolabel->text(), c.info) << c.type;
        }
        EXPECT_EQ(bool(page->emptyView->layer()->animationForKey(WaitingResultView::kRotationKey)), c.turns) << c.type;
        // A one-line info line is centred.
        if (c.info && *c.info) {
            EXPECT_EQ(page->infolabel->textAlignment, NSTextAlignmentCenter) << c.type;
        }
    }

    // setType after the view loaded lays it out again; a question tap shows the guide.
    auto page = kWaitingResultViewController.makeAs<WaitingResultViewController>(1);
    showWindow(make<UINavigationController>(page));
    layout();
    page->setType(4);
    EXPECT_EQ(page->textLabel->text(), "抱歉，还没有找到好老师");
    EXPECT_DOUBLE_EQ(page->emptyView->frame().origin.y, 192);
    page->setType(1);  // the placeholder info line: one line, centred
    EXPECT_EQ(page->infolabel->textAlignment, NSTextAlignmentCenter);
    EXPECT_EQ(visibleControllerClassName(), "WaitingResultViewController");
    ASSERT_TRUE(findViewByText("帮我找老师"));
    Ref<UIButton> question;
    for (auto& button : findViewsOfClass<UIButton>())
        if (button->backgroundImageForState(UIControlStateNormal) &&
            button->backgroundImageForState(UIControlStateNormal)->name() == "ic_findteacher_question_n")
            question = button;
    ASSERT_TRUE(question);
    tap(question);
    EXPECT_TRUE(page->shownAlert);
    EXPECT_TRUE(findViewByText("知道了"));
    EXPECT_FALSE(FindTeacherGuide::wasShown());
}

}  // namespace
