/*
 * Checks the header of the teacher page in two ways: by reading the properties of its views, and
 * by rendering the window and sampling pixels. Rendering is done at scale 1, so a view's window
 * position in points is also its pixel position in the image. The clock is advanced before
 * looking, because the entrance and the tab changes need time to settle. Tests that depend on the
 * screen size switch the profile before they measure or build anything.
 */
#include <gtest/gtest.h>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/views/UIVisualEffectView.h"
#include "sandbox/SandboxPictures.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/tests/TeacherTest.h"
#include "ui/widgets/controls/LineSegmentControl.h"

namespace {

// Adds a switch of the simulated screen and a pixel reader to the shared page fixture.
class TeacherHeaderTest : public TeacherTest {
protected:
    // The setting has to be written before the reload that takes it up. A test that needs a page
    // on the new screen builds its window afterwards.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // Red, green and blue of a window pixel, in points at scale 1.
    static std::array<int, 3> rgb(const Ref<UIImage>& image, int x, int y) {
        // Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight; the top byte is
        // dropped. 0xFFFF8000 gives {255, 128, 0}.
        uint32_t p = image->pixelAt(x, y);
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }
};

// The height follows the screen's width, not its height: both profiles 320 wide give 310 although
// one screen is taller. headHeight is static, so no page is needed.
TEST_F(TeacherHeaderTest, HeightGrowsWithWideScreens) {
    struct Case {
        const char* profile;
        double height;
    };
    for (const auto& c : {Case{"320x480@2", 310}, Case{"320x568@2", 310}, Case{"375x667@2", 356}, Case{"414x736@3", 361}}) {
        useScreen(c.profile);
        EXPECT_EQ(TeacherDetailBHeadView::headHeight(), c.height) << c.profile;
    }
}

TEST_F(TeacherHeaderTest, CountsRatingAndTheCountBarOfTheFirstReply) {
    auto page = open("880001");
    auto head = page->teacherDetailHeadView();
    EXPECT_TRUE(head->countBarShown());
    EXPECT_EQ(head->courseBtn->topLabel->text(), "6");
    EXPECT_EQ(head->studentBtn->topLabel->text(), "128");
    EXPECT_EQ(head->courseTimesBtn->topLabel->text(), "2310");
    EXPECT_EQ(head->goodCommentBtn->topLabel->text(), "4.8");
    EXPECT_EQ(head->goodCommentBtn->bottomLabel->text(), "评分");
    EXPECT_FALSE(head->videoBtn->isHidden());
    nav->popViewControllerAnimated(false);
    runUntilIdle();

    // No students in the first reply: the count bar stays out, even when a later reply has some.
    auto none = open("880004");
    auto noneHead = none->teacherDetailHeadView();
    EXPECT_FALSE(noneHead->countBarShown());
    // Waits past the entrance, so that a bar fading in late would be caught.
    advance(1);
    EXPECT_EQ(noneHead->detailsContentView->alpha(), 0);
    // Built from the same reply with one count changed, so nothing else can account for a
    // difference. The label takes the new number while the bar keeps alpha 0: the first reply
    // decides whether the bar is shown.
    auto later = TeacherDetailHomeModel::initWithDic(none->resultDic);
    later->profile->student_count = "12";
    noneHead->setData(later);
    advance(1);
    EXPECT_EQ(noneHead->detailsContentView->alpha(), 0);
    EXPECT_EQ(noneHead->studentBtn->topLabel->text(), "12");
}

TEST_F(TeacherHeaderTest, RenderedOnTwoScreensWithThePinnedTabBarUnderTheWhiteBar) {
    for (const char* profile : {"320x568@2", "414x736@3"}) {
        useScreen(profile);
        // The root, the stack and the window are built anew for each profile, after the screen has
        // changed.
        root = make<BaseViewController>();
        nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(root));
        showWindow(nav);
        auto page = open("880001");
        ASSERT_TRUE(page->currentViewController) << profile;
        double w = UIScreen::mainScreen()->bounds().size.width;
        EXPECT_EQ(page->teacherDetailHeadView()->frame().size.width, w) << profile;
        // At rest the bar is clear over the header; scrolled up it is white with the tab bar pinned under it.
        scrollTo(page, -60);
        advance(1);
        auto window = page->view()->window();
        auto image = ViewRenderer::renderView(window, 1);
        ASSERT_TRUE(image) << profile;
        ViewRenderer::writePNG(image, NSTemporaryDirectory() + "/teacher-header.png");
        EXPECT_TRUE(page->teacherDetailHeadView()->segmentPinned()) << profile;
        // 64 is the lower edge of the navigation bar, so the pinned tabs start right under it.
        EXPECT_EQ(page->teacherDetailHeadView()->segmentControl->frame().origin.y, 64) << profile;
        // The sample at y 30 falls inside the 64 point bar, and the one at y 84 falls 20 points
        // into the tabs. At x 5 both are close to the left edge.
        auto bar = rgb(image, 5, 30), tabs = rgb(image, 5, 84);
        for (int c = 0; c < 3; ++c) {
            EXPECT_GT(bar[c], 235) << profile;
            EXPECT_GT(tabs[c], 235) << profile;
        }
        // The toolbar sits at the foot of the screen.
        EXPECT_EQ(page->toolBarView->frame().origin.y, UIScreen::mainScreen()->bounds().size.height - 44) << profile;
        nav->popViewControllerAnimated(false);
        runUntilIdle();
    }
}

