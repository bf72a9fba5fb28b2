/*
 * Lays out a profile row as one disabled text field that carries the title label as its left view
 * and an arrow as its right view. didInit builds these views once, the setters then fill them in,
 * and layoutSubviews fits them to the row's current size. The title's width is owned by setTitle,
 * its height by layoutSubviews.
 */
#include "me/profile/MyProfileTableViewCell.h"

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "me/profile/ProfileStyle.h"

namespace {
constexpr CGFloat kProfileRowInset = 20;
constexpr CGFloat kProfileArrowWidth = 8;
}  // namespace

void MyProfileTableViewCell::didInit() {
    UITableViewCell::didInit();
    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = profileHex(0x9c9c9c);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setFrame({0, 0, 75, 44});
    contentField = make<UITextField>();
    contentField->font = UIFont::systemFontOfSize(14);
    contentField->textColor = profileHex(0x666666);
    contentField->setEnabled(false);
    contentField->leftView = titleLabel;
    contentField->leftViewMode = UITextFieldViewModeAlways;
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gray"));
    arrow->contentMode = UIViewContentModeCenter;
    arrow->setFrame({0, 0, kProfileArrowWidth, 44});
    arrowView = arrow;
    // The arrow is attached once and stays attached; setEdited shows or hides it through
    // rightViewMode alone.
    contentField->rightView = arrowView;
    contentField->rightViewMode = UITextFieldViewModeNever;
    contentView()->addSubview(contentField);
}

void MyProfileTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    // The inset comes off both sides: a content view 320 wide gives a field 280 wide starting at x
    // = 20.
    contentField->setFrame({kProfileRowInset, 0, b.size.width - 2 * kProfileRowInset, b.size.height});
    CGRect title = titleLabel->frame();
    title.size.height = b.size.height;
    titleLabel->setFrame(title);
}

void MyProfileTableViewCell::setTitle(const std::string& title) {
    titleLabel->setText(title);
    CGRect frame = titleLabel->frame();
    // The length is taken as NSString counts it, not in bytes, so a title of four Chinese
    // characters stays at 75 although it fills 12 bytes in UTF-8.
    frame.size.width = NSString_length(title) > 6 ? 150 : 75;
    titleLabel->setFrame(frame);
    setNeedsLayout();
}

void MyProfileTableViewCell::setContent(const std::optional<std::string>& content) {
    if (content) contentField->setText(*content);
}

void MyProfileTableViewCell::setPlaceHold(const std::optional<std::string>& placeholder) {
    // Unlike setContent, an absent value is assigned too and so replaces the earlier placeholder.
    contentField->placeholder = placeholder;
}

void MyProfileTableViewCell::setEdited(bool edited) {
    contentField->rightViewMode = edited ? UITextFieldViewModeAlways : UITextFieldViewModeNever;
    contentField->setNeedsLayout();
}
