// Bar button items, navigation items and the toolbar (the navigation and tab bars have their
// own files).

#include <algorithm>
#include <cmath>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/bars/UIToolbar.h"

// Carries taps and changes between bar items and the bars that show them. A tap on an item's
// button ends in press, which picks the custom control or the item's own action. The navigation
// item setters store a value and then call changed, which makes the adopting bar rebuild its
// views, so writing a field directly skips that refresh. The toolbar makes its buttons in
// setItems, and each layout pass first dresses them from the items and then measures and places
// them.
void UIBarButtonItem::press() {
    if (!enabled) return;
    // A custom control fires its own actions and the item's action is then left alone; with a
    // custom view of another kind the item's action is used.
    if (auto control = cast<UIControl>(customView)) {
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        return;
    }
    if (action) action->perform(this);
}

const char* UIBarButtonItem::systemItemTitle(UIBarButtonSystemItem item) {
    switch (item) {
        case UIBarButtonSystemItemDone: return "完成";
        case UIBarButtonSystemItemCancel: return "取消";
        case UIBarButtonSystemItemEdit: return "编辑";
        case UIBarButtonSystemItemSave: return "存储";
        default: return "";
    }
}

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
    // Null entries are dropped, since the bar dereferences each item it lays out.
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
void UINavigationItem::changed() {
    if (auto bar = std::dynamic_pointer_cast<UINavigationBar>(bar_.lock())) bar->reloadItemViews();
}

// --- toolbar

namespace {
bool isToolbarSpace(const UIBarButtonItem& item) {
    return item.isSystemItem &&
           (item.systemItem == UIBarButtonSystemItemFlexibleSpace || item.systemItem == UIBarButtonSystemItemFixedSpace);
}
}  // namespace

void UIToolbar::setItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    // A custom view may have moved to another parent since, so only views still in this toolbar
    // are taken out.
    for (auto& v : itemViews_)
        if (v->superview().get() == this) v->removeFromSuperview();
    // Has to come before the new buttons are made: an item in both lists would otherwise lose the
    // link to its new one.
    for (auto& i : items_)
        if (!i->customView) i->shownView.reset();
    itemViews_.clear();
    items_ = std::move(items);
    for (auto& i : items_) {
        if (isToolbarSpace(*i)) continue;
        Ref<UIView> view = i->customView;
        if (!view) {
            auto button = UIButton::buttonWithType(UIButtonTypeCustom);
            // The button holds its item weakly, so a tap after the item is gone does nothing.
            Weak<UIBarButtonItem> weak = i;
            button->addBlock(
                [weak](NSObject*) {
                    if (auto item = weak.lock()) item->press();
                },
                UIControlEventTouchUpInside);
            i->shownView = button;
            view = button;
        }
        itemViews_.push_back(view);
        addSubview(view);
    }
    setNeedsLayout();
}

void UIToolbar::layoutSubviews() {
    UIView::layoutSubviews();
    // An item's button shows its title (a system item's own) or image in the item's look.
    size_t shown = 0;
    for (auto& i : items_) {
        if (isToolbarSpace(*i)) continue;
        // itemViews_ has one entry for each item that is not a space, in the same order, so the
        // index must advance even for the custom views skipped below.
        auto button = cast<UIButton>(itemViews_[shown++]);
        if (i->customView || !button) continue;
        const TextAttributes a = i->titleTextAttributesForState(UIControlStateNormal);
        std::string title = i->title;
        if (title.empty() && i->isSystemItem) title = UIBarButtonItem::systemItemTitle(i->systemItem);
        button->setTitle(i->image ? std::string() : title, UIControlStateNormal);
        button->setImage(i->image, UIControlStateNormal);
        // systemItem defaults to Done, so without the isSystemItem check an item made from a title
        // or image would turn bold too.
        const bool done = i->style == UIBarButtonItemStyleDone || (i->isSystemItem && i->systemItem == UIBarButtonSystemItemDone);
        button->titleLabel()->setFont(a.font ? a.font : done ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17));
        button->setTitleColor(a.foregroundColor ? a.foregroundColor
                              : i->tintColor    ? i->tintColor
                                                : tintColor(),
                              UIControlStateNormal);
        button->setEnabled(i->enabled);
        button->accessibilityIdentifier = i->accessibilityIdentifier;
    }
    // Fixed items keep their width, flexible spaces share what is left; a button is as wide as
    // what it shows (at least the item's width).
    CGSize size = bounds().size;
    CGFloat fixed = 0;
    int flexible = 0;
    auto widthOf = [](const Ref<UIBarButtonItem>& i) {
        if (i->customView) return i->customView->frame().size.width;
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFixedSpace) return i->width;
        // The size depends on the title, image and font set in the loop above, so that loop has to
        // run first. A fit of 41.2 in an item of width 30 gives 42.
        if (auto button = cast<UIButton>(i->shownView.lock()))
            return std::max(i->width, std::ceil(button->sizeThatFits({0, 0}).width));
        return i->width > 0 ? i->width : 44.0;
    };
    for (auto& i : items_) {
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFlexibleSpace) ++flexible;
        else fixed += widthOf(i);
    }
    // 8 points stay free at each end. In a bar 320 wide with 104 of fixed items, two flexible
    // spaces get (320 - 16 - 104) / 2 = 100 each. With too little room the gap is 0 and the items
    // run on past the end.
    CGFloat gap = flexible ? std::max(0.0, size.width - 16 - fixed) / flexible : 0;
    CGFloat x = 8;
    for (auto& i : items_) {
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFlexibleSpace) {
            x += gap;
            continue;
        }
        CGFloat w = widthOf(i);
        if (i->customView) {
            CGFloat h = i->customView->frame().size.height;
            // Custom views keep their height and are centred: 30 high in a bar of 44 gives y = 7.
            // Buttons fill the height, and a fixed space only moves x.
            i->customView->setFrame(CGRectMake(x, (size.height - h) / 2, w, h));
        } else if (auto button = i->shownView.lock()) {
            button->setFrame(CGRectMake(x, 0, w, size.height));
        }
        x += w;
    }
}
