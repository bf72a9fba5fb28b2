/*
 * Builds a row of buttons inside the platform's tab bar and keeps them in step with the tab
 * controller. Tags tie the parts together: a tab index plus a base gives the tag of its button or
 * dot, and buttonWithTag() finds the button again. A tap and setSelectedIndex() both move
 * nowSelected into lastSelected, swap the selected buttons and switch the controller, but only the
 * tap stores the index, sends statistics and calls the block. tabBarController has to be set
 * before custom(), which does nothing without it.
 */
#include "app/TabBar/RQCustomTabBar.h"

#include <cmath>

#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
struct ItemLook {
    const char* title;
    const char* iconNormal;
    const char* iconSelected;
};
// The order here is the tab order: the position becomes the item's index, the button's tag offset
// and the index given to the controller.
constexpr ItemLook kItems[] = {
    {"首页", "ic_home_normal_n.png", "ic_home_pressed_n.png"},
    {"科目", "ic_category_nomal_n", "ic_category_pressed_n"},
    {"发现", "ic_finder_normal_n.png", "ic_finder_pressed_n.png"},
    {"我的", "ic_my_normal_n.png", "ic_my_pressed_n.png"},
};
constexpr const char* kBackground = "bg_tab_bar.png";
constexpr CGFloat kButtonTop = 5;
constexpr CGFloat kTitleFontSize = 11;
constexpr CGFloat kImageTitleSpacing = 2;
constexpr CGFloat kBadgeSide = 6;

// Takes channels from 0 to 255; dividing by 255.0 rather than 255 keeps the fraction, so 102
// becomes 0.4 and not 0.
Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }

void storeSelectedIndex(long index) { NSUserDefaults::standardUserDefaults()->setObject(Json(index), kSelectedTabBarIndexKey); }
}  // namespace

// configTabBar() has to run first, because createTabBar() reads the items and the background image
// it fills in.
void RQCustomTabBar::custom() {
    if (!tabBarController) return;
    configTabBar();
    createTabBar();
}

void RQCustomTabBar::configTabBar() {
    auto background = UIImage::imageNamed(kBackground);
    tabBarBgImage = background->resizableImageWithCapInsets(UIEdgeInsetsZero, UIImageResizingModeTile);
    // Cleared so that a second call does not double the tabs.
    items.clear();
    for (const ItemLook& look : kItems) {
        auto item = make<RQItem>();
        item->title = look.title;
        item->iconNormal = UIImage::imageNamed(look.iconNormal);
        item->iconSelected = UIImage::imageNamed(look.iconSelected);
        item->bgImage = background;
        items.push_back(item);
    }
}

void RQCustomTabBar::createTabBar() {
    if (!tabBarController) return;
    tabbarItems.clear();
    auto realBar = tabBarController->tabBar();
    CGRect bounds = realBar->bounds();
    customTabBar = make<UIView>(bounds);
    auto background = make<UIImageView>(CGRectMake(0, 0, bounds.size.width, bounds.size.height));
    background->setImage(tabBarBgImage);
    background->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    customTabBar->addSubview(background);

    size_t n = items.size();
    // Leaves before the division by n and before front() on an empty list; with no items the new
    // view is not added to the bar.
    if (n == 0) return;
    CGFloat barWidth = bounds.size.width;
    // Rounding up keeps the button edges on whole points, and the last button takes what remains.
    // For a 375 point bar and 4 tabs, 93.75 becomes 94; the last starts at 282 and is 93 wide.
    CGFloat width = std::ceil(barWidth / static_cast<CGFloat>(n));
    auto normalBackground = UIImage_utils::buttonImageFromColor(UIColor::whiteColor(), CGRectMake(0, 0, 40, 40));
    // The 4 point insets keep the edges of the 40 by 40 image fixed while its middle stretches to
    // the button's size.
    if (normalBackground) normalBackground = normalBackground->resizableImageWithCapInsets(UIEdgeInsetsMake(4, 4, 4, 4));
    auto me = self<RQCustomTabBar>();
    for (size_t i = 0; i < n; ++i) {
        const auto& item = items[i];
        CGFloat x = static_cast<CGFloat>(i) * width;
        CGFloat w = i + 1 == n ? std::trunc(barWidth - x) : width;
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(x, kButtonTop, w, bounds.size.height - kButtonTop));
        button->adjustsImageWhenHighlighted = false;
        button->tag = kButtonTagBase + static_cast<long>(i);
        button->setImage(item->iconNormal, UIControlStateNormal);
        button->setImage(item->iconSelected, UIControlStateSelected);
        // Selected plus highlighted is a state of its own in UIKit. Without these entries a finger
        // held on the selected tab would bring back the normal look.
        button->setImage(item->iconSelected, UIControlStateSelected | UIControlStateHighlighted);
        button->setBackgroundImage(item->bgImage, UIControlStateSelected);
        button->setBackgroundImage(item->bgImage, UIControlStateSelected | UIControlStateHighlighted);
        button->setBackgroundImage(normalBackground, UIControlStateNormal);
        button->setTitle(item->title, UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(kTitleFontSize));
        button->setTitleColor(rgb(102, 102, 102), UIControlStateNormal);
        button->setTitleColor(rgb(253, 140, 0), UIControlStateSelected);
        button->setTitleColor(rgb(253, 140, 0), UIControlStateSelected | UIControlStateHighlighted);
        // Touch down switches the tab as the finger lands, without waiting for it to lift.
        button->addTarget(me, &RQCustomTabBar::tabBarButtonClicked, UIControlEventTouchDown, "tabBarButtonClicked:");
        button->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
        UIButton_UIButtonExt::centerImageAndTitle(button, kImageTitleSpacing);
        customTabBar->addSubview(button);
        tabbarItems.push_back(button);
    }

    // The first tab is selected directly rather than through a tap, so the building sends no
    // statistics and does not call the block.
    tabbarItems.front()->setSelected(true);
    selectedIndex_ = 0;
    tabBarController->setSelectedIndex(0);
    // Both tags start on the first button, so the first switch finds a real button to deselect.
    nowSelected = lastSelected = kButtonTagBase;
    storeSelectedIndex(0);

    customTabBar->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
    realBar->addSubview(customTabBar);
    tabBarController->view()->bringSubviewToFront(customTabBar);
}

