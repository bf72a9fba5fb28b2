// The tab bar's item views: one control per item, image over title, badge at the image's
// top-right corner, laid out evenly at the back of the bar.

#include "platform/uikit/bars/UITabBar.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/detail/SameFont.h"

namespace {

constexpr CGFloat kImageTop = 5;      // the image's top below the bar's
constexpr CGFloat kTitleBottom = 4;   // the title's baseline box above the bar's bottom
constexpr CGFloat kBadgeHeight = 18;  // a badge with text; an empty value is a dot
constexpr CGFloat kBadgeDot = 10;

Ref<UIColor> badgeRed() { return UIColor::colorWithRed(1, 0.23, 0.19, 1); }

using uikit_detail::sameFont;

}  // namespace

// --- item view

std::string UITabBarButton::inspectableText() const {
    auto i = item();
    return i ? i->title : "";
}

void UITabBarButton::showItem(const Ref<UITabBarItem>& item, bool selected, const Ref<UIColor>& ink) {
    // The reference is weak, since the bar's items_ holds the item. layoutSubviews() reads it back
    // through item() for the insets and title offset, so it is set before anything else here.
    item_ = item;
    // The image view and title label are made once, on the first call, and refilled after that.
    // layoutSubviews() takes a missing imageView_ as the sign that no item has been shown yet.
    if (!imageView_) {
        imageView_ = make<UIImageView>(CGRectZero);
        addSubview(imageView_);
        titleLabel_ = make<UILabel>(CGRectZero);
        titleLabel_->textAlignment = NSTextAlignmentCenter;
        titleLabel_->setBackgroundColor(UIColor::clearColor());
        addSubview(titleLabel_);
    }
    // Only real changes are made: each asks for another layout pass.
    if (isSelected() != selected) setSelected(selected);
    if (isEnabled() != item->enabled) setEnabled(item->enabled);
    accessibilityIdentifier = item->accessibilityIdentifier;

    // Images take the bar's colours unless they insist on their own.
    Ref<UIImage> image = selected && item->selectedImage ? item->selectedImage : item->image;
    if (image && image->renderingMode() == UIImageRenderingModeAutomatic)
        image = image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate);
    // The template conversion above can give a different object on each pass, so comparing
    // pointers alone would set the image every time. Name, size, rendering mode and bitmap
    // together decide whether the picture really changed.
    Ref<UIImage> shown = imageView_->image();
    bool sameImage = shown == image || (shown && image && shown->name() == image->name() && shown->size() == image->size() &&
                                        shown->renderingMode() == image->renderingMode() && shown->bitmap() == image->bitmap());
    if (!sameImage) imageView_->setImage(image);
    if (imageView_->isHidden() != !image) imageView_->setHidden(!image);
    if (!imageView_->tintColor()->isEqual(ink)) imageView_->setTintColor(ink);

    // The item's own font and colour for the state win; without them the title uses the 10-point
    // system font and the same ink as the image.
    TextAttributes a = item->titleTextAttributesForState(selected ? UIControlStateSelected : UIControlStateNormal);
    Ref<UIFont> font = a.font ? a.font : UIFont::systemFontOfSize(10);
    if (!sameFont(titleLabel_->font(), font)) titleLabel_->setFont(font);
    titleLabel_->textColor = a.foregroundColor ? a.foregroundColor : ink;
    if (titleLabel_->text() != item->title) titleLabel_->setText(item->title);
    titleLabel_->setHidden(item->title.empty());

    // No value takes the badge out of the view tree, but an empty string keeps it and is drawn as
    // a dot. The badge views stay in their members after removal, so a later value reuses them.
    if (item->badgeValue) {
        if (!badge_) {
            badge_ = make<UIView>(CGRectZero);
            badge_->userInteractionEnabled = false;
            badge_->setBackgroundColor(badgeRed());
            badge_->layer()->masksToBounds = true;
            badgeLabel_ = make<UILabel>(CGRectZero);
            badgeLabel_->textAlignment = NSTextAlignmentCenter;
            badgeLabel_->textColor = UIColor::whiteColor();
            badgeLabel_->setFont(UIFont::systemFontOfSize(13));
            badge_->addSubview(badgeLabel_);
        }
        if (badge_->superview().get() != this) addSubview(badge_);
        if (badgeLabel_->text() != *item->badgeValue) badgeLabel_->setText(*item->badgeValue);
    } else if (badge_ && badge_->superview().get() == this) {
        badge_->removeFromSuperview();
    }
    // Insets, title offset and badge text can change without the button's own frame changing, so
    // the subviews are placed at once.
    layoutSubviews();
}

