// The navigation bar's item views: back button, title and bar button items, laid out as the
// platform lays them out.

#include "platform/uikit/bars/UINavigationBar.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/detail/SameFont.h"

namespace {

// The back arrow sits this far from the bar's left end whatever the side margin is, and its
// title this far right of the arrow.
constexpr CGFloat kBackInset = 8;
constexpr CGFloat kBackTitleGap = 6;

// A template chevron, painted in the bar's tint.
Ref<UIImage> backArrowImage() {
    static Ref<UIImage> arrow = [] {
        UIGraphicsBeginImageContextWithOptions({13, 21}, false, 3);
        auto path = UIBezierPath::bezierPath();
        path->lineWidth = 3;
        path->moveToPoint({11.5, 1.5});
        path->addLineToPoint({2, 10.5});
        path->addLineToPoint({11.5, 19.5});
        UIGraphicsSetStrokeColor(UIColor::blackColor());
        UIGraphicsStrokePath(path);
        Ref<UIImage> image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image ? image->imageWithRenderingMode(UIImageRenderingModeAlwaysTemplate) : nullptr;
    }();
    return arrow;
}

// The system items that show a word (in the client's region); the rest show no title.
bool isSpace(const UIBarButtonItem& item, UIBarButtonSystemItem which) { return item.isSystemItem && item.systemItem == which; }

using uikit_detail::sameFont;

// Setters that leave an unchanged view alone: every real change asks for a layout pass, so
// setting the same values on each pass would never let the run loop go idle.
void setTitle(UIButton& b, const std::string& title) {
    std::optional<std::string> t = title.empty() ? std::nullopt : std::optional<std::string>(title);
    if (b.titleForState(UIControlStateNormal) != t) b.setTitle(t, UIControlStateNormal);
}
void setImage(UIButton& b, const Ref<UIImage>& image) {
    if (b.imageForState(UIControlStateNormal) != image) b.setImage(image, UIControlStateNormal);
}
void setTitleColor(UIButton& b, const Ref<UIColor>& color) {
    auto now = b.titleColorForState(UIControlStateNormal);
    if (now != color && !(now && color && now->isEqual(color))) b.setTitleColor(color, UIControlStateNormal);
}
void setFont(UILabel& label, const Ref<UIFont>& font) {
    if (!sameFont(label.font(), font)) label.setFont(font);
}
void setText(UILabel& label, const std::string& text) {
    if (label.text() != text || label.attributedText()) label.setText(text);
}

}  // namespace

void UINavigationBar::setItems(std::vector<Ref<UINavigationItem>> items, bool) {
    for (auto& old : items_)
        if (old && std::find(items.begin(), items.end(), old) == items.end() && old->bar_.lock().get() == this) old->bar_.reset();
    items_.clear();
    for (auto& i : items)
        if (i) items_.push_back(i);
    for (auto& i : items_) adopt(i);
    reloadItemViews();
}

void UINavigationBar::pushNavigationItem(const Ref<UINavigationItem>& item, bool) {
    if (!item) return;
    items_.push_back(item);
    adopt(item);
    reloadItemViews();
}

void UINavigationBar::popNavigationItemAnimated(bool) {
    if (items_.empty()) return;
    auto gone = items_.back();
    items_.pop_back();
    if (gone->bar_.lock().get() == this && std::find(items_.begin(), items_.end(), gone) == items_.end()) gone->bar_.reset();
    reloadItemViews();
}

void UINavigationBar::adopt(const Ref<UINavigationItem>& item) { item->bar_ = weakSelf<UIView>(); }

bool UINavigationBar::showsBackButton() const {
    auto top = topItem();
    return items_.size() > 1 && top && !top->hidesBackButton &&
           (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton);
}

Ref<UIButton> UINavigationBar::backButton() const {
    return backButton_ && backButton_->superview().get() == this ? backButton_ : nullptr;
}

