#include "pay/sdk/table/VXPTableViewCell.h"
#include "pay/sdk/table/VXPTextFieldTableViewCell.h"
#include "pay/sdk/ui/UILabel+vxpUtil.h"
#include "pay/sdk/ui/VXPUIApperance.h"

#include <algorithm>

namespace {
Ref<VXPEnableLabel> vxpCellLabel(const Ref<UIFont>& font, const Ref<UIColor>& color) {
    auto label = make<VXPEnableLabel>();
    label->setFont(font);
    label->textAlignment = NSTextAlignmentLeft;
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextColor(color);
    label->adjustsFontSizeToFitWidth = true;
    return label;
}
bool isZeroSize(CGSize s) { return s.width == 0 && s.height == 0; }
}  // namespace

Ref<VXPEnableImageView> VXPTableViewCell::vxpImageView() {
    if (!image_) image_ = make<VXPEnableImageView>();
    contentView()->addSubview(image_);
    return image_;
}

Ref<VXPEnableLabel> VXPTableViewCell::vxpNameLabel() {
    auto look = VXPUIApperance::shareInstance();
    if (!name_) name_ = vxpCellLabel(look->midFont, look->darkTextColor);
    contentView()->addSubview(name_);
    return name_;
}

Ref<VXPEnableLabel> VXPTableViewCell::vxpSubLabel() {
    auto look = VXPUIApperance::shareInstance();
    if (!sub_) sub_ = vxpCellLabel(look->smallFont, look->lightTextColor);
    contentView()->addSubview(sub_);
    return sub_;
}

void VXPTableViewCell::setVxpUnabled(bool unabled) {
    vxpUnabled_ = unabled;
    vxpNameLabel()->setVxpUnable(unabled);
    vxpImageView()->setVxpUnable(unabled);
    vxpSubLabel()->setVxpUnable(unabled);
}

void VXPTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGFloat m = VXPUIApperance::shareInstance()->leftAndRightMargin;
    const CGFloat h = contentView()->bounds().size.height, width = contentView()->bounds().size.width;
    CGFloat x = m;
    if (image_) {
        CGSize size = imageSize;
        if (isZeroSize(size) && image_->image()) size = image_->image()->size();
        image_->setFrame({{x, (h - size.height) / 2}, size});
        x += size.width + 10;
    }
    CGFloat s = sub_ ? UILabel_vxpUtil::vxp_labelMaxWidth(sub_) : 0;
    if (name_) {
        CGSize size = nameSize;
        if (isZeroSize(size) && !name_->text().empty()) {
            CGFloat available = width - x - m;
            CGFloat w = std::min<CGFloat>(available, UILabel_vxpUtil::vxp_labelMaxWidth(name_));
            if (s > 0 && s + w + 10 > available) {
                if (s > 100) s = available - w - 10;
                w = available - s - 10;
            }
            size = {w, h};
        }
        name_->setFrame({{x, (h - size.height) / 2}, size});
        x += size.width + 10;
    }
    if (sub_) sub_->setFrame({{x, 0}, {s, h}});
}

void VXPTextFieldTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(textField());
}

void VXPTextFieldTableViewCell::setLeftView(const Ref<UIView>& view) {
    if (leftView_) leftView_->removeFromSuperview();
    if (view) contentView()->addSubview(view);
    leftView_ = view;
    setNeedsLayout();
}

void VXPTextFieldTableViewCell::setRightView(const Ref<UIView>& view) {
    if (rightView_) rightView_->removeFromSuperview();
    if (view) contentView()->addSubview(view);
    rightView_ = view;
    setNeedsLayout();
}

Ref<UILabel> VXPTextFieldTableViewCell::leftLabel() {
    if (!leftLabel_) {
        auto look = VXPUIApperance::shareInstance();
        leftLabel_ = make<UILabel>();
        leftLabel_->setFont(look->midFont);
        leftLabel_->textAlignment = NSTextAlignmentLeft;
        leftLabel_->setBackgroundColor(UIColor::clearColor());
        leftLabel_->textColor = look->darkTextColor;
    }
    if (leftView_ != leftLabel_) setLeftView(leftLabel_);
    return leftLabel_;
}

Ref<UITextField> VXPTextFieldTableViewCell::textField() {
    if (textField_) return textField_;
    auto look = VXPUIApperance::shareInstance();
    textField_ = make<UITextField>();
    textField_->font = look->midFont;
    textField_->setBackgroundColor(UIColor::clearColor());
    textField_->textAlignment = NSTextAlignmentRight;
    textField_->textColor = look->darkTextColor;
    textField_->returnKeyType = UIReturnKeyDone;
    return textField_;
}

void VXPTextFieldTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGFloat m = VXPUIApperance::shareInstance()->leftAndRightMargin;
    const CGFloat w = contentView()->bounds().size.width, h = contentView()->bounds().size.height;
    CGFloat left = m;
    if (leftView_) {
        CGFloat width = leftView_ == leftLabel_ ? UILabel_vxpUtil::vxp_labelMaxWidth(leftLabel_) : leftView_->frame().size.width;
        CGFloat height = leftView_->frame().size.height > 0 ? leftView_->frame().size.height : h;
        leftView_->setFrame({{left, (h - height) / 2}, {width, height}});
        left += width;
    }
    CGFloat reserve = m;
    if (rightView_) {
        CGSize size = rightView_->frame().size;
        rightView_->setFrame({{w - m - size.width, (h - size.height) / 2}, size});
        reserve += size.width;
    }
    textField()->setFrame({{left, (h - 20) / 2}, {w - left - reserve, 20}});
}
