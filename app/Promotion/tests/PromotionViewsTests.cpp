/*
 * Checks the two promotion views by moving simulated time forward and reading their public fields.
 * The fixture swaps the shared random source for a repeatable one and puts the old one back
 * afterwards. The cases cover the layout per screen, a full cycle of launches and landings with
 * the logo and button, stopping, and the countdown through to removal.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Promotion/BulletHellView.h"
#include "app/Promotion/CelebrateView.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PromotionViewsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The source is shared by the whole process, so it is saved here and restored in TearDown
        // to keep other tests unaffected.
        saved = BulletHellView::randomSource();
        uint32_t n = 0;
        // Yields 7919, 15838 and so on, the same sequence in each test, with the counter kept
        // inside the lambda.
        BulletHellView::randomSource() = [n]() mutable { return n += 7919; };
    }
    void TearDown() override {
        BulletHellView::randomSource() = saved;
        UIKitTest::TearDown();
    }
    void useScreen(const char* profile) {
        // The setting is written before reloadProfile so that the reload can pick it up.
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    static std::vector<std::string> texts(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back("感谢第" + std::to_string(i) + "位同学");
        return out;
    }
    // Queued labels are hidden, so the visible ones are those in flight.
    static std::vector<Ref<UILabel>> shownLabels(const Ref<BulletHellView>& view) {
        std::vector<Ref<UILabel>> out;
        for (auto& v : view->bandView->subviews())
            if (auto l = std::dynamic_pointer_cast<UILabel>(v); l && !l->isHidden()) out.push_back(l);
        return out;
    }
    std::function<uint32_t()> saved;
};

TEST_F(PromotionViewsTest, GeometryPerScreenClass) {
    struct Case {
        const char* profile;
        int32_t band;
        CGFloat titleY, logoY;
    };
    const Case cases[] = {
        {"414x736@3", 380, 90, 260}, {"375x667@2", 330, 70, 240}, {"320x568@2", 200, 50, 183}, {"320x480@2", 200, 50, 163}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        useScreen(c.profile);
        auto g = BulletHellView::geometry();
        EXPECT_EQ(g.bandHeight, c.band);
        EXPECT_EQ(g.titleY, c.titleY);
        EXPECT_EQ(g.logoY, c.logoY);
        // A new view is made per profile because didInit reads the geometry once. The 70 below is
        // the title's height of 60 plus a gap of 10.
        auto view = make<BulletHellView>(UIScreen::mainScreen()->bounds(), texts(10));
        EXPECT_EQ(view->bandView->frame().origin.y, c.titleY + 70);
        EXPECT_EQ(view->bandView->frame().size.height, c.band);
    }
}

TEST_F(PromotionViewsTest, TextsFlyFiveAtATimeAndComeBackInOrder) {
    auto window = showWindow(make<UIViewController>());
    auto view = make<BulletHellView>(window->bounds(), texts(12));
    window->addSubview(view);
    // Ten of the twelve texts are in use, so index 10, the eleventh text, comes next.
    EXPECT_EQ(view->currentIndex, 10);
    ASSERT_EQ(view->queue.size(), 10u);
    std::set<long> tags;
    for (auto& label : view->queue) {
        EXPECT_TRUE(label->isHidden());
        EXPECT_LT(label->frame().origin.x, 0);  // left of the visible band
        // The small tolerance absorbs floating-point rounding at the lowest alpha.
        EXPECT_GE(label->alpha(), 0.2 - 1e-9);
        tags.insert(label->tag);
    }
    EXPECT_EQ(tags, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    view->startAnimate();
    // Just past the first tick at 0.4 s; the next two advances reach 0.81 s and 1.21 s, each just
    // past another tick.
    advance(0.41);
    EXPECT_EQ(shownLabels(view).size(), 5u);
    advance(0.4);
    EXPECT_EQ(shownLabels(view).size(), 10u);
    EXPECT_TRUE(view->queue.empty());
    advance(0.4);  // an empty queue launches nothing
    EXPECT_EQ(shownLabels(view).size(), 10u);

    // After their flights the labels come back with texts 11, 12, then 1, …
    advance(5);
    std::set<std::string> seen;
    for (auto& label : view->bandView->subviews())
        if (auto l = std::dynamic_pointer_cast<UILabel>(label)) seen.insert(l->text());
    EXPECT_TRUE(seen.count("感谢第11位同学"));
    EXPECT_TRUE(seen.count("感谢第12位同学"));
    EXPECT_TRUE(seen.count("感谢第1位同学"));

    // The logo came after 2 s and the start button slid in once.
    ASSERT_TRUE(view->logoView);
    ASSERT_TRUE(view->startBtn);
    EXPECT_EQ(view->startBtn->frame().origin.y, view->frame().size.height - 104);
    auto button = view->startBtn;
    // A second call returns early because the logo exists, so the button must stay the same
    // object.
    view->showIcon();
    EXPECT_EQ(view->startBtn, button);
    int starts = 0;
    view->addStartBtnAction([&] { ++starts; });
    tap(view->startBtn);
    EXPECT_EQ(starts, 1);

    view->stopAnimate();
    EXPECT_FALSE(view->timer);
    EXPECT_EQ(view->alpha(), 0);
    // With finish set, startAnimate must neither create a timer nor restore the alpha.
    view->finish = true;
    view->startAnimate();
    EXPECT_FALSE(view->timer);
    EXPECT_EQ(view->alpha(), 0);
}

TEST_F(PromotionViewsTest, CelebrationCountsDownFromFiveAndGoes) {
    auto window = showWindow(make<UIViewController>());
    auto view = make<CelebrateView>(window->bounds());
    window->addSubview(view);
    tap(view->btn);
    ASSERT_TRUE(view->countdownView);
    // The first text is read before any time passes, so five one-second steps give six entries.
    std::vector<std::string> shown{view->countdownView->countdownLabel()->text()};
    for (int i = 0; i < 5; ++i) {
        advance(1);
        shown.push_back(view->countdownView->countdownLabel()->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "上线啦"}));
    EXPECT_TRUE(view->superview());
    // The finishing text stays for one more second before the delegate call removes the view.
    advance(1);
    EXPECT_FALSE(view->superview());
}

}  // namespace
