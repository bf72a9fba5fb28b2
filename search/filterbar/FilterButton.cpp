/*
 * Draws a filter bar button from an icon, a title and a triangle and switches their look between
 * normal and selected. The constructor stores the style, frame and colours that didInit reads to
 * build the subviews, so setters that touch those subviews need didInit to have run. A tap goes
 * through btnSelectAction to setBtnSelectedState, then out as a value change. Changes of title,
 * icon size or layout only request a layout pass, in which layoutSubviews works out the frames for
 * the style.
 */
#include "search/filterbar/FilterButton.h"

#include <algorithm>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

Ref<UIImage> triangle(bool up) { return UIImage::imageNamed(up ? "ic_triangle_up_orange_n" : "ic_triangle_down_gray_n"); }

}  // namespace

FilterButton::FilterButton(CGRect frame, unsigned long style) : style_(style) {
    setFrame(frame);
    titleNormalColor_ = UIColor_VXCommon::vx_grey_500();
    titleSelectedColor_ = UIColor_VXCommon::vx_orange();
}

void FilterButton::didInit() {
    UIButton::didInit();
    CGSize size = frame().size;
    iconView = make<UIImageView>(CGRectMake(2, (size.height - 16) / 2, 20, 16));
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    iconView->setBackgroundColor(UIColor::colorWithRed(67 / 255.0, 124 / 255.0, 190 / 255.0, 1));
    addSubview(iconView);
    triangleView = make<UIImageView>(CGRectMake(size.width - 9, (size.height - 3) / 2, 7, 3));
    triangleView->setImage(triangle(false));
    addSubview(triangleView);
    textLabel = make<UILabel>();
    textLabel->setFont(UIFont::systemFontOfSize(10));
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->textColor = titleNormalColor_;
    addSubview(textLabel);
    // Style 0 hides both extras, 1 hides the triangle, 2 hides the icon and 3 shows both; a value
    // above 3 skips this and also leaves both visible.
    if (style_ <= FilterButtonStyleIconTitleArrow) {
        iconView->setHidden(style_ == FilterButtonStyleTitle || style_ == FilterButtonStyleTitleArrow);
        triangleView->setHidden(style_ == FilterButtonStyleTitle || style_ == FilterButtonStyleIconTitle);
    }
    addTarget(self<FilterButton>(), &FilterButton::btnSelectAction, UIControlEventTouchUpInside);
}

void FilterButton::setTitleNormalColor(const Ref<UIColor>& color) {
    titleNormalColor_ = color;
    if (!isSelected()) textLabel->textColor = color;
}

void FilterButton::setTitleSelectedColor(const Ref<UIColor>& color) {
    titleSelectedColor_ = color;
    if (isSelected()) textLabel->textColor = color;
}

void FilterButton::setContentLayout(unsigned long layout) {
    contentLayout_ = layout;
    setNeedsLayout();
}

void FilterButton::setIconSize(CGSize size) {
    iconSize_ = size;
    setNeedsLayout();
}

void FilterButton::setFilterTypeKindName(const std::string& name) {
    textLabel->setText(name);
    setNeedsLayout();
}

void FilterButton::setFilterNormalImage_SelectImage(const Ref<UIImage>& normal, const Ref<UIImage>& selected) {
    normalImage = normal;
    selectImage = selected;
    // Drops the placeholder fill set in didInit, which would otherwise show behind transparent
    // parts of the picture.
    iconView->setBackgroundColor(UIColor::clearColor());
    iconView->setImage(normal);
}

void FilterButton::btnSelectAction(const Ref<NSObject>& sender) {
    auto control = cast<UIControl>(sender);
    // The state is flipped before the event goes out, so a listener that reads isSelected() gets
    // the new value. Without a control as sender, the button's own state is used.
    setBtnSelectedState(!(control ? control->isSelected() : isSelected()));
    sendActionsForControlEvents(UIControlEventValueChanged);
}

void FilterButton::setBtnSelectedState(bool selected) {
    setSelected(selected);
    if (selected) {
        textLabel->textColor = titleSelectedColor_;
        iconView->setImage(selectImage);
        triangleView->setImage(triangle(true));
    } else if (isStillHightLighted) {
        // Deselected but still highlighted: only the triangle turns down, and the title colour and
        // icon stay as they were.
        triangleView->setImage(triangle(false));
    } else {
        textLabel->textColor = titleNormalColor_;
        iconView->setImage(normalImage);
        triangleView->setImage(triangle(false));
    }
}

void FilterButton::resertToNormal() {
    setSelected(false);
    // Left on, this flag would make the next deselection skip the normal colour and icon.
    isStillHightLighted = false;
    textLabel->textColor = titleNormalColor_;
    iconView->setImage(normalImage);
    triangleView->setImage(triangle(false));
}

// Paints the selected colour and icon without touching the selected state, so the direction of the
// next tap does not change; the flag makes this look outlast a later deselection.
void FilterButton::setToSelect() {
    isStillHightLighted = true;
    textLabel->textColor = titleSelectedColor_;
    iconView->setImage(selectImage);
}

void FilterButton::layoutSubviews() {
    UIButton::layoutSubviews();
    double w = frame().size.width, h = frame().size.height;
    double iw = iconSize_.width, ih = iconSize_.height;
    CGSize one = NSString_Drawing::sizeWithFont(textLabel->text(), textLabel->font());
    // Caps the title at 15 less than the width: at w = 80 a 90-wide title gets 65.
    double a = std::min<double>(one.width, w - 15), b = one.height;
    switch (style_) {
        case FilterButtonStyleIconTitle:
            if (contentLayout_ == FilterButtonContentLayoutIconAbove) {
                iconView->setFrame(CGRectMake((w - iw) / 2, (h - ih - b - 5) / 2, iw, ih));
                textLabel->setFrame(CGRectMake((w - a) / 2, CGRectGetMaxY(iconView->frame()) + 5, a, b));
            } else {
                // Icon and title centred as one group.
                textLabel->setFrame(CGRectMake((w - a - 2 - iw) / 2 + iw + 2, (h - b) / 2, a, b));
                iconView->setFrame(CGRectMake(textLabel->frame().origin.x - iw - 2, (h - 16) / 2, iw, ih));
            }
            break;
        case FilterButtonStyleTitleArrow:
            // Title, gap of 2 and triangle of 7 are centred together: w = 80 and a = 40 give x =
            // 15.5, and the triangle ends at 64.5.
            textLabel->setFrame(CGRectMake((w - a - 7 - 2) / 2, (h - b) / 2, a, b));
            triangleView->setFrame(CGRectMake(CGRectGetMaxX(textLabel->frame()) + 2, (h - 3) / 2, 7, 3));
            break;
        case FilterButtonStyleIconTitleArrow:
            // Only the title is centred here. Its frame must be set first, because the icon and
            // triangle are placed 2 away from its edges.
            textLabel->setFrame(CGRectMake((w - a) / 2, (h - b) / 2, a, b));
            iconView->setFrame(CGRectMake(textLabel->frame().origin.x - iw - 2, (h - ih) / 2, iw, ih));
            triangleView->setFrame(CGRectMake(CGRectGetMaxX(textLabel->frame()) + 2, (h - 3) / 2, 7, 3));
            break;
        default: textLabel->setFrame(CGRectMake((w - a) / 2, (h - b) / 2, a, b)); break;
    }
}
