#include "findteacher/Cell/LookingForTeacherCell.h"

#include <algorithm>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

Ref<UIColor> LookingForTeacherCell::infoColorFor(const std::string& name) {
    if (name == "heavy") return vx_grey_500();
    if (name == "dark") return vx_grey_600();
    return vx_grey_400();
}

void LookingForTeacherCell::setInfoLabelTextColor(const Ref<UIColor>& colour) { infoLabel->textColor = colour; }

void LookingForTeacherCell::didInit() {
    UITableViewCell::didInit();
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(backView);
    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::systemFontOfSize(15));
    titleLabel->textColor = vx_grey_500();
    infoLabel = make<UILabel>();
    infoLabel->setFont(UIFont::systemFontOfSize(15));
    infoLabel->textAlignment = NSTextAlignmentRight;
    turnView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    smallImageView = make<UIImageView>();
    lineLabel = make<UIView>();
    lineLabel->setBackgroundColor(vx_grey_200());
    for (const Ref<UIView>& v :
         {Ref<UIView>(titleLabel), Ref<UIView>(infoLabel), Ref<UIView>(turnView), Ref<UIView>(smallImageView), lineLabel})
        backView->addSubview(v);
}

void LookingForTeacherCell::setData(const Json& data) {
    data_ = data.is_object() ? data : Json::object();
    setNeedsLayout();
}

void LookingForTeacherCell::setIsNeedLine(bool need) {
    isNeedLine_ = need;
    lineLabel->setHidden(!need);
}

void LookingForTeacherCell::setHighlighted(bool highlighted, bool animated) {
    UITableViewCell::setHighlighted(highlighted, animated);
    if (backView) backView->setBackgroundColor(highlighted ? vx_grey_500() : UIColor::whiteColor());
}

void LookingForTeacherCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGFloat W = bounds().size.width, H = bounds().size.height;
    backView->setFrame({{0, 0}, {W, H}});
    std::string name = jsonText(data_, "name");
    titleLabel->setText(name);
    titleLabel->setFrame({{15, 13}, {NSString_Drawing::sizeWithFont(name, titleLabel->font()).width, 16}});
    turnView->setFrame({{W - 15 - 8, H / 2 - 6}, {8, 13}});
    std::string value = jsonText(data_, "subText");
    infoLabel->setText(value);
    CGFloat room = turnView->frame().origin.x - CGRectGetMaxX(titleLabel->frame()) - 20;
    CGFloat L = std::min<CGFloat>(NSString_Drawing::sizeWithFont(value, infoLabel->font()).width, std::max<CGFloat>(room, 0));
    infoLabel->setFrame({{turnView->frame().origin.x - 15 - L, H / 2 - 10}, {L, 18}});
    std::string small = jsonText(data_, "smallImage");
    auto image = small.empty() ? nullptr : UIImage::imageNamed(small);
    smallImageView->setHidden(!image);
    if (image) {
        smallImageView->setImage(image);
        CGSize s = image->size();
        smallImageView->setFrame({{infoLabel->frame().origin.x - s.width - 5, infoLabel->frame().origin.y + 2}, s});
    }
    lineLabel->setFrame({{15, H - 0.5}, {W - 15, 0.5}});
    lineLabel->setHidden(!isNeedLine_);
    infoLabel->textColor = infoColorFor(jsonText(data_, "infoColor"));
}
