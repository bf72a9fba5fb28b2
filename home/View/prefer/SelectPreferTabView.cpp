/*
 * Keeps a strip of tab buttons whose size and opacity follow how close each tab is to being
 * current. setSelectedIndex settles the state: it records the tab, resets the looks and moves the
 * indicator, without calling the delegate. Taps go through it and then notify the delegate,
 * whereas updateIndex1 changes looks alone and leaves the current tab and the indicator untouched.
 */
#include "home/View/prefer/SelectPreferTabView.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"

void SelectPreferTabView::didInit() {
    UIView::didInit();
    indicatorView = make<UIView>(CGRect{0, kSlotHeight, kSlotWidth, 2});
    addSubview(indicatorView);
}

void SelectPreferTabView::setItems(const std::vector<Ref<SelectPreferTabItem>>& items) {
    // Items are compared as references, so the same objects in the same order count as the same
    // list.
    if (items == items_ && !btns.empty()) return;
    items_ = items;
    auto me = self<SelectPreferTabView>();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->tag = static_cast<long>(i);
        b->setAlpha(kDimmed);
        b->setTitle(items_[i]->title, UIControlStateNormal);
        if (items_[i]->titleColor) b->setTitleColor(items_[i]->titleColor, UIControlStateNormal);
        b->addTarget(me, &SelectPreferTabView::tapped, UIControlEventTouchUpInside);
        // Full size is the slot over the shrink factor, so the shrunk button fills its slot.
        b->setBounds(CGRect{0, 0, kSlotWidth / kShrunk, kSlotHeight / kShrunk});
        // Centre and bounds are used because a frame is not dependable under a scaling transform.
        // Tab 2 is centred at 2.5 * 55 = 137.5.
        b->setCenter(CGPoint{(static_cast<CGFloat>(i) + 0.5) * kSlotWidth, kSlotHeight / 2});
        b->setTransform(CGAffineTransformMakeScale(kShrunk, kShrunk));
        addSubview(b);
        btns.push_back(b);
    }
    // The selection starts at kNoTab, so choosing 0 here is not dismissed as a repeat. With an
    // empty list 0 is out of range and kNoTab stays.
    setSelectedIndex(0);
}

// Closeness runs from 0, far, to 1, current: 0.5 gives a scale of 0.875 and an opacity of 0.75.
void SelectPreferTabView::setLook(const Ref<UIButton>& button, CGFloat closeness) {
    const CGFloat scale = kShrunk + (1 - kShrunk) * closeness;
    button->setTransform(CGAffineTransformMakeScale(scale, scale));
    button->setAlpha(kDimmed + (1 - kDimmed) * closeness);
}

void SelectPreferTabView::setSelectedIndex(unsigned long index, bool animated) {
    if (index == selectedIndex_ || index >= btns.size()) return;
    selectedIndex_ = index;
    // Logged for every change of tab that gets this far, the first one made by setItems included,
    // not just for taps.
    AnalyticsSDK::shared()->event("guideInterestCategoryClick", items_[index]->title);
    for (auto& b : btns) {
        if (static_cast<unsigned long>(b->tag) != index) {
            setLook(b, 0);
            continue;
        }
        setLook(b, 1);
        // Held weakly so that a pending animation does not keep the indicator alive.
        Weak<UIView> indicator = indicatorView;
        auto colour = b->titleColorForState(UIControlStateNormal);
        auto move = [indicator, index, colour] {
            auto line = indicator.lock();
            if (!line) return;
            CGRect f = line->frame();
            f.origin.x = static_cast<CGFloat>(index) * kSlotWidth;
            line->setFrame(f);
            line->setBackgroundColor(colour);
        };
        if (animated) UIView::animateWithDuration(0.25, 0, UIViewAnimationOptionCurveLinear, move, nullptr);
        else move();
    }
}

void SelectPreferTabView::updateIndex1(unsigned long index1, CGFloat scale1, unsigned long index2, CGFloat scale2) {
    if (index1 < btns.size()) setLook(btns[index1], scale1);
    if (index2 < btns.size()) setLook(btns[index2], scale2);
}

void SelectPreferTabView::tapped(const Ref<UIButton>& button) {
    const auto index = static_cast<unsigned long>(button->tag);
    // A tap on the current tab ends here, so the delegate hears of changes only.
    if (index == selectedIndex_) return;
    setSelectedIndex(index, true);
    if (auto d = delegate.lock()) d->selectPreferTabView_didSelectButtonAtIndex(self<SelectPreferTabView>(), index);
}