Ref<UILabel> UINavigationBar::titleLabel() const {
    return titleLabel_ && titleLabel_->superview().get() == this ? titleLabel_ : nullptr;
}

Ref<UIView> UINavigationBar::viewForBarButtonItem(const Ref<UIBarButtonItem>& item) const {
    if (!item) return nullptr;
    if (item->customView) return item->customView;
    for (auto& [weak, button] : plainButtons_)
        if (weak.lock() == item) return button;
    return nullptr;
}

std::string UINavigationBar::backButtonTitle() const { return showsBackButton() ? backTitle_ : ""; }

void UINavigationBar::pressBackButton() {
    if (!showsBackButton()) return;
    // The navigation controller whose bar this is pops its top controller (and the bar with it).
    for (Ref<UIResponder> r = nextResponder(); r; r = r->nextResponder()) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(r)) {
            if (nav->navigationBar().get() == this) {
                nav->popViewControllerAnimated(true);
                return;
            }
        }
    }
    auto me = self<UINavigationBar>();
    auto top = topItem();
    auto d = delegate.lock();
    if (d && !d->navigationBar_shouldPopItem(me, top)) return;
    popNavigationItemAnimated(true);
    if (d) d->navigationBar_didPopItem(me, top);
}

Ref<UIButton> UINavigationBar::buttonForPlainItem(const Ref<UIBarButtonItem>& item) {
    for (auto& [weak, button] : plainButtons_)
        if (weak.lock() == item) return button;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    Weak<UIBarButtonItem> weak = item;
    button->addBlock(
        [weak](NSObject*) {
            if (auto i = weak.lock()) i->press();
        },
        UIControlEventTouchUpInside);
    plainButtons_.push_back({item, button});
    item->shownView = button;
    return button;
}

