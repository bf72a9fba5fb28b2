#pragma once
// The bar of a tab bar controller. It lists items and the selected one, each shown by an item
// view (image, title, badge) laid out evenly at the back of the bar; apps may add custom
// subviews (buttons drawn over it), which stay in front and which hit testing reaches first.

#include <vector>

#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/bars/UITabBarItem.h"

class UITabBar;
class UIImageView;
class UILabel;

// One item's view: a control showing the item's image over its title, and its badge.
class UITabBarButton : public UIControl {
public:
    using UIControl::UIControl;
    Ref<UITabBarItem> item() const { return item_.lock(); }
    Ref<UIImageView> imageView() const { return imageView_; }
    Ref<UILabel> titleLabel() const { return titleLabel_; }
    // The red badge (nil while the item has no badge value); an empty value is a dot.
    Ref<UIView> badgeView() const { return badge_; }
    std::string inspectableText() const override;
    void layoutSubviews() override;

private:
    friend class UITabBar;
    void showItem(const Ref<UITabBarItem>& item, bool selected, const Ref<UIColor>& ink);
    Weak<UITabBarItem> item_;
    Ref<UIImageView> imageView_;
    Ref<UILabel> titleLabel_;
    Ref<UIView> badge_;
    Ref<UILabel> badgeLabel_;
};

class UITabBarDelegate {
public:
    virtual ~UITabBarDelegate() = default;
    virtual void tabBar_didSelectItem(const Ref<UITabBar>& tabBar, const Ref<UITabBarItem>& item) { (void)tabBar, (void)item; }
};

class UITabBar : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kHeight = 49;

    Weak<UITabBarDelegate> delegate;
    UIBarStyle barStyle = UIBarStyleDefault;
    bool translucent = true;
    Ref<UIColor> barTintColor;
    Ref<UIColor> selectedImageTintColor;
    Ref<UIColor> unselectedItemTintColor;
    Ref<UIImage> backgroundImage;
    Ref<UIImage> shadowImage;
    Ref<UIImage> selectionIndicatorImage;

    const std::vector<Ref<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<Ref<UITabBarItem>> items, bool animated = false);
    Ref<UITabBarItem> selectedItem() const { return selectedItem_.lock(); }
    void setSelectedItem(const Ref<UITabBarItem>& item);
    // The rectangle of item `index` (items share the width equally).
    CGRect frameForItemAtIndex(size_t index) const;
    // What a tap on an item does: selects it and tells the delegate (a tab bar controller
    // asks its own delegate first and may refuse).
    void tapItemAtIndex(size_t index);
    // The item views, in item order.
    const std::vector<Ref<UITabBarButton>>& itemViews() const { return itemViews_; }
    // Brings the item views in line with the items (their titles, images, badges and the
    // selection); runs on layout, before hit testing and when items or selection change.
    void reloadItemViews();

    // Touches that reach the bar itself (not an item view) select nothing.
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override { (void)touches, (void)event; }
    CGSize sizeThatFits(CGSize size) override { return {size.width, kHeight}; }
    void layoutSubviews() override;
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;

private:
    std::vector<Ref<UITabBarItem>> items_;
    Weak<UITabBarItem> selectedItem_;
    std::vector<Ref<UITabBarButton>> itemViews_;
};
