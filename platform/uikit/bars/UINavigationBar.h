#pragma once
// The bar at the top of a navigation controller: its items (one per controller), look
// (tint, bar tint, background and shadow images, translucency, title text attributes) and the
// views of the top item as real subviews: the back button, the title (the item's title view
// or a label), and the bar button items (custom views as they are, plain items as buttons).

#include <map>
#include <vector>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/views/UIView.h"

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

class UIButton;
class UILabel;
class UINavigationBar;

// Asked by a bar that no navigation controller owns when its back button is tapped.
class UINavigationBarDelegate {
public:
    virtual ~UINavigationBarDelegate() = default;
    virtual bool navigationBar_shouldPopItem(const Ref<UINavigationBar>& bar, const Ref<UINavigationItem>& item) {
        (void)bar, (void)item;
        return true;
    }
    virtual void navigationBar_didPopItem(const Ref<UINavigationBar>& bar, const Ref<UINavigationItem>& item) {
        (void)bar, (void)item;
    }
};

class UINavigationBar : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kHeight = 44;
    // The back button's title when the previous item has none, or when that one does not fit:
    // the platform's "Back" in the simplified-Chinese region the client runs in.
    static constexpr const char* kDefaultBackButtonTitle = "返回";
    // Space between neighbouring items and between an item group and the title.
    static constexpr CGFloat kItemSpacing = 8;
    // Bar button items keep this far from the bar's ends: 8 points on the narrow screens,
    // 16 on the wider ones.
    static CGFloat sideMarginForWidth(CGFloat width) { return width >= 375 ? 16 : 8; }

    Weak<UINavigationBarDelegate> delegate;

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

    // Puts the top item's views in the bar and lays them out (called when items change, on
    // layout and before hit testing, so an item's fields written directly show too).
    void reloadItemViews();
    // Whether the top item shows a back button (a previous item, not hidden, no left items
    // unless they supplement it).
    bool showsBackButton() const;
    // The views shown for the top item (nil when not shown).
    Ref<UIButton> backButton() const;
    Ref<UILabel> titleLabel() const;
    // The item's custom view, or the button the bar made for a plain item.
    Ref<UIView> viewForBarButtonItem(const Ref<UIBarButtonItem>& item) const;
    // The back button's title as shown ("" when only the arrow fits).
    std::string backButtonTitle() const;
    // What a tap on the back button does: the owning navigation controller pops; a bar of its
    // own asks its delegate and pops its top item.
    void pressBackButton();

    void layoutSubviews() override;
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;
    CGSize sizeThatFits(CGSize size) override { return {size.width, kHeight}; }

private:
    void placeItemViews();
    void adopt(const Ref<UINavigationItem>& item);
    Ref<UIButton> buttonForPlainItem(const Ref<UIBarButtonItem>& item);
    std::vector<Ref<UINavigationItem>> items_;
    std::map<UIBarMetrics, Ref<UIImage>> backgrounds_;
    std::vector<Ref<UIView>> itemViews_;
    Ref<UIButton> backButton_;
    Ref<UILabel> titleLabel_;
    std::string backTitle_;
    // Buttons made for plain items, kept while their item is shown.
    std::vector<std::pair<Weak<UIBarButtonItem>, Ref<UIButton>>> plainButtons_;
    bool placing_ = false;
};
