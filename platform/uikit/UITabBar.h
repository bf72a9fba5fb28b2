#pragma once
// The bar of a tab bar controller. It lists items and the selected one; apps may add custom
// subviews (buttons drawn over it), which hit testing reaches like any subview.

#include <vector>

#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UITabBarItem.h"

class UITabBar;

class UITabBarDelegate {
public:
    virtual ~UITabBarDelegate() = default;
    virtual void tabBar_didSelectItem(const Ref<UITabBar>& tabBar, const Ref<UITabBarItem>& item) {
        (void)tabBar, (void)item;
    }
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
    void setSelectedItem(const Ref<UITabBarItem>& item) { selectedItem_ = item; }
    // The rectangle of item `index` (items share the width equally).
    CGRect frameForItemAtIndex(size_t index) const;
    // What a tap on an item does: selects it and tells the delegate.
    void tapItemAtIndex(size_t index);

    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override { (void)touches, (void)event; }
    CGSize sizeThatFits(CGSize size) override { return {size.width, kHeight}; }

private:
    std::vector<Ref<UITabBarItem>> items_;
    Weak<UITabBarItem> selectedItem_;
};