void UITabBarButton::layoutSubviews() {
    UIControl::layoutSubviews();
    auto i = item();
    if (!i || !imageView_) return;
    CGRect b = bounds();
    auto set = [](const Ref<UIView>& v, CGRect f) {
        // Unchanged frames are left alone, because this runs inside the bar's own layout pass and
        // a needless write could ask for another.
        if (v->frame() != f) v->setFrame(f);
    };
    CGRect imageRect = CGRectZero;
    if (auto image = imageView_->image()) {
        CGSize s = image->size();
        UIEdgeInsets in = i->imageInsets;
        // Insets shift the image and never resize it, so equal left and right insets cancel out.
        // In a 75-point tab a 25-point image starts at 37.5 - 12.5 = 25, and a left inset of 3
        // moves it to 28.
        imageRect = {{std::round(CGRectGetMidX(b) - s.width / 2 + in.left - in.right), kImageTop + in.top - in.bottom}, s};
    }
    set(imageView_, imageRect);
    // Rounded up so that the label is not shorter than its line. With a 49-point bar and a
    // 12-point line, the title's top is 49 - 4 - 12 = 33.
    CGFloat lineHeight = std::ceil(titleLabel_->font()->lineHeight());
    UIOffset adjust = i->titlePositionAdjustment;
    set(titleLabel_,
        CGRectMake(adjust.horizontal, b.size.height - kTitleBottom - lineHeight + adjust.vertical, b.size.width, lineHeight));
    if (badge_ && badge_->superview().get() == this) {
        const std::string& value = badgeLabel_->text();
        // Text gets 10 points of padding but never less than the badge's height, so short values
        // give a circle. Text 6.2 wide gives 7 + 10 = 17, raised to 18; text 20.3 wide gives 31.
        CGFloat w = value.empty() ? kBadgeDot
                                  : std::max(kBadgeHeight,
                                             std::ceil(TextMeasurer::current()->widthOfText(value, *badgeLabel_->font())) + 10);
        CGFloat h = value.empty() ? kBadgeDot : kBadgeHeight;
        // The badge is centred on the image's right edge: an edge at 50 and a width of 18 put it
        // at 41. Without an image imageRect is zero, so a point 8 right of the tab's middle is
        // used instead.
        CGFloat x = (imageView_->image() ? CGRectGetMaxX(imageRect) : CGRectGetMidX(b) + 8) - w / 2;
        set(badge_, CGRectMake(x, 2, w, h));
        badge_->layer()->cornerRadius = h / 2;
        set(badgeLabel_, CGRectMake(0, 0, w, h));
    }
}

// --- bar

void UITabBar::setItems(std::vector<Ref<UITabBarItem>> items, bool) {
    items_.clear();
    // Null entries are dropped, so an index into items_ can be lower than the one in the caller's
    // list. The code below dereferences items without checking them.
    for (auto& i : items)
        if (i) items_.push_back(i);
    auto sel = selectedItem();
    // A selected item that is not in the new list is deselected, and no other item takes its
    // place.
    if (sel && std::find(items_.begin(), items_.end(), sel) == items_.end()) selectedItem_.reset();
    reloadItemViews();
}

