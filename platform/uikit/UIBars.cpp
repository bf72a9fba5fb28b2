// Bar items, navigation bar, toolbar and tab bar.

#include <algorithm>

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UITouch.h"

void UIBarButtonItem::press() {
    if (!enabled) return;
    if (auto control = cast<UIControl>(customView)) {
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        return;
    }
    if (action) action->perform(this);
}

void UINavigationItem::setLeftBarButtonItem(const Ref<UIBarButtonItem>& item, bool) {
    left_.clear();
    if (item) left_.push_back(item);
}
void UINavigationItem::setRightBarButtonItem(const Ref<UIBarButtonItem>& item, bool) {
    right_.clear();
    if (item) right_.push_back(item);
}
void UINavigationItem::setLeftBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    left_ = std::move(items);
}
void UINavigationItem::setRightBarButtonItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    right_ = std::move(items);
}

// --- navigation bar

void UINavigationBar::setItems(std::vector<Ref<UINavigationItem>> items, bool) {
    items_ = std::move(items);
    reloadItemViews();
}
void UINavigationBar::pushNavigationItem(const Ref<UINavigationItem>& item, bool) {
    if (!item) return;
    items_.push_back(item);
    reloadItemViews();
}
void UINavigationBar::popNavigationItemAnimated(bool) {
    if (items_.empty()) return;
    items_.pop_back();
    reloadItemViews();
}
bool UINavigationBar::showsBackButton() const {
    auto top = topItem();
    return items_.size() > 1 && top && !top->hidesBackButton &&
           (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton);
}

void UINavigationBar::reloadItemViews() {
    for (auto& v : itemViews_) v->removeFromSuperview();
    itemViews_.clear();
    auto top = topItem();
    if (!top) return;
    auto put = [&](const Ref<UIView>& v) {
        if (!v) return;
        addSubview(v);
        itemViews_.push_back(v);
    };
    for (auto& i : top->leftBarButtonItems()) put(i->customView);
    for (auto& i : top->rightBarButtonItems()) put(i->customView);
    put(top->titleView);
    setNeedsLayout();
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    auto top = topItem();
    if (!top) return;
    CGSize size = bounds().size;
    // Custom views sit at the ends, 8 points in, centred vertically; the title view centred.
    CGFloat x = showsBackButton() ? 44 : 8;
    for (auto& i : top->leftBarButtonItems()) {
        if (!i->customView) {
            x += 44;
            continue;
        }
        CGRect f = i->customView->frame();
        i->customView->setFrame(CGRectMake(x, (size.height - f.size.height) / 2, f.size.width, f.size.height));
        x += f.size.width + 8;
    }
    CGFloat r = size.width - 8;
    for (auto& i : top->rightBarButtonItems()) {
        if (!i->customView) {
            r -= 44;
            continue;
        }
        CGRect f = i->customView->frame();
        r -= f.size.width;
        i->customView->setFrame(CGRectMake(r, (size.height - f.size.height) / 2, f.size.width, f.size.height));
        r -= 8;
    }
    if (top->titleView) {
        CGRect f = top->titleView->frame();
        top->titleView->setCenter({size.width / 2, size.height / 2 + titleAdjustment});
        (void)f;
    }
}

// --- toolbar

void UIToolbar::setItems(std::vector<Ref<UIBarButtonItem>> items, bool) {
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
    auto widthOf = [](const Ref<UIBarButtonItem>& i) {
        if (i->customView) return i->customView->frame().size.width;
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFixedSpace) return i->width;
        return i->width > 0 ? i->width : 44.0;
    };
    for (auto& i : items_) {
        if (i->isSystemItem && i->systemItem == UIBarButtonSystemItemFlexibleSpace) ++flexible;
        else fixed += widthOf(i);
    }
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
            i->customView->setFrame(CGRectMake(x, (size.height - h) / 2, w, h));
        }
        x += w;
    }
}

// --- tab bar

void UITabBar::setItems(std::vector<Ref<UITabBarItem>> items, bool) {
    items_ = std::move(items);
    auto sel = selectedItem();
    if (sel && std::find(items_.begin(), items_.end(), sel) == items_.end()) selectedItem_.reset();
}

CGRect UITabBar::frameForItemAtIndex(size_t index) const {
    CGSize s = bounds().size;
    if (items_.empty() || index >= items_.size()) return CGRectZero;
    CGFloat w = s.width / items_.size();
    return CGRectMake(w * index, 0, w, s.height);
}

void UITabBar::tapItemAtIndex(size_t index) {
    if (index >= items_.size() || !items_[index]->enabled) return;
    auto item = items_[index];
    if (auto d = delegate.lock()) d->tabBar_didSelectItem(self<UITabBar>(), item);
    else selectedItem_ = item;
}

void UITabBar::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || items_.empty()) return;
    CGPoint p = touches.front()->locationInView(self<UIView>());
    if (!CGRectContainsPoint(bounds(), p)) return;
    tapItemAtIndex(static_cast<size_t>(p.x / (bounds().size.width / items_.size())));
}
