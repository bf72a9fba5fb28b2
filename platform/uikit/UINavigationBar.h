#pragma once
// The bar at the top of a navigation controller: its items (one per controller), look
// (tint, bar tint, background and shadow images, translucency, title text attributes) and the
// views of the top item (title view, custom views of the bar button items) as subviews.

#include <map>
#include <vector>

#include "platform/uikit/NSText.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"

typedef enum {
    UIBarStyleDefault = 0,
    UIBarStyleBlack = 1,
} UIBarStyle;

typedef enum {
    UIBarMetricsDefault = 0,
    UIBarMetricsCompact = 1,
} UIBarMetrics;

typedef enum {
    UIBarPositionAny = 0,
    UIBarPositionBottom = 1,
    UIBarPositionTop = 2,
    UIBarPositionTopAttached = 3,
} UIBarPosition;

class UINavigationBar : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kHeight = 44;

    UIBarStyle barStyle = UIBarStyleDefault;
    bool translucent = true;
    Ref<UIColor> barTintColor;
    Ref<UIImage> shadowImage;
    Ref<UIImage> backIndicatorImage;
    Ref<UIImage> backIndicatorTransitionMaskImage;
    TextAttributes titleTextAttributes;
    void setBackgroundImage(const Ref<UIImage>& image, UIBarMetrics metrics) { backgrounds_[metrics] = image; }
    Ref<UIImage> backgroundImageForBarMetrics(UIBarMetrics metrics) const {
        auto it = backgrounds_.find(metrics);
        return it == backgrounds_.end() ? nullptr : it->second;
    }
    void setTitleVerticalPositionAdjustment(CGFloat adjustment, UIBarMetrics) { titleAdjustment = adjustment; }
    CGFloat titleAdjustment = 0;

    const std::vector<Ref<UINavigationItem>>& items() const { return items_; }
    Ref<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    Ref<UINavigationItem> backItem() const { return items_.size() < 2 ? nullptr : items_[items_.size() - 2]; }
    void setItems(std::vector<Ref<UINavigationItem>> items, bool animated = false);
    void pushNavigationItem(const Ref<UINavigationItem>& item, bool animated = false);
    void popNavigationItemAnimated(bool animated = false);

    // Puts the top item's title view and custom item views in the bar (called on layout and
    // when items change).
    void reloadItemViews();
    // The back button a tap on the left end presses (nil when the top item hides it).
    bool showsBackButton() const;
    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) override { return {size.width, kHeight}; }

private:
    std::vector<Ref<UINavigationItem>> items_;
    std::map<UIBarMetrics, Ref<UIImage>> backgrounds_;
    std::vector<Ref<UIView>> itemViews_;
};
