/*
 * Exercises navigation bars, toolbars and tab bars by building them in a window or on their own,
 * changing their items, sending taps and comparing frames, titles and selection. Both fixtures
 * build on UIKitTest: one pushes screens onto a shown navigation controller, the other shows a
 * three-tab controller before each test. Where a test checks widths in points, it first asks for
 * fixed-advance text, so that a 17-point glyph is 17 wide and positions can be worked out by hand.
 * Properties assigned directly, such as enabled or badgeValue, are followed by a reload or a
 * layout pass before the result is read, while changes made through setters are often checked at
 * once.
 */
#include <gtest/gtest.h>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Both fixtures build their screens here. The title alone identifies a screen later, since back
// buttons, tab titles and text lookups all go by it.
Ref<UIViewController> screen(const std::string& title) {
    auto c = make<UIViewController>();
    c->setTitle(title);
    return c;
}

// Helpers for tests with a navigation controller; tests of a standalone bar or a toolbar use the
// fixture too, but build their bar themselves.
class NavigationBarTest : public UIKitTest {
protected:
    // A stack of screens with these titles, shown; the last on top.
    Ref<UINavigationController> stack(const std::vector<Ref<UIViewController>>& screens) {
        // The list must hold at least one screen, because front() of an empty vector is undefined.
        // The first screen becomes the root, and the others are pushed without animation once the
        // window is up, so the bar sees them arrive one at a time.
        auto nav = make<UINavigationController>(screens.front());
        showWindow(nav);
        for (size_t i = 1; i < screens.size(); ++i) nav->pushViewController(screens[i], false);
        // Lets pending work finish, so callers can read the bar as soon as they have the stack.
        runUntilIdle();
        return nav;
    }
    // The setting is stored before the reload, because the reload is what makes the screen take up
    // the new profile. Call this before stack(), so that the window and the bar are built at the
    // new size.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
};

// Each case gives the previous screen's title, its optional back item, the top title and the text
// the button should end up with. An empty expected text stands for the arrow alone.
TEST_F(NavigationBarTest, BackButtonTakesThePreviousTitleTheDefaultOrOnlyTheArrow) {
    useFixedAdvanceText();
    struct Case {
        const char* previousTitle;
        const char* previousBackTitle;  // nullptr: no back item
        const char* topTitle;
        const char* shown;
    } cases[] = {
        {"首页", nullptr, "详情", "首页"},
        {"首页", "列表", "详情", "列表"},
        {"", nullptr, "详情", "返回"},
        // Beside the centred title there is no room for ten glyphs: the default word.
        {"一二三四五六七八九十", nullptr, "详情", "返回"},
        // A title nearly as wide as the bar leaves room for the arrow alone.
        {"首页", nullptr, "一二三四五六七八九十一二三四五六七八九十", ""},
    };
    // Every round gets a new stack, so no back item or title carries over. In the last case the
    // twenty glyphs of the top title take 20 x 17 = 340 points, which is what starves the button
    // of room.
    for (const auto& c : cases) {
        auto root = screen(c.previousTitle);
        // The back item belongs to the screen being returned to, not to the one on top, so it is
        // set on the root.
        if (c.previousBackTitle)
            root->navigationItem()->setBackBarButtonItem(make<UIBarButtonItem>(c.previousBackTitle, UIBarButtonItemStylePlain));
        auto nav = stack({root, screen(c.topTitle)});
        auto bar = nav->navigationBar();
        layout();
        auto back = bar->backButton();
        // Even with no room for text the button must exist; the lines below dereference it, hence
        // the assertion rather than an expectation.
        ASSERT_NE(back, nullptr) << c.previousTitle;
        EXPECT_EQ(bar->backButtonTitle(), c.shown) << c.previousTitle << " / " << c.topTitle;
        EXPECT_EQ(back->currentTitle(), c.shown);
        EXPECT_EQ(back->frame().origin.x, 8);
        // With the arrow alone there is no text to look up, so the search runs only for a
        // non-empty title.
        if (*c.shown) {
            EXPECT_NE(findViewByText(c.shown, bar), nullptr) << c.shown;
        }
    }
}