void UITabBar::setSelectedItem(const Ref<UITabBarItem>& item) {
    // The delegate is not told here; only tapItemAtIndex() calls it. Null, or an item not in the
    // bar, leaves every tab drawn unselected.
    selectedItem_ = item;
    reloadItemViews();
}

CGRect UITabBar::frameForItemAtIndex(size_t index) const {
    CGSize s = bounds().size;
    // This check also keeps the division below from running with no items. Five items in a
    // 375-point bar get 75 points each, so index 2 starts at 150.
    if (items_.empty() || index >= items_.size()) return CGRectZero;
    CGFloat w = s.width / static_cast<CGFloat>(items_.size());
    return CGRectMake(w * static_cast<CGFloat>(index), 0, w, s.height);
}

void UITabBar::tapItemAtIndex(size_t index) {
    if (index >= items_.size() || !items_[index]->enabled) return;
    // This copy keeps the item alive if the delegate replaces the bar's items during the call.
    auto item = items_[index];
    // With a delegate the bar does not change the selection itself; the delegate has to call
    // setSelectedItem(), which lets it refuse the tap.
    if (auto d = delegate.lock()) d->tabBar_didSelectItem(self<UITabBar>(), item);
    else setSelectedItem(item);
}

void UITabBar::reloadItemViews() {
    // One view per item, kept at the back so views the app adds stay in front.
    while (itemViews_.size() > items_.size()) {
        // Views belong to positions, not items: extras come off the end, and showItem() below
        // gives the remaining ones their current item.
        itemViews_.back()->removeFromSuperview();
        itemViews_.pop_back();
    }
    while (itemViews_.size() < items_.size()) {
        auto button = make<UITabBarButton>(CGRectZero);
        // The bar owns the button and the button owns the block, so strong captures would form a
        // cycle that keeps both alive.
        Weak<UITabBar> weakBar = self<UITabBar>();
        Weak<UITabBarButton> weakButton = button;
        button->addBlock(
            [weakBar, weakButton](NSObject*) {
                auto bar = weakBar.lock();
                auto b = weakButton.lock();
                if (!bar || !b) return;
                // The position is looked up at tap time, so a button no longer in itemViews_ does
                // nothing.
                auto it = std::find(bar->itemViews_.begin(), bar->itemViews_.end(), b);
                if (it != bar->itemViews_.end()) bar->tapItemAtIndex(static_cast<size_t>(it - bar->itemViews_.begin()));
            },
            UIControlEventTouchUpInside);
        itemViews_.push_back(button);
    }
    Ref<UIColor> on = selectedImageTintColor ? selectedImageTintColor : tintColor();
    if (!on) on = UIColor::colorWithRed(0, 0.48, 1, 1);
    static const Ref<UIColor> grey = UIColor::colorWithWhite(0.57, 1);
    Ref<UIColor> off = unselectedItemTintColor ? unselectedItemTintColor : grey;
    auto selected = selectedItem();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& v = itemViews_[i];
        // Going up from index 0 keeps the item views in item order behind the app's own subviews.
        // Views already attached are not moved.
        if (v->superview().get() != this) insertSubview(v, static_cast<long>(i));
        CGRect f = frameForItemAtIndex(i);
        if (v->frame() != f) v->setFrame(f);
        // items_ holds no nulls, so a null selection matches no item.
        bool isOn = items_[i] == selected;
        v->showItem(items_[i], isOn, isOn ? on : off);
    }
}

void UITabBar::touchesEnded(const UITouchSet&, const Ref<UIEvent>&) {}

void UITabBar::layoutSubviews() {
    UIView::layoutSubviews();
    reloadItemViews();
}

Ref<UIView> UITabBar::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    // A tap can come before the next layout pass, so item changes are applied first and the hit
    // test sees current frames and enabled states.
    reloadItemViews();
    return UIView::hitTest(point, event);
}