void UINavigationBar::reloadItemViews() {
    if (placing_) return;
    placing_ = true;
    auto top = topItem();
    Ref<UIColor> tint = tintColor();
    std::vector<Ref<UIView>> wanted;
    std::vector<std::pair<Weak<UIBarButtonItem>, Ref<UIButton>>> keep;
    auto viewFor = [&](const Ref<UIBarButtonItem>& item) -> Ref<UIView> {
        if (item->customView) return item->customView;
        if (isSpace(*item, UIBarButtonSystemItemFixedSpace) || isSpace(*item, UIBarButtonSystemItemFlexibleSpace)) return nullptr;
        auto button = buttonForPlainItem(item);
        keep.push_back({item, button});
        TextAttributes a = item->titleTextAttributesForState(UIControlStateNormal);
        Ref<UIColor> ink = item->tintColor ? item->tintColor : tint;
        std::string title = item->title;
        if (title.empty() && item->isSystemItem) title = UIBarButtonItem::systemItemTitle(item->systemItem);
        setTitle(*button, item->image ? "" : title);
        setImage(*button, item->image);
        setFont(*button->titleLabel(), a.font ? a.font : UIFont::systemFontOfSize(17));
        setTitleColor(*button, a.foregroundColor ? a.foregroundColor : ink);
        if (item->tintColor && button->tintColor() != item->tintColor) button->setTintColor(item->tintColor);
        if (button->isEnabled() != item->enabled) button->setEnabled(item->enabled);
        if (!(button->imageEdgeInsets == item->imageInsets)) {
            button->imageEdgeInsets = item->imageInsets;
            button->setNeedsLayout();
        }
        button->accessibilityIdentifier = item->accessibilityIdentifier;
        return button;
    };
    if (top) {
        if (showsBackButton()) {
            if (!backButton_) {
                backButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
                backButton_->titleEdgeInsets = {0, kBackTitleGap, 0, -kBackTitleGap};
                backButton_->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
                Weak<UINavigationBar> weak = self<UINavigationBar>();
                backButton_->addBlock(
                    [weak](NSObject*) {
                        if (auto bar = weak.lock()) bar->pressBackButton();
                    },
                    UIControlEventTouchUpInside);
            }
            setImage(*backButton_, backIndicatorImage ? backIndicatorImage : backArrowImage());
            setFont(*backButton_->titleLabel(), UIFont::systemFontOfSize(17));
            setTitleColor(*backButton_, tint);
            wanted.push_back(backButton_);
        }
        if (!showsBackButton() || top->leftItemsSupplementBackButton)
            for (auto& i : top->leftBarButtonItems())
                if (auto v = viewFor(i)) wanted.push_back(v);
        for (auto& i : top->rightBarButtonItems())
            if (auto v = viewFor(i)) wanted.push_back(v);
        if (top->titleView) {
            wanted.push_back(top->titleView);
        } else if (!top->title.empty()) {
            if (!titleLabel_) {
                titleLabel_ = make<UILabel>(CGRectZero);
                titleLabel_->textAlignment = NSTextAlignmentCenter;
                titleLabel_->setBackgroundColor(UIColor::clearColor());
            }
            const TextAttributes& a = titleTextAttributes;
            setFont(*titleLabel_, a.font ? a.font : UIFont::boldSystemFontOfSize(17));
            if (a.foregroundColor) titleLabel_->textColor = a.foregroundColor;
            else titleLabel_->textColor = barStyle == UIBarStyleBlack ? UIColor::whiteColor() : UIColor::blackColor();
            setText(*titleLabel_, top->title);
            wanted.push_back(titleLabel_);
        }
    }
    // Items no longer shown forget the button they were shown in.
    for (auto& entry : plainButtons_) {
        auto item = entry.first.lock();
        const auto& button = entry.second;
        bool kept = std::any_of(keep.begin(), keep.end(), [&](const auto& k) { return k.second == button; });
        if (item && !kept && item->shownView.lock() == button) item->shownView.reset();
    }
    plainButtons_ = std::move(keep);
    // Views no longer shown leave; new ones come in above the bar's own subviews.
    for (auto& v : itemViews_)
        if (std::find(wanted.begin(), wanted.end(), v) == wanted.end() && v->superview().get() == this) v->removeFromSuperview();
    for (auto& v : wanted)
        if (v->superview().get() != this) addSubview(v);
    itemViews_ = std::move(wanted);
    placeItemViews();
    placing_ = false;
}

