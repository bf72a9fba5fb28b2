/*
 * Checks the basic views and screens against exact frames, texts, handler calls and rendered
 * pixels. The early tests each build one view, change it through its public calls and read the
 * state back, forcing layout where the result depends on it. The last test puts three kinds of
 * screen in a navigation controller, lets the window settle, renders it to an image and samples
 * colours at chosen points. For that it uses small stub screens and a data source, plus a pair of
 * helpers that read a pixel and compare it with a packed RGB value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/render/ViewRenderer.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/base/BaseView.h"
#include "ui/base/LoadingNavigationItemTitleView.h"
#include "ui/base/screens/PageBaseViewController.h"
#include "ui/base/categories/UIView+Debug.h"
#include "ui/base/screens/VXPageViewController.h"
#include "ui/base/tests/ScreenTest.h"

namespace {

class BaseViewsTest : public ScreenTest {};

// The row is laid out from its right edge: a 50 pt switch with a 10 pt margin starts at 320 - 50 -
// 10 = 260 and is centred vertically at (44 - 30) / 2 = 7. The title takes what is left, from x 10
// up to the switch, which is 250 pt.
TEST_F(BaseViewsTest, SwitchRowGeometryAndDeferredTitle) {
    auto cell = make<BaseSwitchTableViewCell>(UITableViewCellStyleDefault, std::string("switch"));
    cell->setFrame(CGRect{0, 0, 320, 44});
    cell->setTitle("消息提醒");
    EXPECT_EQ(cell->titleLabel->text(), "");  // shown from the next layout pass
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->switchView->frame(), (CGRect{260, 7, 50, 30}));
    EXPECT_EQ(cell->titleLabel->frame(), (CGRect{10, 0, 250, 44}));
    EXPECT_EQ(cell->titleLabel->text(), "消息提醒");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyleNone);
    EXPECT_EQ(BaseTableViewCell::heightWithData(Json::object()), 0);
}

// The handler reports transitions, not calls. Starting from off, the sequence off, on, on, user
// off has two real changes, so the record is true, then false.
TEST_F(BaseViewsTest, SwitchRowHandlerHearsEveryChangeOfStateOnce) {
    auto cell = make<BaseSwitchTableViewCell>(UITableViewCellStyleDefault, std::string("switch"));
    std::vector<bool> heard;
    cell->setDidChangeHandler([&](bool on) { heard.push_back(on); });
    cell->setOn(false);  // already off: nothing to hear
    cell->setOn(true, true);
    cell->setOn(true);
    // The user's flip, as the platform switch delivers it.
    cell->switchView->setOn(false);
    cell->switchView->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(cell->isOn());
    // A new handler replaces the old one.
    int replaced = 0;
    cell->setDidChangeHandler([&](bool) { ++replaced; });
    // The row is off after the user's flip, so this is a real change and reaches the new handler
    // once, while the old record stays at two entries.
    cell->setOn(true);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BaseViewsTest, NullLabelKeepsItsFirstSize) {
    auto view = make<BaseView>(CGRect{0, 0, 100, 50});
    EXPECT_TRUE(view->nullLabel()->isHidden());
    // The view grows after its label was first asked for at 100 by 50. The label is expected to
    // stay at that size, so showing text later does not refit it to 300 by 200.
    view->setFrame(CGRect{0, 0, 300, 200});
    view->showNullLabel("暂无数据");
    EXPECT_FALSE(view->nullLabel()->isHidden());
    EXPECT_EQ(view->nullLabel()->text(), "暂无数据");
    EXPECT_EQ(view->nullLabel()->frame(), (CGRect{0, 0, 100, 50}));
    view->dissmissLabel();
    EXPECT_TRUE(view->nullLabel()->isHidden());
}

TEST_F(BaseViewsTest, LoadingTitleCentresTitleAndReceivingGroup) {
    auto title = make<LoadingNavigationItemTitleView>(CGRect{0, 0, 200, 44});
    title->setTitle("消息");  // 36 pt wide at 18 pt
    // A 36 pt title centred in 200 pt starts at (200 - 36) / 2 = 82.
    EXPECT_EQ(title->titleLabel()->frame().origin.x, 82);
    EXPECT_EQ(title->titleLabel()->frame().size.width, 36);

    title->startAnimating();
    EXPECT_TRUE(title->activityIndicator()->isAnimating());
    EXPECT_EQ(title->titleLabel()->text(), kLoadingNavigationReceivingText);
    // Keeps the label's frame from the first start, so that the repeated start and the extra
    // layout pass below can be shown not to move it.
    const CGRect label = title->titleLabel()->frame();
    const CGRect spinner = title->activityIndicator()->frame();
    EXPECT_EQ(label.origin.x, spinner.origin.x + spinner.size.width + 6);
    // The spinner, the gap and the text are centred together (to a whole point).
    EXPECT_NEAR(spinner.origin.x + (label.origin.x + label.size.width - spinner.origin.x) / 2, 100, 1);
    title->startAnimating();
    title->layoutSubviews();
    EXPECT_EQ(title->titleLabel()->frame(), label);

    // The font is changed while the receiving text is up. Stopping must bring back the stored
    // title at its old place, and the label keeps its 18 pt font in spite of the new field value.
    title->titleFont = UIFont::systemFontOfSize(30);
    title->stopAnimating();
    EXPECT_EQ(title->titleLabel()->text(), "消息");
    EXPECT_EQ(title->titleLabel()->frame().origin.x, 82);
    EXPECT_EQ(title->titleLabel()->font()->pointSize(), 18);
}

TEST_F(BaseViewsTest, FrameDebuggingIsOffUnlessAViewAsksForIt) {
    // Loading alone installs nothing. Until a view goes through commonInitialization, asking for
    // its overlay gives null and its border stays at 0.
    UIView_Debug::load();
    EXPECT_FALSE(UIView_Debug::isInstalled());
    auto view = make<UIView>(CGRect{0, 0, 120, 80});
    EXPECT_FALSE(UIView_Debug::debugFrameView(view));
    EXPECT_EQ(view->layer()->borderWidth, 0);

    UIView_Debug::commonInitialization(view);
    auto overlay = UIView_Debug::debugFrameView(view);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->superview(), view);
    EXPECT_FALSE(overlay->userInteractionEnabled);
    EXPECT_EQ(view->layer()->borderWidth, 1);
    // Resizing through the debug setter carries the overlay along with the view, so the dimension
    // lines match the new 200 by 100 size.
    UIView_Debug::setFrame_debug(view, CGRect{0, 0, 200, 100});
    EXPECT_EQ(overlay->frame(), (CGRect{0, 0, 200, 100}));
    // The overlay draws dark dimension lines over a clear background.
    view->setBackgroundColor(UIColor::whiteColor());
    auto image = ViewRenderer::renderView(view, 1);
    ASSERT_TRUE(image);
    int dark = 0;
    // Looks along the two rows next to y 90 for a horizontal line and accepts a column if either
    // row is dark, since the stroke may fall in one or the other. The low byte of a pixel is its
    // blue channel, 255 on plain white. More than half of the 200 columns must be dark.
    for (int x = 0; x < 200; ++x) dark += (image->pixelAt(x, 89) & 0xff) < 200 || (image->pixelAt(x, 90) & 0xff) < 200;
    EXPECT_GT(dark, 100);
}

// --- three screens rendered

struct Argb {
    int a, r, g, b;
};
Argb at(const Ref<UIImage>& image, CGFloat x, CGFloat y) {
    // Takes points and scales them to pixels; the cast drops any fraction.
    const uint32_t v = image->pixelAt(static_cast<int>(x * image->scale()), static_cast<int>(y * image->scale()));
    const int a = v >> 24;
    // Undoes the premultiplied alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64)
    // / 128 = 128. A fully clear pixel returns 0 and so avoids dividing by zero.
    auto un = [a](int c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
    return {a, un((v >> 16) & 0xff), un((v >> 8) & 0xff), un(v & 0xff)};
}
::testing::AssertionResult is(const Argb& p, uint32_t rgb) {
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    // Each channel may differ by up to 3, while alpha must be exactly 255. White and the grey
    // 0xf2f4f5 are 10 or more apart in each channel, so one cannot pass for the other.
    auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
    if (p.a == 255 && near(p.r, r) && near(p.g, g) && near(p.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "argb(" << p.a << "," << p.r << "," << p.g << "," << p.b << ")";
}

class PlainScreen : public BaseViewController {
public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setTitle("我的");
    }
};

class TwoPageScreen : public PageBaseViewController {
public:
    // Ignores the page number and makes a fresh, empty controller on each call.
    Ref<UIViewController> generateViewControllerOfPage(long) override { return make<UIViewController>(); }
};

class Tabs : public NSObject, public VXPageViewControllerDataSource {
public:
    // The pages live here, so the same index gives the same controller each time. The index is not
    // checked, so numberOfPages must agree with the size of this list.
    std::vector<Ref<UIViewController>> pages{make<UIViewController>(), make<UIViewController>()};
    long numberOfPages(const Ref<VXPageViewController>&) override { return 2; }
    Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&, long i) override {
        return pages[static_cast<size_t>(i)];
    }
    std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long i) override {
        return i == 0 ? "推荐" : "热门";
    }
};

TEST_F(BaseViewsTest, RenderedScreensShowTheWhiteBarOverTheGreyBackground) {
    auto plain = make<PlainScreen>();
    auto paged = make<TwoPageScreen>();
    auto tabs = make<Tabs>();
    auto tabbed = make<VXPageViewController>();
    tabbed->dataSource = tabs;
    for (auto& [name, screen] :
         std::vector<std::pair<std::string, Ref<BaseViewController>>>{{"plain", plain}, {"paged", paged}, {"tabbed", tabbed}}) {
        SCOPED_TRACE(name);
        // Each screen becomes the root of its own navigation controller, which supplies the bar
        // being sampled.
        auto window = showWindow(make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(screen)));
        runUntilIdle();
        // The paged screen gets its two pages after it is on show and before the layout pass that
        // places them.
        if (screen == paged) paged->setupWithNumberOfPages(2);
        layout();
        auto image = ViewRenderer::renderView(window, 1);
        ASSERT_TRUE(image);
        const std::string path = NSHomeDirectory() + "/base-screen-" + name + ".png";
        EXPECT_TRUE(ViewRenderer::writePNG(image, path));
        const CGFloat w = window->bounds().size.width;
        if (screen == tabbed) {
            // The host gives the bar; the tab header is a white band under it with the orange
            // underline under the first tab.
            EXPECT_TRUE(is(at(image, w / 2, 64 + 20), 0xffffff));
            // The sample is at x 36 and y 102.5, which at an image scale of 1 reads row 102.
            EXPECT_TRUE(is(at(image, 20 + 16, 64 + 38.5), 0xff9100));
            continue;
        }
        // The bar is white to its last row; the platform's hairline hangs below it, in row 64;
        // grey from y 65.
        for (CGFloat y : {1.0, 32.0, 63.0}) EXPECT_TRUE(is(at(image, w - 5, y), 0xffffff)) << y;
        EXPECT_FALSE(is(at(image, w - 5, 64), 0xffffff));
        // Row 64 must match neither the white above nor the grey below, which proves a separate
        // line is drawn there.
        EXPECT_FALSE(is(at(image, w - 5, 64), 0xf2f4f5));
        for (CGFloat y : {65.0, 200.0, 600.0}) EXPECT_TRUE(is(at(image, w - 5, y), 0xf2f4f5)) << y;
    }
}

}  // namespace