TEST_F(NavigationBarTest, TappingTheBackButtonPops) {
    auto nav = stack({screen("首页"), screen("详情")});
    // The button carries the previous screen's title, so tapping that text presses it.
    ASSERT_TRUE(tapText("首页"));
    // Moves the clock on by a full transition, so the checks below see the finished pop: one
    // screen left and, with nothing to go back to, no back button.
    advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(nav->navigationBar()->backButton(), nullptr);
}

// Walks one item through three states on the same bar: replacing the back button, standing beside
// it, and standing alone because the button is hidden. No layout call comes between a change and
// its check, so each setter has to bring the bar up to date itself.
TEST_F(NavigationBarTest, LeftItemsReplaceTheBackButtonUnlessTheySupplementIt) {
    useFixedAdvanceText();
    auto top = screen("详情");
    auto nav = stack({screen("首页"), top});
    auto bar = nav->navigationBar();
    auto custom = make<UIView>(CGRectMake(0, 0, 30, 30));
    top->navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(custom));
    EXPECT_EQ(bar->backButton(), nullptr);
    EXPECT_EQ(custom->superview(), bar);
    // The view keeps its own size, starts at the 16-point margin and is centred in the 44-point
    // row: (44 - 30) / 2 = 7.
    EXPECT_EQ(custom->frame(), CGRectMake(16, 7, 30, 30));

    top->navigationItem()->setLeftItemsSupplementBackButton(true);
    ASSERT_NE(bar->backButton(), nullptr);
    // The back button now takes the edge, and the custom view starts one item spacing after it.
    EXPECT_EQ(custom->frame().origin.x, CGRectGetMaxX(bar->backButton()->frame()) + UINavigationBar::kItemSpacing);

    // Hiding wins over supplementing, which is still switched on here, and the custom view moves
    // back to the margin.
    top->navigationItem()->setHidesBackButton(true);
    EXPECT_EQ(bar->backButton(), nullptr);
    EXPECT_EQ(custom->frame().origin.x, 16);
}

// Without a navigation controller the bar owns its items, so the pop is decided between the bar
// and its delegate.
TEST_F(NavigationBarTest, StandaloneBarAsksItsDelegateBeforePopping) {
    struct Delegate : UINavigationBarDelegate {
        bool allow = false;
        int popped = 0;
        bool navigationBar_shouldPopItem(const Ref<UINavigationBar>&, const Ref<UINavigationItem>&) override { return allow; }
        void navigationBar_didPopItem(const Ref<UINavigationBar>&, const Ref<UINavigationItem>&) override { ++popped; }
    };
    auto bar = make<UINavigationBar>(CGRectMake(0, 0, 375, 44));
    // The local reference keeps the delegate alive for the whole test, whatever kind of reference
    // the bar holds.
    auto delegate = std::make_shared<Delegate>();
    bar->delegate = delegate;
    bar->setItems({make<UINavigationItem>("一"), make<UINavigationItem>("二")});
    // The delegate still answers false, so the press must leave both items in place.
    bar->pressBackButton();
    EXPECT_EQ(bar->items().size(), 2u);
    delegate->allow = true;
    bar->pressBackButton();
    EXPECT_EQ(bar->items().size(), 1u);
    // Two presses but one notification: the refused press must not report a pop.
    EXPECT_EQ(delegate->popped, 1);
    EXPECT_EQ(bar->backButton(), nullptr);
}