void UINavigationBar::placeItemViews() {
    auto top = topItem();
    if (!top) return;
    CGSize size = bounds().size;
    CGFloat margin = sideMarginForWidth(size.width);
    // A bar taller than the standard one (one that also covers the status bar) keeps its
    // items in its bottom 44 points.
    CGFloat rowHeight = std::min(size.height, kHeight);
    CGFloat rowTop = size.height - rowHeight;
    // A custom view is placed by its alignment rectangle: `x` and `width` are the rectangle's.
    auto place = [&](const Ref<UIView>& v, CGFloat x, CGFloat width, bool fullHeight) {
        CGFloat h = fullHeight ? rowHeight : v->frame().size.height;
        const UIEdgeInsets a = fullHeight ? UIEdgeInsets{} : v->alignmentRectInsets();
        CGRect f = CGRectMake(x - a.left, rowTop + std::round((rowHeight - h) / 2), width + a.left + a.right, h);
        if (v->frame() != f) v->setFrame(f);
    };
    auto widthOf = [&](const Ref<UIBarButtonItem>& item) -> CGFloat {
        if (isSpace(*item, UIBarButtonSystemItemFixedSpace)) return item->width;
        if (isSpace(*item, UIBarButtonSystemItemFlexibleSpace)) return 0;
        auto v = viewForBarButtonItem(item);
        if (!v) return 0;
        if (item->customView) {
            const UIEdgeInsets a = v->alignmentRectInsets();
            return v->frame().size.width - a.left - a.right;
        }
        CGFloat fit = std::ceil(v->sizeThatFits({0, 0}).width);
        return std::max(item->width, fit);
    };

    // The right group runs leftwards from the right margin, the first item outermost; a fixed
    // space moves the next item by its width (a negative one brings it nearer the end).
    CGFloat right = size.width - margin;
    bool anyRight = false;
    for (auto& i : top->rightBarButtonItems()) {
        CGFloat w = widthOf(i);
        if (auto v = viewForBarButtonItem(i); v && !isSpace(*i, UIBarButtonSystemItemFixedSpace)) {
            if (anyRight) right -= kItemSpacing;
            right -= w;
            place(v, right, w, !i->customView);
            anyRight = true;
        } else {
            right -= w;
        }
    }

    // The title's own width, before it is clamped between the groups.
    Ref<UIView> title = top->titleView ? top->titleView : titleLabel();
    CGFloat titleWidth = 0;
    // A title view with a width of its own (a label) is as wide as its content, whatever frame
    // it was made with; any other view keeps its frame's width.
    if (top->titleView) {
        CGFloat own = top->titleView->intrinsicContentSize().width;
        titleWidth = own >= 0 ? std::ceil(own) : top->titleView->frame().size.width;
    } else if (auto label = titleLabel()) titleWidth = std::ceil(label->sizeThatFits({0, 0}).width);

    CGFloat left = margin;
    bool anyLeft = false;
    if (auto back = backButton()) {
        // The previous item's back title, else its title; when that does not fit beside the
        // centred title, the default word; when that does not fit either, the arrow alone.
        auto previous = backItem();
        std::string wish = previous && previous->backBarButtonItem ? previous->backBarButtonItem->title
                           : previous                              ? previous->title
                                                                   : "";
        CGFloat room = (size.width - titleWidth) / 2 - kItemSpacing - kBackInset;
        Ref<UIImage> arrow = back->imageForState(UIControlStateNormal);
        CGFloat arrowWidth = arrow ? arrow->size().width : 0;
        auto widthWith = [&](const std::string& t) {
            if (t.empty()) return arrowWidth;
            return arrowWidth + kBackTitleGap + std::ceil(TextMeasurer::current()->widthOfText(t, *UIFont::systemFontOfSize(17)));
        };
        backTitle_.clear();
        for (const std::string& c : {wish, std::string(kDefaultBackButtonTitle)}) {
            if (!c.empty() && widthWith(c) <= room) {
                backTitle_ = c;
                break;
            }
        }
        setTitle(*back, backTitle_);
        CGFloat w = widthWith(backTitle_);
        place(back, kBackInset, w, true);
        left = kBackInset + w;
        anyLeft = true;
    }
    if (!backButton() || top->leftItemsSupplementBackButton) {
        for (auto& i : top->leftBarButtonItems()) {
            CGFloat w = widthOf(i);
            if (auto v = viewForBarButtonItem(i); v && !isSpace(*i, UIBarButtonSystemItemFixedSpace)) {
                if (anyLeft) left += kItemSpacing;
                place(v, left, w, !i->customView);
                left += w;
                anyLeft = true;
            } else {
                left += w;
            }
        }
    }

    // The title is centred in the bar, then pushed clear of the groups, and narrowed when the
    // room between them is less than its width.
    if (!title) return;
    CGFloat lo = anyLeft ? left + kItemSpacing : margin;
    CGFloat hi = anyRight ? right - kItemSpacing : size.width - margin;
    CGFloat w = std::max<CGFloat>(0, std::min(titleWidth, hi - lo));
    CGFloat x = (size.width - w) / 2;
    x = std::max(lo, std::min(x, hi - w));
    CGFloat h = top->titleView ? top->titleView->frame().size.height : std::ceil(titleLabel_->font()->lineHeight());
    CGRect f = CGRectMake(x, rowTop + std::round((rowHeight - h) / 2 + titleAdjustment), w, h);
    if (title->frame() != f) title->setFrame(f);
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    reloadItemViews();
}

Ref<UIView> UINavigationBar::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    reloadItemViews();
    return UIView::hitTest(point, event);
}
