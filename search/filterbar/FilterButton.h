/*
 * Holds the state behind the button's look: the selected flag inherited from the control, and a
 * separate highlight flag that lets a deselected button keep its selected colour and icon. The
 * style is fixed at construction, while colours, images, icon size and layout can change later.
 */
#pragma once
// A filter bar button: a title with an optional icon and a small up/down triangle. A tap toggles
// its selected look and announces it as a value change.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

// The order counts: the hiding rule in didInit compares against the last value.
enum FilterButtonStyle : unsigned long {
    FilterButtonStyleTitle = 0,
    FilterButtonStyleIconTitle = 1,
    FilterButtonStyleTitleArrow = 2,
    FilterButtonStyleIconTitleArrow = 3,
};

// Read only by the icon-and-title style; the other styles lay out the same either way.
enum FilterButtonContentLayout : unsigned long {
    FilterButtonContentLayoutSideBySide = 0,
    FilterButtonContentLayoutIconAbove = 1,
};

class FilterButton : public UIButton {
public:
    FilterButton(CGRect frame, unsigned long style);
    void didInit() override;

    unsigned long style() const { return style_; }
    Ref<UILabel> textLabel;
    Ref<UIImageView> iconView, triangleView;
    Ref<UIImage> normalImage, selectImage;
    bool isStillHightLighted = false;
    const Ref<UIColor>& titleNormalColor() const { return titleNormalColor_; }
    const Ref<UIColor>& titleSelectedColor() const { return titleSelectedColor_; }
    void setTitleNormalColor(const Ref<UIColor>& color);
    void setTitleSelectedColor(const Ref<UIColor>& color);
    unsigned long contentLayout() const { return contentLayout_; }
    void setContentLayout(unsigned long layout);
    CGSize iconSize() const { return iconSize_; }
    void setIconSize(CGSize size);
    // Sets the flag alone; it takes effect at the next setBtnSelectedState(false), whereas
    // setToSelect() also paints at once.
    void setIsStillHightLighted(bool on) { isStillHightLighted = on; }

    void setFilterTypeKindName(const std::string& name);
    void setFilterNormalImage_SelectImage(const Ref<UIImage>& normal, const Ref<UIImage>& selected);
    void btnSelectAction(const Ref<NSObject>& sender);
    void setBtnSelectedState(bool selected);
    void resertToNormal();
    void setToSelect();

    void layoutSubviews() override;

private:
    unsigned long style_;
    Ref<UIColor> titleNormalColor_, titleSelectedColor_;
    unsigned long contentLayout_ = 0;
    CGSize iconSize_ = CGSizeMake(16, 16);
};
