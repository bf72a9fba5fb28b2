// Bar button items, navigation items and the toolbar (the navigation and tab bars have their
// own files).

#include <algorithm>

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIToolbar.h"

// A disabled item ignores the press. When the custom view is a control, the press goes to that
// control as a touch up inside, and the item's own action is not run. A custom view that is no
// control falls through to the action.
void UIBarButtonItem::press() {
    if (!enabled) return;
    if (auto control = cast<UIControl>(customView)) {
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        return;
    }
    if (action) action->perform(this);
}

// Replaces the whole left side, so a null item leaves it empty.
void UINavigationItem::setLeftBarButtonItem(const Ref<UIBarButtonItem>& item, bool) {
    left_.clear();
    if (item) left_.push_back(item);
    changed();
}
void UINavigationItem::setRightBarButtonItem(const Ref<UIBarButtonItem>& item, bool) {
    right_.clear();
    if (item) right_.push_back(item);
    changed();
}
void UINavigationItem::setLeftBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    // Nulls are squeezed out first, so left_ holds real items only.
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    left_ = std::move(items);
    changed();
}
void UINavigationItem::setRightBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    right_ = std::move(items);
    changed();
}
void UINavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBackButton = hides;
    changed();
}
void UINavigationItem::setTitle(const std::string& text) {
    title = text;
    changed();
}
void UINavigationItem::setTitleView(const Ref<UIView>& view) {
    titleView = view;
    changed();
}
void UINavigationItem::setBackBarButtonItem(const Ref<UIBarButtonItem>& item) {
    backBarButtonItem = item;
    changed();
}
void UINavigationItem::setLeftItemsSupplementBackButton(bool supplements) {
    leftItemsSupplementBackButton = supplements;
    changed();
}
// bar_ is weak: an item that is on no bar, or whose bar has gone, just keeps the new value.
void UINavigationItem::changed() {
    if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(bar_.lock())) bar->reloadItemViews();
}

// --- toolbar

void UIToolbar::setItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    // Old custom views come off before items_ is replaced. A view that has since moved to another
    // parent is left there, hence the superview test.
    for (auto& i : items_)
        if (i->customView && i->customView->superview().get() == this) i->customView->removeFromSuperview();
    items_ = std::move(items);
    for (auto& i : items_)
        if (i->customView) addSubview(i->customView);
    setNeedsLayout();
}

void UIToolbar::layoutSubviews() {
    UIView::layoutSubviews();
    // Fixed items keep their width, flexible spaces share what is left.
    CGSize size = bounds().size;
    CGFloat fixed = 0;
    int flexible = 0;
    // A fixed space keeps its width even at 0, while other items without a width take 44.
    auto widthOf = [](const Ref<UIBarButtonItem>& i) {
        if (i->customView) return i->customView->frame().size.width;
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFixedSpace) return i->width;
        return i->width > 0 ? i->width : 44.0;
    };
    for (auto& i : items_) {
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFlexibleSpace) ++flexible;
        else fixed += widthOf(i);
    }
    // The 16 is the 8 point margin at both ends. With 320 points, two 44 point items and two
    // flexible spaces, each space gets (320 - 16 - 88) / 2 = 108. Items that are too wide together
    // make the gap 0, not negative.
    CGFloat gap = flexible ? std::max(0.0, size.width - 16 - fixed) / flexible : 0;
    CGFloat x = 8;
    for (auto& i : items_) {
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFlexibleSpace) {
            x += gap;
            continue;
        }
        CGFloat w = widthOf(i);
        // Only custom views are placed here, centred vertically; other items just move x on.
        if (i->customView) {
            CGFloat h = i->customView->frame().size.height;
            i->customView->setFrame(CGRectMake(x, (size.height - h) / 2, w, h));
        }
        x += w;
    }
}
