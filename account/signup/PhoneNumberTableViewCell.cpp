#include "account/signup/PhoneNumberTableViewCell.h"

#include "platform/uikit/images/UIImage.h"

namespace {
Ref<UIColor> grey(unsigned v) { return UIColor::colorWithRed(v / 255.0, v / 255.0, v / 255.0, 1); }
}  // namespace

void PhoneNumberTableViewCell::setUpView() {
    nameLabel = make<UILabel>(CGRectMake(10, 15, 100, 15));
    nameLabel->setFont(UIFont::systemFontOfSize(15));
    nameLabel->textColor = grey(0x9c);
    nameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(nameLabel);
    phoneNumberLabel = make<UILabel>(CGRectMake(130, 15, 100, 15));
    phoneNumberLabel->setFont(UIFont::boldSystemFontOfSize(15));
    phoneNumberLabel->textColor = grey(0x9c);
    phoneNumberLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(phoneNumberLabel);
    selectedImageView = make<UIImageView>(UIImage::imageNamed("ic_tick_orznge.png"));
    selectedImageView->contentMode = UIViewContentModeScaleAspectFill;
    selectedImageView->setHidden(true);
    contentView()->addSubview(selectedImageView);
    lineLabel = make<UILabel>(CGRectZero);
    lineLabel->setBackgroundColor(grey(0xe5));
    contentView()->addSubview(lineLabel);
    layoutSubview();
}

void PhoneNumberTableViewCell::setData(const Ref<CountryMobileModel>& data) {
    data_ = data;
    layoutSubview();
}

void PhoneNumberTableViewCell::layoutSubview() {
    nameLabel->setText(data_ ? data_->text.value_or("") : "");
    phoneNumberLabel->setText(data_ ? data_->code.value_or("") : "");
    CGSize size = frame().size;
    selectedImageView->setFrame(CGRectMake(size.width - 28, 15, 18, 14));
    lineLabel->setFrame(CGRectMake(0, size.height - 0.5, size.width, 0.5));
}

void PhoneNumberTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    selectedImageView->setHidden(!selected);
    auto color = selected ? grey(0x33) : grey(0x9c);
    nameLabel->textColor = color;
    phoneNumberLabel->textColor = color;
}