// The header's pieces as drawn: the name row with its sex mark and membership badge (which opens
// the membership's page), the slogan's shade and the blurred count bar, after the entrance.
TEST_F(TeacherHeaderTest, TheNameRowCarriesTheSexMarkAndTheBadgeAndTheCountBarIsBlurred) {
    // The pictures are served before the page opens, so the badge's picture is there when the
    // header asks for it.
    SandboxPictures::serve(server);
    auto page = open("880001");
    auto head = page->teacherDetailHeadView();
    advance(2);
    // Full alpha and an identity transform mean the entrance has ended and left nothing shifted or
    // faded.
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{head->nameView, head->detailLabel, head->orgLabelBgView}) {
        EXPECT_EQ(v->alpha(), 1);
        EXPECT_TRUE(CGAffineTransformIsIdentity(v->transform()));
    }
    EXPECT_NEAR(head->maskView->alpha(), 0.6, 1e-6);
    EXPECT_EQ(head->sexImageView->superview(), head->nameView);
    EXPECT_EQ(head->sexImageView->image(), UIImage::imageNamed("ic_detail_man_n"));
    ASSERT_TRUE(head->orgVIPImageView);
    EXPECT_EQ(head->orgVIPImageView->superview(), head->nameView);
    // The badge takes its picture's width at 16 points high (a 32 × 16 picture).
    ASSERT_TRUE(runUntil([&] {
        head->layoutIfNeeded();
        return head->orgVIPImageView->frame().size.width == 32;
    })) << head->orgVIPImageView->frame().size.width
        << " " << UIImageView_WebCache::imageURL(head->orgVIPImageView);
    // The row is a chain: name, 5 points, sex mark, 5 points, badge. A mark ending at 100 puts the
    // badge at 105.
    EXPECT_EQ(head->orgVIPImageView->frame().origin.x, CGRectGetMaxX(head->sexImageView->frame()) + 5);
    EXPECT_EQ(head->sexImageView->frame().origin.x, CGRectGetMaxX(head->nameLabel->frame()) + 5);
    bool blurred = false;
    for (const auto& v : head->detailsContentView->subviews()) blurred |= dynamic_cast<UIVisualEffectView*>(v.get()) != nullptr;
    EXPECT_TRUE(blurred);

    auto window = page->view()->window();
    auto image = ViewRenderer::renderView(window, 1);
    ASSERT_TRUE(image);
    // Samples the middle of a view, converted to window coordinates because the image shows the
    // whole window.
    auto centre = [&](const Ref<UIView>& v) {
        CGRect f = v->convertRectToView(v->bounds(), nullptr);
        return rgb(image, static_cast<int>(CGRectGetMidX(f)), static_cast<int>(CGRectGetMidY(f)));
    };
    auto [sr, sg, sb] = centre(head->sexImageView);
    EXPECT_GT(sb, sr) << "the blue man mark";
    (void)sg;
    auto badge = head->orgVIPImageView->convertRectToView(head->orgVIPImageView->bounds(), nullptr);
    // Sampled 2 points in from the badge's left edge at mid height, not at its centre. Strong red
    // with little blue passes as gold.
    auto [br, bg, bb] = rgb(image, static_cast<int>(badge.origin.x + 2), static_cast<int>(CGRectGetMidY(badge)));
    EXPECT_GT(br, 180) << "the gold badge";
    EXPECT_LT(bb, 120) << "the gold badge";
    (void)bg;

    // A tap on the badge opens the membership's page.
    const size_t before = nav->viewControllers().size();
    // Comparing tap's result with the badge checks that the touch lands on the badge itself and
    // not on a view above it.
    EXPECT_EQ(tap(head->orgVIPImageView), head->orgVIPImageView);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), before + 1);
}

// The tab bar's underline: 50 × 2 pt of orange under the selected tab, and it moves with the tab.
TEST_F(TeacherHeaderTest, TheSelectedTabIsUnderlinedFiftyPointsWide) {
    auto page = open("880001");
    ASSERT_TRUE(page->currentViewController);
    auto tabs = page->teacherDetailHeadView()->segmentControl;
    auto window = page->view()->window();
    // Returns how many pixels of the bar's lowest row are orange around the tab's middle, and
    // whether the third row from the bottom is orange too.
    auto underlined = [&](long index) {
        advance(1);
        auto image = ViewRenderer::renderView(window, 1);
        CGRect tab = tabs->btnAtIndex(index)->convertRectToView(tabs->btnAtIndex(index)->bounds(), nullptr);
        CGRect bar = tabs->convertRectToView(tabs->bounds(), nullptr);
        // The bar's lower edge is one past its last row. A 2 point underline fills bottom - 1 and
        // bottom - 2, so bottom - 3 must be free of orange.
        const int mid = static_cast<int>(CGRectGetMidX(tab)), bottom = static_cast<int>(CGRectGetMaxY(bar));
        // Orange: strong red, half green, little blue.
        auto orange = [&](int x, int y) {
            auto [r, g, b] = rgb(image, x, y);
            return r > 200 && g > 90 && g < 200 && b < 80;
        };
        int run = 0;
        // Scans 81 pixels, from 40 left of the middle to 40 right. A 50 point line fits with room
        // to spare, so one that is too wide is noticed as well.
        for (int x = mid - 40; x <= mid + 40; ++x) run += orange(x, bottom - 1) ? 1 : 0;
        return std::pair{run, orange(mid, bottom - 3)};
    };
    auto [first, tooHigh] = underlined(0);
    EXPECT_NEAR(first, 50, 1);
    EXPECT_FALSE(tooHigh) << "two points high";
    // Moving the selection must draw the line under the third tab and also clear it from the
    // first.
    page->teacherDetailHeadView()->setCurrentSegmentSelectIndex(2);
    EXPECT_NEAR(underlined(2).first, 50, 1);
    EXPECT_EQ(underlined(0).first, 0) << "the first tab is no longer underlined";
}

}  // namespace
