/*
 * Checks the animated page mode of the intro while the test moves the clock by hand. One test
 * compares page, icon and dot frames with a table for four screen sizes; the other turns pages by
 * the next-page call and by a flick. The guide takes its frame from the current screen bounds, so
 * a profile has to be set before the guide is built. It also has to be hidden, and the clock moved
 * on, before it is released.
 */
#include <gtest/gtest.h>

#include "app/Intro/GuideView.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class GuidePagesTest : public UIKitTest {
protected:
    void TearDown() override {
        // A test can stop before it builds a guide, hence the check. Hiding also lets the intro
        // window go, and the short advance gives that time to finish before the base class tears
        // down.
        if (guide) guide->hideWithFadeOutDuration(0);
        advance(0.1);
        guide.reset();
        UIKitTest::TearDown();
    }
    static void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // The animated mode over three pictures, shown in the intro window.
    void showAnimatedPages(bool shouldAnimation = false) {
        guide = make<GuideView>(UIScreen::mainScreen()->bounds());
        std::vector<Ref<UIImage>> pictures;
        for (const char* name : {"font01", "font02", "font03"}) pictures.push_back(UIImage::imageNamed(name));
        guide->addImageArray(pictures);
        guide->showInView(nullptr, 0.3, shouldAnimation);
    }
    // Tags run on from the first page, so page 2 has tag 8459. The result is null when the tag is
    // missing or belongs to a view of another class.
    Ref<BaseGuideView> page(long i) const {
        return std::dynamic_pointer_cast<BaseGuideView>(guide->viewWithTag(GuideView::kFirstPageTag + i));
    }
    Ref<GuideView> guide;
};

TEST_F(GuidePagesTest, AnimatedPagesAndTheirDotsSitByTheScreenClassTable) {
    struct Case {
        const char* profile;
        // A lift is the gap between a view's bottom edge and the screen's: on 375x667 the title's
        // top is 667 - 65 - 228 = 374.
        CGFloat top, titleLift, goLift, dotsLift;
    };
    const Case cases[] = {
        {"320x480@2", 40, 130, 90, 29},
        {"320x568@2", 84, 174, 130, 40},
        {"375x667@2", 124, 228, 168, 69},
        {"414x736@3", 130, 298, 200, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        useScreen(c.profile);
        showAnimatedPages();
        const CGSize s = UIScreen::mainScreen()->bounds().size;
        for (long i = 0; i < 3; ++i) {
            auto p = page(i);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->frame(), (CGRect{s.width * static_cast<CGFloat>(i), 0, s.width, s.height}));
            EXPECT_EQ(p->imageView->frame(), (CGRect{(s.width - 300) / 2, c.top, 300, 220}));
            EXPECT_EQ(p->titleImageView->frame(), (CGRect{s.width / 2 - 118, s.height - 65 - c.titleLift, 236, 65}));
            EXPECT_EQ(p->goImageView->frame(), (CGRect{s.width / 2 - 20, s.height - 39 - c.goLift, 41, 39}));
            // Pages count from 1 for their titles, so none of them shows the go icon.
            EXPECT_FALSE(p->titleImageView->isHidden());
            EXPECT_TRUE(p->goImageView->isHidden());
            EXPECT_EQ(p->titleImageView->image()->name(), "font0" + std::to_string(i + 1));
        }
        EXPECT_EQ(guide->enterButton()->superview(), page(2));
        auto dots = guide->pageControl();
        ASSERT_TRUE(dots);
        EXPECT_EQ(dots->frame(), (CGRect{s.width / 2 - 75, s.height - 20 - c.dotsLift, 150, 20}));
        EXPECT_EQ(dots->numberOfPages(), 3);
        guide->hideWithFadeOutDuration(0);
        advance(0.1);
    }
}

TEST_F(GuidePagesTest, PagesTurnByTheGoIconAndTheFingerAndTheFirstPlaysOnceShown) {
    showAnimatedPages(true);
    auto first = page(0);
    first->setAnimationImageArray({UIImage::imageNamed("font02"), UIImage::imageNamed("font03")});
    EXPECT_FALSE(first->imageView->isAnimating());
    // Just past the 0.3 s fade, after which the first page may play.
    advance(0.35);
    EXPECT_TRUE(first->imageView->isAnimating()) << "the first page plays once the guide shows";
    EXPECT_EQ(first->imageView->image()->name(), "font03") << "and rests on the last frame";

    const CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    guide->gotoNextPage();
    advance(0.5);
    EXPECT_DOUBLE_EQ(guide->scrollView->contentOffset().x, w);

    // A flick on to the last page: the dots follow when the pages come to rest.
    guide->scrollView->touchDown();
    // 80 points is less than half of even a 320-point page, so the release, not the distance, has
    // to carry the turn.
    guide->scrollView->dragBy({-80, 0});
    guide->scrollView->touchUp({1, 0});
    advance(1);
    EXPECT_DOUBLE_EQ(guide->scrollView->contentOffset().x, 2 * w);
    EXPECT_EQ(guide->pageControl()->currentPage(), 2);
}

}  // namespace