// A screen's own bar that also covers the status bar keeps its items in the bottom 44 points.
TEST_F(NavigationBarTest, TallBarKeepsItsItemsInItsBottomRow) {
    // The item row starts at 64 - 44 = 20, so every expected y below is 20 plus the offset within
    // an ordinary 44-point bar.
    useFixedAdvanceText();
    auto bar = make<UINavigationBar>(CGRectMake(0, 0, 375, 64));
    auto item = make<UINavigationItem>("标题");
    auto right = make<UIView>(CGRectMake(0, 0, 30, 30));
    item->setRightBarButtonItem(make<UIBarButtonItem>(right));
    bar->pushNavigationItem(item);
    // The right edge sits 16 from the bar's end, giving x = 329, and the 30-point view has 7
    // points above it within the row.
    EXPECT_EQ(right->frame(), CGRectMake(375 - 16 - 30, 20 + 7, 30, 30));
    ASSERT_NE(bar->titleLabel(), nullptr);
    // Two glyphs make the title 34 wide, so x is 170.5. Vertically, a 21-point label in 44 leaves
    // 11.5 on each side, and the expected offset is the whole number 12.
    EXPECT_EQ(bar->titleLabel()->frame(), CGRectMake((375 - 34) / 2.0, 20 + 12, 34, 21));
}

// The title starts from the centre and gives way only as far as the groups require. With no
// groups, two glyphs on a 320-point screen start at (320 - 34) / 2 = 143.
TEST_F(NavigationBarTest, TitleIsCentredThenClampedBetweenTheItemGroups) {
    struct Case {
        const char* profile;
        CGFloat left, right;  // custom view widths, 0: none
        int glyphs;           // of the 17-point bold title
        CGFloat x, width;     // the title's frame
    } cases[] = {
        {"320x568@2", 0, 0, 2, 143, 34},
        // Pushed right, clear of the left group (8 margin + 100 + 8 spacing).
        {"320x568@2", 100, 0, 10, 116, 170},
        // Squeezed to the room between both groups.
        {"320x568@2", 100, 100, 10, 116, 88},
        {"414x736@3", 0, 0, 2, 190, 34},
        // Pushed left, clear of the right group (16 margin + 150 + 8 spacing).
        {"414x736@3", 60, 150, 8, 104, 136},
    };
    // In the squeezed case the right group starts at 320 - 8 - 100 = 212, so the title may run
    // from 116 to 204: 88 points for text that wants 170. In the last case the limit is 414 - 16 -
    // 150 - 8 = 240, so a 136-point title starts at 104 instead of the centred 139.
    for (const auto& c : cases) {
        // The profile changes before the stack is built, so the bar is laid out at this case's
        // width.
        useScreen(c.profile);
        useFixedAdvanceText();
        std::string title;
        for (int i = 0; i < c.glyphs; ++i) title += "字";
        auto top = screen(title);
        auto nav = stack({top});
        auto bar = nav->navigationBar();
        CGFloat width = UIScreen::mainScreen()->bounds().size.width;
        CGFloat margin = UINavigationBar::sideMarginForWidth(width);
        Ref<UIView> left, right;
        // A width of 0 leaves the pointer null, and the null check further down then skips that
        // side.
        if (c.left > 0) {
            left = make<UIView>(CGRectMake(0, 0, c.left, 30));
            top->navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(left));
        }
        if (c.right > 0) {
            right = make<UIView>(CGRectMake(0, 0, c.right, 30));
            top->navigationItem()->setRightBarButtonItem(make<UIBarButtonItem>(right));
        }
        layout();
        // Confirms that the profile reached the bar; the expected numbers mean nothing at any
        // other width.
        ASSERT_EQ(bar->frame().size.width, width) << c.profile;
        auto label = bar->titleLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->frame().origin.x, c.x) << c.profile << " " << c.glyphs;
        EXPECT_EQ(label->frame().size.width, c.width) << c.profile << " " << c.glyphs;
        // The groups hold their margins however long the title is: it is the title that moves or
        // shrinks.
        if (left) {
            EXPECT_EQ(left->frame().origin.x, margin) << c.profile;
        }
        if (right) {
            EXPECT_EQ(CGRectGetMaxX(right->frame()), width - margin) << c.profile;
        }
    }
}

