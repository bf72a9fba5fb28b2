#pragma once
// A bar of bar button items; custom views of the items become its subviews, and every other
// item but a space is shown in a button of the bar's own that presses the item.

#include <vector>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/bars/UINavigationBar.h"

class UIToolbar : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kHeight = 44;

    UIBarStyle barStyle = UIBarStyleDefault;
    bool translucent = true;
    Ref<UIColor> barTintColor;

    const std::vector<Ref<UIBarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<Ref<UIBarButtonItem>> items, bool animated = false);
    void setBackgroundImage(const Ref<UIImage>& image, UIBarPosition, UIBarMetrics) { backgroundImage = image; }
    void setShadowImage(const Ref<UIImage>& image, UIBarPosition) { shadowImage = image; }
    Ref<UIImage> backgroundImage;
    Ref<UIImage> shadowImage;
    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) override { return {size.width, kHeight}; }

private:
    std::vector<Ref<UIBarButtonItem>> items_;
    std::vector<Ref<UIView>> itemViews_;  // in item order, spaces left out
};
