/*
 * Builds a settings row and places its parts by computed frames. setUpView makes the views inside
 * one white backView, setData keeps the row's values and switches the icon, and layoutSubviews
 * reads the texts, measures them and sets the frames. The title's position depends on whether the
 * icon is hidden, and the separator's on the title, so the layout runs in that order. isNeedLine
 * and isHideArrow are plain fields read during layout, so a change to them shows at the next pass.
 */
#include "ui/basewidgets/MySettingTableViewCell.h"

#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr CGFloat kSettingInset = 15;
constexpr CGFloat kSettingIcon = 22;
constexpr CGFloat kSettingArrowWidth = 8, kSettingArrowHeight = 13;

// A missing key, a value that is not a string and data that is not an object all give "". The
// checks run left to right, so the key is read only once it is known to exist.
std::string settingText(const Json& data, const char* key) {
    return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
}
}  // namespace

void MySettingTableViewCell::setUpView() {
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    iconView = make<UIImageView>(CGRectZero);
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    iconView->setHidden(true);
    nameLabel = make<UILabel>(CGRectZero);
    nameLabel->setFont(UIFont::systemFontOfSize(16));
    nameLabel->textColor = UIColor_VXCommon::vx_grey_500();
    nameLabel->setBackgroundColor(UIColor::clearColor());
    subTextLabel = make<UILabel>(CGRectZero);
    subTextLabel->setFont(UIFont::systemFontOfSize(12));
    subTextLabel->textColor = UIColor_VXCommon::vx_grey_400();
    subTextLabel->textAlignment = NSTextAlignmentRight;
    subTextLabel->setBackgroundColor(UIColor::clearColor());
    arrowView = make<UIImageView>(CGRectZero);
    arrowView->setBackgroundColor(UIColor::clearColor());
    arrowView->setImage(UIImage::imageNamed("ic_arrow_next_gray_n"));
    bottomLine = make<UILabel>(CGRectZero);
    bottomLine->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    contentView()->addSubview(backView);
    // Each view is converted to the same Ref type because a braced list needs a single element
    // type.
    for (auto& view : {Ref<UIView>(iconView), Ref<UIView>(nameLabel), Ref<UIView>(subTextLabel), Ref<UIView>(arrowView),
                       Ref<UIView>(bottomLine)})
        backView->addSubview(view);
}

void MySettingTableViewCell::setData(const Json& data) {
    // Anything but an object, null included, is kept as an empty object, so data() returns an
    // object whatever was passed.
    data_ = data.is_object() ? data : Json::object();
    std::string icon = settingText(data_, "imgName");
    // An empty name also removes the image a reused row still has from its former data.
    iconView->setImage(icon.empty() ? nullptr : UIImage::imageNamed(icon));
    iconView->setHidden(icon.empty());
    setNeedsLayout();
}

// The font also affects the title's frame, which is worked out again at the next layout pass.
void MySettingTableViewCell::setTitleColor(const Ref<UIColor>& color, const Ref<UIFont>& font) {
    nameLabel->textColor = color;
    nameLabel->setFont(font);
}

void MySettingTableViewCell::setInfoLabelTextColor(const Ref<UIColor>& color) { subTextLabel->textColor = color; }

void MySettingTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    backView->setFrame({0, 0, size.width, size.height});
    CGFloat x = kSettingInset;
    // With an icon the title starts at 15 + 22 + 10 = 47, without one at 15.
    if (!iconView->isHidden()) {
        iconView->setFrame(CGRectMake(x, (size.height - kSettingIcon) / 2, kSettingIcon, kSettingIcon));
        x += kSettingIcon + 10;
    }
    const std::string name = settingText(data_, "name");
    nameLabel->setText(name);
    // A 13-point title is centred: in a 44-point row its top is at 22 - 7 = 15. Other sizes keep a
    // fixed top of 13.
    const bool small = nameLabel->font() && std::fabs(nameLabel->font()->pointSize() - 13) < 1e-9;
    nameLabel->setFrame(small ? CGRectMake(x, size.height / 2 - 7, 100, 14) : CGRectMake(x, 13, 100, 16));
    // The width of 100 is provisional; the measured width of the text replaces it.
    CGRect title = nameLabel->frame();
    title.size.width = UILabel_utils::labelLength(nameLabel, name, nameLabel->font());
    nameLabel->setFrame(title);

    // Computed even when the arrow is hidden, so the text at the right does not move. In a
    // 320-point row the arrow starts at 297 and the text ends at 282.
    const CGFloat arrowX = size.width - kSettingInset - kSettingArrowWidth;
    arrowView->setFrame(CGRectMake(arrowX, size.height / 2 - 6, kSettingArrowWidth, kSettingArrowHeight));
    arrowView->setHidden(isHideArrow);

    const std::string info = settingText(data_, "subText");
    subTextLabel->setText(info);
    // The size measured with must stay equal to the font given in setUpView, or the width no
    // longer fits the text.
    const CGFloat width = UILabel_utils::labelLength(subTextLabel, info, UIFont::systemFontOfSize(12));
    subTextLabel->setFrame(CGRectMake(arrowX - 15 - width, size.height / 2 - 7, width, 14));

    // The line starts under the title and runs to the row's right edge.
    bottomLine->setFrame(CGRectMake(title.origin.x, size.height - 0.5, size.width - title.origin.x, 0.5));
    bottomLine->setBackgroundColor(isNeedLine ? UIColor_VXCommon::vx_grey_200() : UIColor::clearColor());
}