namespace {
// A view with fixed alignment insets, standing in for a custom control whose drawing reaches
// beyond the part that should line up.
class OverhangingView : public UIView {
public:
    OverhangingView(CGRect frame, UIEdgeInsets insets) : UIView(frame), insets_(insets) {}
    UIEdgeInsets alignmentRectInsets() const override { return insets_; }

private:
    UIEdgeInsets insets_;
};
}  // namespace

// A custom item's alignment rectangle sits at the margin: its overhang reaches past it, and
// the title keeps clear of the rectangle, not the frame.
TEST_F(NavigationBarTest, CustomItemsAreAlignedByTheirAlignmentRectangles) {
    auto top = screen("");
    auto nav = stack({top});
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    const CGFloat margin = UINavigationBar::sideMarginForWidth(width);
    // Each view overhangs by 11 points on its outer side, so its alignment rectangle is 42 - 11 =
    // 31 wide.
    auto left = make<OverhangingView>(CGRectMake(0, 0, 42, 30), UIEdgeInsets{0, 11, 0, 0});
    auto right = make<OverhangingView>(CGRectMake(0, 0, 42, 30), UIEdgeInsets{0, 0, 0, 11});
    top->navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(left)));
    top->navigationItem()->setRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(right)));
    layout();
    // With a margin of 16 the frame would start at 5, which puts the rectangle's edge at 5 + 11 =
    // 16. The right side mirrors this, and neither frame may change its width.
    EXPECT_EQ(left->frame().origin.x, margin - 11);
    EXPECT_EQ(left->frame().size.width, 42);
    EXPECT_EQ(CGRectGetMaxX(right->frame()), width - margin + 11);
    EXPECT_EQ(right->frame().size.width, 42);
    (void)nav;
}

TEST_F(NavigationBarTest, LabelTitleViewTakesItsTextWidthOtherViewsKeepTheirFrame) {
    useScreen("375x667@2");
    useFixedAdvanceText();
    auto top = screen("");
    auto nav = stack({top});
    // A label made 44 wide shows all of a long title; a plain view keeps the width it was given.
    auto label = make<UILabel>(CGRectMake(0, 0, 44, 44));
    label->setFont(UIFont::systemFontOfSize(18));
    label->setText("找老师发布需求");
    top->navigationItem()->titleView = label;
    // titleView is assigned directly, so the bar has to be told to pick up the new view.
    nav->navigationBar()->reloadItemViews();
    // The width is rounded up to a whole point, so the text is not cut short by a fraction.
    EXPECT_EQ(label->frame().size.width, std::ceil(label->intrinsicContentSize().width));
    EXPECT_GT(label->frame().size.width, 44);
    EXPECT_EQ(CGRectGetMidX(label->frame()), 375.0 / 2);

    auto plain = make<UIView>(CGRectMake(0, 0, 120, 30));
    top->navigationItem()->titleView = plain;
    nav->navigationBar()->reloadItemViews();
    EXPECT_EQ(plain->frame().size.width, 120);
}

// Follows one titled item from its button's creation, through a tap and disabling, to its removal
// from the bar.
TEST_F(NavigationBarTest, PlainItemsBecomeButtonsThatRunTheirAction) {
    struct Target : NSObject {
        int saved = 0;
        void save() { ++saved; }
    };
    auto target = make<Target>();
    auto top = screen("编辑资料");
    auto nav = stack({top});
    auto bar = nav->navigationBar();
    auto item = make<UIBarButtonItem>("保存", UIBarButtonItemStylePlain, target, &Target::save);
    top->navigationItem()->setRightBarButtonItem(item);
    // The cast gives null if the bar made some other kind of view, and the assertion then stops
    // the test before the pointer is used.
    auto button = std::dynamic_pointer_cast<UIButton>(bar->viewForBarButtonItem(item));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->superview(), bar);
    EXPECT_EQ(item->view(), button);
    ASSERT_TRUE(tapText("保存"));
    EXPECT_EQ(target->saved, 1);
    // The flag is a direct assignment too; after the reload a tap must leave the count at 1.
    item->enabled = false;
    bar->reloadItemViews();
    tap(button);
    EXPECT_EQ(target->saved, 1);

    // A title set later shows at once; the item's button leaves with the item.
    top->setTitle("资料");
    EXPECT_EQ(bar->titleLabel()->text(), "资料");
    top->navigationItem()->setRightBarButtonItem(nullptr);
    // The local reference keeps the button alive after the bar drops it, so its missing superview
    // can still be checked.
    EXPECT_EQ(button->superview(), nullptr);
    EXPECT_EQ(item->view(), nullptr);
    auto custom = make<UIView>(CGRectMake(0, 0, 30, 30));
    // An item made around a custom view returns that view at once, without having been in a bar.
    EXPECT_EQ(make<UIBarButtonItem>(custom)->view(), custom);
}