// Handles a finger's tap. The button's tag gives the index: 10002 less 10000 is tab 2.
void RQCustomTabBar::tabBarButtonClicked(const Ref<UIButton>& button) {
    if (!button) return;
    // A tap on the selected tab only reports itself, then returns, so lastSelected still names the
    // tab before this one.
    if (button->isSelected()) {
        if (customTabBarSelectedTabBlock) customTabBarSelectedTabBlock(nowSelected - kButtonTagBase, true);
        return;
    }
    // The old tag has to be saved before nowSelected is overwritten, since it is used below to
    // deselect the previous button.
    lastSelected = nowSelected;
    nowSelected = button->tag;
    button->setSelected(true);
    long index = nowSelected - kButtonTagBase;
    if (tabBarController) tabBarController->setSelectedIndex(static_cast<size_t>(index));
    storeSelectedIndex(index);
    if (auto previous = buttonWithTag(lastSelected)) previous->setSelected(false);

    std::string title = button->titleForState(UIControlStateNormal).value_or("");
    AnalyticsSDK::shared()->event("PageTabClick", Json{{"label", title}});
    VXLogStat::event("PageTabClick", std::optional<std::string>(title), std::optional<Json>());

    // Called last, so the block sees the buttons, the controller and the stored index already
    // changed.
    if (customTabBarSelectedTabBlock) customTabBarSelectedTabBlock(index, false);
}

void RQCustomTabBar::setSelectedIndex(long index) {
    // An index with no button would deselect the shown tab and leave the controller where it
    // was: ignore it.
    if (index < 0 || static_cast<size_t>(index) >= tabbarItems.size()) return;
    selectedIndex_ = index;
    lastSelected = nowSelected;
    nowSelected = kButtonTagBase + index;
    // Deselecting comes before selecting: when the index is already the current one, both tags
    // name the same button, and the reverse order would leave it unselected.
    if (auto old = buttonWithTag(lastSelected)) old->setSelected(false);
    if (auto now = buttonWithTag(nowSelected)) now->setSelected(true);
    if (tabBarController) tabBarController->setSelectedIndex(static_cast<size_t>(index));
}

// Adds the dot at most once. An index without a button is ignored: 7 gives tag 10007, which no
// button has.
void RQCustomTabBar::setbadgeIndex(long index) {
    auto button = buttonWithTag(kButtonTagBase + index);
    if (!button) return;
    long badgeTag = kBadgeTagBase + index;
    for (const auto& sub : button->subviews())
        if (sub->tag == badgeTag) return;
    // The dot starts 13 points right of the button's centre; on a 94 point button that is x = 60.
    auto dot = make<UIView>(CGRectMake(button->bounds().size.width / 2 + 13, 2, kBadgeSide, kBadgeSide));
    // Half the side, 3 points, turns the square into a circle.
    dot->layer()->cornerRadius = kBadgeSide / 2;
    dot->setClipsToBounds(true);
    dot->tag = badgeTag;
    dot->setBackgroundColor(rgb(255, 145, 0));
    dot->opaque = true;
    button->addSubview(dot);
}

// Does nothing when the tab has no button or no dot.
void RQCustomTabBar::hidebadgeViewAtIndex(long index) {
    auto button = buttonWithTag(kButtonTagBase + index);
    if (!button) return;
    long badgeTag = kBadgeTagBase + index;
    auto subviews = button->subviews();
    for (const auto& sub : subviews)
        if (sub->tag == badgeTag) sub->removeFromSuperview();
}

void RQCustomTabBar::hideRealTabBar() {
    if (!tabBarController) return;
    for (const auto& sub : tabBarController->view()->subviews())
        if (isKindOf<UITabBar>(sub)) {
            sub->setHidden(true);
            return;
        }
}

void RQCustomTabBar::hideLine(const Ref<UIView>& view, bool hidden) {
    if (!view || !customTabBar) return;
    for (long tag : {view->tag + 10000, view->tag + 10001})
        if (auto line = customTabBar->viewWithTag(tag)) line->setHidden(hidden);
}

// Returns null for an unknown tag, and the callers rely on that to ignore indexes without a tab.
Ref<UIButton> RQCustomTabBar::buttonWithTag(long tag) const {
    for (const auto& button : tabbarItems)
        if (button->tag == tag) return button;
    return nullptr;
}
