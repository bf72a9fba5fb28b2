/*
 * Builds a column of title buttons on demand and turns a tap into an index. refreshIndexItems
 * pulls the titles from titlesSource and creates the buttons, layoutSubviews places them, and
 * itemTapped passes the button's tag to onSelect. The titles are not watched, so the owner has to
 * call refreshIndexItems whenever they change.
 */
#include "location/pickers/CityIndexView.h"

void CityIndexView::refreshIndexItems() {
    for (auto& item : items_) item->removeFromSuperview();
    items_.clear();
    // Without a source the column ends up empty.
    std::vector<std::string> titles = titlesSource ? titlesSource() : std::vector<std::string>{};
    for (size_t i = 0; i < titles.size(); ++i) {
        auto item = UIButton::buttonWithType(UIButtonTypeCustom);
        item->setTitle(titles[i], UIControlStateNormal);
        item->setTitleColor(UIColor::colorWithWhite(0.3, 1), UIControlStateNormal);
        item->setTitleColor(UIColor::colorWithWhite(0.2, 1), UIControlStateHighlighted);
        item->titleLabel()->setFont(UIFont::systemFontOfSize(11));
        item->tag = static_cast<long>(i);
        item->addTarget(self<CityIndexView>(), &CityIndexView::itemTapped, UIControlEventTouchUpInside);
        addSubview(item);
        items_.push_back(item);
    }
    setNeedsLayout();
}

void CityIndexView::layoutSubviews() {
    UIView::layoutSubviews();
    // Also keeps the division by the item count below from dividing by zero.
    if (items_.empty()) return;
    CGRect b = bounds();
    CGFloat available = b.size.height - kUpperMargin - kLowerMargin;
    // Items are 16 high unless they would not fit. With 400 available, 10 titles take 160 and
    // start at 22 + 120 = 142, while 40 titles shrink to 10 each.
    CGFloat step = std::min<CGFloat>(16, available / static_cast<CGFloat>(items_.size()));
    // Items are centred in the height.
    CGFloat top = kUpperMargin + (available - step * static_cast<CGFloat>(items_.size())) / 2;
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->setFrame(
            CGRectMake(b.size.width - kRightMargin - kItemWidth, top + step * static_cast<CGFloat>(i), kItemWidth, step));
}

Ref<UIView> CityIndexView::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    Ref<UIView> hit = UIView::hitTest(point, event);
    return hit.get() == this ? nullptr : hit;
}

void CityIndexView::itemTapped(const Ref<UIButton>& sender) {
    if (onSelect) onSelect(sender->tag);
}
