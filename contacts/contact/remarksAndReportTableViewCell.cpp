/*
 * Builds a table cell with two faces, a text field and a check box with a title, and shows one of
 * them according to the type. Both faces are created once in didInit, which must run before
 * setType or setData, since those use the views without a null check. A tap on the check box flips
 * its state and passes the new state to the block.
 */
#include "contacts/contact/remarksAndReportTableViewCell.h"

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void remarksAndReportTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
    textfield = make<UITextField>(CGRect{15, 0, W - 30, 44});
    textfield->textColor = vx_grey_600();
    textfield->font = UIFont::systemFontOfSize(16);
    textfield->clearButtonMode = UITextFieldViewModeWhileEditing;
    contentView()->addSubview(textfield);

    // Both faces lie in the same content view and overlap; setType hides the one not wanted.
    reportView_ = make<UIView>(CGRect{0, 0, W, 44});
    selectButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    selectButton_->setFrame({15, 13, 17, 17});
    selectButton_->setBackgroundImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    selectButton_->setBackgroundImage(UIImage::imageNamed("ic_check_press_n"), UIControlStateSelected);
    selectButton_->addTarget(self<remarksAndReportTableViewCell>(), &remarksAndReportTableViewCell::selectButton,
                             UIControlEventTouchUpInside);
    reportView_->addSubview(selectButton_);
    titleLable = make<UILabel>(CGRect{47, 0, W - 50, 44});
    titleLable->setFont(UIFont::systemFontOfSize(16));
    titleLable->textColor = vx_grey_600();
    reportView_->addSubview(titleLable);
    // A hairline at the foot of the 44-point row: 43.5 + 0.5 = 44.
    auto line = make<UIView>(CGRect{50, 43.5, W - 50, 0.5});
    line->setBackgroundColor(vx_grey_200());
    reportView_->addSubview(line);
    contentView()->addSubview(reportView_);
}

// Zero selects the text field; other values, negative ones included, select the check box face.
void remarksAndReportTableViewCell::setType(long type) {
    textfield->setHidden(type != 0);
    reportView_->setHidden(type == 0);
}

void remarksAndReportTableViewCell::setData(const Json& reason) { titleLable->setText(jsonString(reason, "title")); }

void remarksAndReportTableViewCell::selectButton(const Ref<UIButton>& sender) {
    // Flipped before reporting, so a first tap on an unchecked box sends "1" and the next sends
    // "0".
    sender->setSelected(!sender->isSelected());
    if (reportBlock) reportBlock(sender->isSelected() ? "1" : "0");
}
