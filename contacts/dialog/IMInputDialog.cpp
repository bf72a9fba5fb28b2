/*
 * Shows a box with a prefilled text field and two buttons, and hands the field's text to the
 * completion closure on confirm. The closures are stored first, the box is built and then
 * attached, and both buttons leave through detachThen, so the dialog is off the screen before the
 * caller hears of the result.
 */
#include "contacts/dialog/IMInputDialog.h"

#include <tuple>

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void IMInputDialog::showWithDefaultContent(const std::string& content, std::function<void(const std::string&)> complete,
                                           std::function<void()> cancel) {
    userComplete = std::move(complete);
    userCancel = std::move(cancel);
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat width = screen.width * 0.75, height = 100;
    // Sits 100 above the vertical centre: on a screen 700 high the top is 300 - 100 = 200.
    contentView = make<UIView>(CGRect{screen.width * 0.125, (screen.height - height) / 2 - 100, width, height});
    contentView->setBackgroundColor(UIColor_VXCommon::vx_grey_50());  // #f7f9fa
    contentView->layer()->cornerRadius = 5;
    contentView->layer()->masksToBounds = true;
    view()->addSubview(contentView);
    textField = make<UITextField>(CGRect{10, 10, width - 20, 30});
    textField->layer()->cornerRadius = 5;
    textField->layer()->borderWidth = 0.5;
    textField->layer()->borderColor = UIColor::lightGrayColor();
    textField->placeholder = "请输入文件名称，不能为空。";
    textField->setText(content);
    textField->clearButtonMode = UITextFieldViewModeAlways;
    contentView->addSubview(textField);
    // The 50-point foot starts at 50, leaving 10 under the field, which ends at 40.
    std::tie(cancelBtn, comfireBtn) = addCancelAndConfirm(contentView, height, 50);
    attach();
}

void IMInputDialog::cancelBtnAction() { detachThen(userCancel); }

void IMInputDialog::comfireBtnAction() {
    // Copied before detaching, so the closure does not depend on the field. No check is made here:
    // an empty text reaches the completion closure too.
    const std::string text = textField->text();
    auto complete = userComplete;
    detachThen([complete, text] {
        if (complete) complete(text);
    });
}