// A toolbar shows its titled items in buttons at the ends of its flexible space; a tap presses
// the item, a disabled item takes none, and items replaced take their buttons with them.
TEST_F(NavigationBarTest, ToolbarItemsShowInButtonsThatPressThem) {
    useFixedAdvanceText(0.5);
    // Records names in the order pressed, so one comparison covers which actions ran, how often
    // and in what order.
    struct Picks : NSObject {
        std::vector<std::string> pressed;
        void cancel() { pressed.push_back("cancel"); }
        void done() { pressed.push_back("done"); }
    };
    auto picks = make<Picks>();
    auto page = screen("选择");
    showWindow(page);
    auto bar = make<UIToolbar>(CGRectMake(0, 100, 320, 44));
    page->view()->addSubview(bar);
    auto cancel = make<UIBarButtonItem>("取消", UIBarButtonItemStyleBordered, picks, &Picks::cancel);
    auto done = make<UIBarButtonItem>("确认", UIBarButtonItemStyleDone, picks, &Picks::done);
    bar->setItems({cancel, make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace), done});
    // The buttons are placed by the layout pass, so the items' views are read only after it.
    bar->layoutIfNeeded();
    auto left = std::dynamic_pointer_cast<UIButton>(cancel->view()), right = std::dynamic_pointer_cast<UIButton>(done->view());
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->frame(), CGRectMake(8, 0, 34, 44));     // two glyphs at 17 pt
    // 320 - 8 - 34 = 278: the flexible space has taken up everything between the two buttons.
    EXPECT_EQ(right->frame(), CGRectMake(278, 0, 34, 44));  // ending 8 pt from the right
    EXPECT_TRUE(right->titleLabel()->font()->isBold());
    ASSERT_TRUE(tapText("确认"));
    ASSERT_TRUE(tapText("取消"));
    // Changing the flag is followed by marking the layout stale; otherwise layoutIfNeeded could
    // find nothing to do.
    done->enabled = false;
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    tap(right);
    // The order is that of the taps, not of the items, and a third entry would mean that the
    // disabled button had fired.
    EXPECT_EQ(picks->pressed, (std::vector<std::string>{"done", "cancel"}));
    bar->setItems({});
    EXPECT_FALSE(left->superview());
    EXPECT_FALSE(cancel->view());
}

// Each test gets its own fixture object, so the delegate starts out allowing selection and the
// first tab starts out selected.
class TabBarTest : public UIKitTest {
protected:
    struct Delegate : UITabBarControllerDelegate {
        bool allow = true;
        bool tabBarController_shouldSelectViewController(const Ref<UITabBarController>&, const Ref<UIViewController>&) override {
            return allow;
        }
    };
    // The base set-up runs first, and the delegate is in place before the tabs are added.
    void SetUp() override {
        UIKitTest::SetUp();
        tabs = make<UITabBarController>();
        tabs->delegate = delegate;
        std::vector<Ref<UIViewController>> screens;
        for (const char* title : {"首页", "科目", "我的"}) {
            auto c = screen(title);
            c->tabBarItem()->image = UIImage::imageNamed("tab_icon");
            screens.push_back(c);
        }
        tabs->setViewControllers(screens);
        showWindow(tabs);
        layout();
    }
    // Reads the selected look from the item views themselves, so tests can compare it with the
    // controller's selectedIndex instead of assuming that they agree.
    std::vector<bool> selectedViews() {
        std::vector<bool> out;
        for (auto& v : tabs->tabBar()->itemViews()) out.push_back(v->isSelected());
        return out;
    }
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
    Ref<UITabBarController> tabs;
};

