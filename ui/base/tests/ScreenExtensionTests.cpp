/*
 * Exercises the helper functions that screens call on navigation bars, view controllers, scroll
 * views and responders, mostly by calling one and reading back what it changed. The keyboard tests
 * go further and show a form screen in a window, where a field becoming first responder brings up
 * the keyboard and the screen reacts to its notifications. They depend on letting time pass and
 * the run loop go idle before they look, because the keyboard comes and goes over time. The last
 * test sends named events up a chain of views to the nearest one that handles them.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/ScrollableBaseViewController.h"
#include "ui/base/categories/UINavigationBar+Appearance.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/base/categories/UIViewController+Appearance.h"
#include "ui/base/categories/UIViewController+DismissKeyboard.h"
#include "ui/base/tests/ScreenTest.h"

namespace {

class ExtensionTest : public ScreenTest {};

// The hairline is an image view picked by its height, however deep it lies in the bar. Its colour
// goes to the background colour if it has one, otherwise to its image, and with neither it is left
// as it was.
TEST_F(ExtensionTest, HairlineIsTheThinImageViewFoundDepthFirst) {
    auto bar = make<UINavigationBar>(CGRect{0, 0, 320, 44});
    EXPECT_FALSE(UINavigationBar_Appearance::bottomLineImageViewInView(bar));
    EXPECT_FALSE(UINavigationBar_Appearance::isBottomLineHidden(bar));
    UINavigationBar_Appearance::setBottomLineColor(bar, UIColor::redColor());  // no hairline: nothing

    auto background = make<UIView>(CGRect{0, 0, 320, 44});
    // Comes before the line in the same parent, so a search that took the first image view without
    // looking at its height would return this one.
    auto thick = make<UIImageView>(CGRect{0, 0, 320, 2});
    auto line = make<UIImageView>(CGRect{0, 44, 320, 0.5});
    background->addSubview(thick);
    background->addSubview(line);
    bar->addSubview(background);
    EXPECT_EQ(UINavigationBar_Appearance::bottomLineImageViewInView(bar), line);

    // Neither a background colour nor an image: the colour is not taken.
    UINavigationBar_Appearance::setBottomLineColor(bar, UIColor::redColor());
    EXPECT_FALSE(line->backgroundColor());
    EXPECT_FALSE(line->image());
    // A black 1 × 1 image gives the colour something to replace; the pixel read afterwards is
    // opaque red in ARGB order.
    line->setImage(UIImage::imageWithSize(CGSize{1, 1}, 1, 0xff000000));
    UINavigationBar_Appearance::setBottomLineColor(bar, UIColor::redColor());
    ASSERT_TRUE(line->image());
    EXPECT_EQ(line->image()->pixelAt(0, 0), 0xffff0000u);
    // Now the line has both an image and a background colour, and the background colour is the one
    // that follows.
    line->setBackgroundColor(UIColor::blueColor());
    UINavigationBar_Appearance::setBottomLineColor(bar, UIColor::greenColor());
    EXPECT_TRUE(line->backgroundColor()->isEqual(UIColor::greenColor()));

    UINavigationBar_Appearance::setBottomLineHidden(bar, true);
    EXPECT_TRUE(UINavigationBar_Appearance::isBottomLineHidden(bar));
}

TEST_F(ExtensionTest, ChannelBarLookAndTitle) {
    auto screen = make<UIViewController>();
    auto nav = make<UINavigationController>(screen);
    showWindow(nav);
    UIViewController_Appearance::configureCommonChannelNavigationBar(screen);
    EXPECT_TRUE(nav->navigationBar()->barTintColor->isEqual(UIColor::whiteColor()));
    UIViewController_Appearance::setCommonChannelNavigationTitle(screen, "频道");
    EXPECT_EQ(screen->navigationItem()->title, "频道");
    auto& attributes = nav->navigationBar()->titleTextAttributes;
    // Stops the test here if either is missing, since the next line goes through the font pointer.
    ASSERT_TRUE(attributes.font && attributes.foregroundColor);
    EXPECT_EQ(attributes.font->pointSize(), 18);
    // Null font and colour must clear what the channel title set, so that its look does not stay
    // on the bar for the next title.
    UIViewController_Appearance::setNavigationTitle(screen, "无色", nullptr, nullptr);
    EXPECT_FALSE(nav->navigationBar()->titleTextAttributes.font);
}

// A form with one text field far below the visible part, so that showing the field above the
// keyboard takes real scrolling.
class FormScreen : public ScrollableBaseViewController {
public:
    Ref<UITextField> field;
    CGFloat margin = 0;
    // Lets a test choose the space the base class leaves above the keyboard.
    CGFloat bottomMargin() override { return margin; }
    void viewDidLoad() override {
        ScrollableBaseViewController::viewDidLoad();
        const CGSize size = view()->bounds().size;
        // Fills the base class's scrollView member, the view whose insets the keyboard handling
        // changes.
        scrollView = make<UIScrollView>(CGRect{0, 64, size.width, size.height - 64});
        view()->addSubview(scrollView);
        field = make<UITextField>(CGRect{10, 900, 200, 30});
        scrollView->addSubview(field);
        scrollView->setContentSize(CGSize{size.width, 1000});
    }
};

// The tap recognizer sits on the view only while the keyboard shows. Setting up twice must leave
// one recognizer and one pair of observers, and neither may keep the screen alive.
TEST_F(ExtensionTest, TapAnywhereEndsEditingWhileKeyboardShowsAndSetUpTwiceIsOnce) {
    auto center = NSNotificationCenter::defaultCenter();
    const size_t before = center->observerCount();
    Weak<FormScreen> weak;
    {
        auto screen = make<FormScreen>();
        weak = screen;
        showWindow(make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(screen)));
        runUntilIdle();
        // Taken after the screen is shown, so observers it adds for itself are not mistaken for
        // those of the set-up.
        const size_t shown = center->observerCount();
        UIViewController_DismissKeyboard::setupForDismissKeyboard(screen);
        UIViewController_DismissKeyboard::setupForDismissKeyboard(screen);
        // Two observers for two calls: the second call added none.
        EXPECT_EQ(center->observerCount(), shown + 2);
        auto recognizer = UIViewController_DismissKeyboard::dismissKeyboardRecognizer(screen);
        ASSERT_TRUE(recognizer);

        // Counts by identity how often the recognizer is attached, so that 1 also rules out its
        // being added twice.
        auto countOnView = [&] {
            long n = 0;
            for (auto& g : screen->view()->gestureRecognizers()) n += g == recognizer;
            return n;
        };
        EXPECT_EQ(countOnView(), 0);
        screen->field->becomeFirstResponder();
        runUntilIdle();
        ASSERT_TRUE(UIKeyboard::shared()->isVisible());
        EXPECT_EQ(countOnView(), 1);
        tap(screen->view());
        advance(1);
        runUntilIdle();
        EXPECT_FALSE(screen->field->isFirstResponder());
        EXPECT_FALSE(UIKeyboard::shared()->isVisible());
        EXPECT_EQ(countOnView(), 0);
        // Leave the window so that nothing keeps the screen.
        keyWindow()->setRootViewController(make<UIViewController>());
        runUntilIdle();
    }
    // The inner block has released the screen, the recognizer and the controller around it, so
    // anything still holding the screen now would be a leak.
    ASSERT_TRUE(weak.expired());
    // Once the screen has gone its observers go with the next keyboard notification.
    center->postNotificationName(UIKeyboardWillShowNotification);
    runUntilIdle();
    EXPECT_LE(center->observerCount(), before);
}

// While the keyboard shows, the bottom inset is replaced by the keyboard's height plus the margin,
// and the focused field is scrolled into view.
TEST_F(ExtensionTest, FormInsetFollowsTheKeyboard) {
    auto screen = make<FormScreen>();
    screen->margin = 12;
    showWindow(make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(screen)));
    runUntilIdle();
    // The 30 set here is not added to the keyboard's height, nor does it come back afterwards: the
    // inset ends at 0.
    screen->scrollView->setContentInset(UIEdgeInsets{0, 0, 30, 0});
    screen->scrollView->setContentOffset(CGPoint{0, 40});
    // The screen learns which field began editing as that field's delegate, so without this
    // firstResponse would not be set.
    screen->field->delegate = std::dynamic_pointer_cast<UITextFieldDelegate>(screen);
    screen->field->becomeFirstResponder();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(screen->firstResponse, screen->field);
    // The scroll view fills the screen below the own bar: keyboard height plus the margin.
    EXPECT_EQ(screen->scrollView->contentInset().bottom, UIKeyboard::shared()->frame().size.height + 12);
    EXPECT_EQ(screen->scrollView->scrollIndicatorInsets().bottom, UIKeyboard::shared()->frame().size.height + 12);
    const CGRect visible = {screen->scrollView->contentOffset(), screen->scrollView->bounds().size};
    // The field that began editing was scrolled into sight.
    EXPECT_GT(visible.origin.y, 40);
    // The field's lower edge, 900 + 30 = 930, must not lie below the visible part.
    EXPECT_LE(screen->field->frame().origin.y + 30, visible.origin.y + visible.size.height);
    screen->cancleEidt();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(screen->scrollView->contentInset().bottom, 0);
}

// Each setter reads the whole struct, changes one component and writes it back. Different starting
// numbers for each inset side make a swapped or lost component visible.
TEST_F(ExtensionTest, ScrollGeometrySettersKeepTheOtherComponents) {
    auto scroll = make<UIScrollView>(CGRect{0, 0, 100, 100});
    scroll->setContentSize(CGSize{100, 1000});
    scroll->setContentInset(UIEdgeInsets{1, 2, 3, 4});
    scroll->setContentOffset(CGPoint{5, 6});
    using namespace UIScrollView_Extension;
    setContentOffsetY(scroll, 50);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{5, 50}));
    setContentInsetBottom(scroll, 9);
    // The order is top, left, bottom, right, so only the third number has changed.
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{1, 2, 9, 4}));
    setScrollIndicatorInsetTop(scroll, 7);
    setScrollIndicatorInsetBottom(scroll, 8);
    EXPECT_EQ(scroll->scrollIndicatorInsets(), (UIEdgeInsets{7, 0, 8, 0}));
    setContentSizeWidth(scroll, 300);
    EXPECT_EQ(scroll->contentSize(), (CGSize{300, 1000}));
    EXPECT_EQ(contentInsetRight(scroll), 4);
    // The getters accept a null scroll view and answer 0.
    EXPECT_EQ(scrollIndicatorInsetBottom(nullptr), 0);
}

// --- named events up the responder chain

class CellHost : public UIView, public VXRouterEventHandling {
public:
    using UIView::UIView;
    // Records each event as its name and the id from its info, such as kFooterPressed:7, so one
    // comparison checks both.
    std::vector<std::string> events;
    void routerEventWithName(const std::string& name, const VXRouterUserInfo& info) override {
        events.push_back(name + ":" + jsonString(info.dictionary, "id"));
    }
};

// An event starts at the given responder and climbs until something handles it. The plain view in
// the middle is passed over, and an event that finds no handler disappears without error.
TEST_F(ExtensionTest, EventsReachTheNearestHandlerOrAreDropped) {
    auto host = make<CellHost>(CGRect{0, 0, 100, 100});
    auto middle = make<UIView>(CGRect{0, 0, 50, 50});
    auto cell = make<UIView>(CGRect{0, 0, 10, 10});
    host->addSubview(middle);
    middle->addSubview(cell);
    VXRouterUserInfo info;
    info.dictionary["id"] = "7";
    UIResponder_Router::routerEventWithName(cell, "kFooterPressed", info);
    EXPECT_EQ(host->events, (std::vector<std::string>{"kFooterPressed:7"}));

    auto lonely = make<UIView>();
    UIResponder_Router::routerEventWithName(lonely, "kFooterPressed", info);  // no handler: dropped
    UIResponder_Router::routerEventWithName(nullptr, "kFooterPressed", info);
    // Still the single event from before, so neither dropped event reached the host.
    EXPECT_EQ(host->events.size(), 1u);
}

}  // namespace
