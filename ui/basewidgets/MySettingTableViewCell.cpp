#include "ui/basewidgets/MySettingTableViewCell.h"

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kSettingInset = 15;
constexpr CGFloat kSettingIcon = 22;
constexpr CGFloat kSettingArrowWidth = 8, kSettingArrowHeight = 14;
}  // namespace

void MySettingTableViewCell::didInit() {
    UITableViewCell::didInit();
    iconView = make<UIImageView>(CGRectZero);
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    nameLabel = make<UILabel>(CGRectZero);
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = UIColor_VXCommon::vx_grey_600();
    subTextLabel = make<UILabel>(CGRectZero);
    subTextLabel->setFont(UIFont::systemFontOfSize(12));
    subTextLabel->textColor = UIColor_VXCommon::vx_grey_500();
    subTextLabel->textAlignment = NSTextAlignmentRight;
    arrowView = make<UIImageView>(CGRectZero);
    arrowView->setImage(UIImage::imageNamed("ic_arrow_next_gray_n"));
    bottomLine = make<UIView>(CGRectZero);
    bottomLine->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    for (auto& view : {Ref<UIView>(iconView), Ref<UIView>(nameLabel), Ref<UIView>(subTextLabel), Ref<UIView>(arrowView), bottomLine})
        contentView()->addSubview(view);
}

void MySettingTableViewCell::setData(const Json& data) {
    auto text = [&](const char* key) { return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : ""; };
    nameLabel->setText(text("name"));
    subTextLabel->setText(text("subText"));
    std::string icon = text("imgName");
    iconView->setImage(icon.empty() ? nullptr : UIImage::imageNamed(icon));
    iconView->setHidden(icon.empty());
    setNeedsLayout();
}

void MySettingTableViewCell::setTitleColor(const Ref<UIColor>& color, const Ref<UIFont>& font) {
    nameLabel->textColor = color;
    nameLabel->setFont(font);
}

void MySettingTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGSize size = bounds().size;
    CGFloat x = kSettingInset;
    if (!iconView->isHidden()) {
        iconView->setFrame(CGRectMake(x, (size.height - kSettingIcon) / 2, kSettingIcon, kSettingIcon));
        x += kSettingIcon + 10;
    }
    CGFloat arrowX = size.width - kSettingInset - kSettingArrowWidth;
    arrowView->setFrame(CGRectMake(arrowX, (size.height - kSettingArrowHeight) / 2, kSettingArrowWidth, kSettingArrowHeight));
    CGFloat half = (arrowX - x) / 2;
    nameLabel->setFrame(CGRectMake(x, 0, half, size.height));
    subTextLabel->setFrame(CGRectMake(x + half, 0, half - 8, size.height));
    CGFloat line = 1 / UIScreen::mainScreen()->scale();
    bottomLine->setFrame(CGRectMake(0, size.height - line, size.width, line));
}