TEST_F(TabBarTest, ItemViewsShareTheWidthAndShowImageOverTitle) {
    auto bar = tabs->tabBar();
    const auto& views = bar->itemViews();
    ASSERT_EQ(views.size(), 3u);
    for (size_t i = 0; i < views.size(); ++i) {
        // Three tabs share 375 points, 125 each, so they start at 0, 125 and 250.
        EXPECT_EQ(views[i]->frame(), CGRectMake(125.0 * i, 0, 125, 49)) << i;
        EXPECT_EQ(views[i]->superview(), bar);
        // The image must end strictly above the title's top edge; touching would fail.
        EXPECT_LT(CGRectGetMaxY(views[i]->imageView()->frame()), views[i]->titleLabel()->frame().origin.y);
        EXPECT_EQ(views[i]->titleLabel()->text(), tabs->viewControllers()[i]->title());
    }
    EXPECT_EQ(selectedViews(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(views[0]->imageView()->tintColor()->isEqual(bar->tintColor()));
}

TEST_F(TabBarTest, TapSelectsThroughTheControllerUnlessItsDelegateRefuses) {
    auto bar = tabs->tabBar();
    delegate->allow = false;
    // The tap still has to find its target, so an unchanged selection comes from the delegate's
    // refusal and not from a miss.
    ASSERT_TRUE(tapText("我的"));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(selectedViews(), (std::vector<bool>{true, false, false}));
    delegate->allow = true;
    ASSERT_TRUE(tapText("我的"));
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_EQ(selectedViews(), (std::vector<bool>{false, false, true}));
    // Selecting in code moves the selected look too.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(selectedViews(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabBarTest, BadgeFollowsTheItemsValue) {
    auto bar = tabs->tabBar();
    auto item = tabs->viewControllers()[1]->tabBarItem();
    // The value is optional: a string shows a badge, and reset() below empties it again. Both
    // changes need a reload to reach the views.
    item->badgeValue = std::string("5");
    bar->reloadItemViews();
    auto view = bar->itemViews()[1];
    ASSERT_NE(view->badgeView(), nullptr);
    ASSERT_EQ(view->badgeView()->superview(), view);
    EXPECT_NE(findViewByText("5", view), nullptr);
    EXPECT_EQ(view->badgeView()->frame().origin.y, 2);
    item->badgeValue.reset();
    bar->reloadItemViews();
    // The badge view is still reachable after the value is gone; it is only detached from its item
    // view.
    EXPECT_EQ(view->badgeView()->superview(), nullptr);
}

TEST_F(TabBarTest, CustomViewsOverTheBarStayInFrontOfTheItems) {
    auto bar = tabs->tabBar();
    int taps = 0;
    // Covers the whole bar, so any tap on a tab has to get past it.
    auto cover = make<UIButton>(bar->bounds());
    cover->addBlock([&](NSObject*) { ++taps; }, UIControlEventTouchUpInside);
    bar->addSubview(cover);
    // New items (a new set of tabs) come in behind what the app added.
    tabs->setViewControllers({screen("一"), screen("二")});
    layout();
    // The last subview is the frontmost, so the cover must still be last after the item views were
    // rebuilt.
    EXPECT_EQ(bar->subviews().back(), cover);
    // Aims at the middle of the second tab; the null target converts the point to window
    // coordinates. Had the tap reached the tab, the selected index would be 1 instead of 0.
    tapAt(bar->convertPointToView({CGRectGetMidX(bar->frameForItemAtIndex(1)), 25}, nullptr));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
}

}  // namespace
