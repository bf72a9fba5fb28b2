#include "search/bar/CustomSearchBar.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void CustomSearchBar::didInit() {
    UIView::didInit();
    if (withIcon_) searchIconImage_ = UIImage::imageNamed("ic_search_gray_n");
    setUpView();
}

void CustomSearchBar::setUpView() {
    const CGRect b = bounds();
    textField = make<UITextField>(b);
    textField->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    textField->layer()->borderWidth = 0.5;
    textField->layer()->borderColor = vx_grey_300();
    textField->layer()->cornerRadius = 2;
    textField->setBackgroundColor(UIColor::clearColor());
    textField->placeholder = std::string("搜索");
    textField->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    textField->font = UIFont::systemFontOfSize(14);
    textField->clearButtonMode = UITextFieldViewModeWhileEditing;
    textField->leftViewMode = UITextFieldViewModeAlways;
    textField->returnKeyType = UIReturnKeySearch;
    textField->delegate = Weak<UITextFieldDelegate>(delegate_.lock());

    iconButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    iconButton_->setFrame({0, 0, 30, 33});
    iconButton_->setImage(searchIconImage_, UIControlStateNormal);
    iconButton_->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    iconButton_->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    iconButton_->setBackgroundColor(UIColor::clearColor());
    iconButton_->userInteractionEnabled = false;
    textField->leftView = iconButton_;
    addSubview(textField);

    clearButton = makeCancelButton({b.size.width, 0, kCancelWidth, b.size.height});
    clearButton->addTarget(self<CustomSearchBar>(), &CustomSearchBar::cancelAction, UIControlEventTouchUpInside);
    addSubview(clearButton);
}

Ref<UIButton> CustomSearchBar::makeCancelButton(CGRect frame) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle("取消", UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(vx_orange(), UIControlStateNormal);
    button->setTitleColor(UIColor::lightGrayColor(), UIControlStateHighlighted);
    button->setBackgroundColor(UIColor::clearColor());
    button->setAlpha(0);
    return button;
}

void CustomSearchBar::setSearchIconImage(const Ref<UIImage>& image) {
    if (!image) return;
    searchIconImage_ = image;
    if (iconButton_) iconButton_->setImage(image, UIControlStateNormal);
}

void CustomSearchBar::setDelegate(const Weak<CustomSearchBarDelegate>& delegate) {
    delegate_ = delegate;
    if (textField) textField->delegate = Weak<UITextFieldDelegate>(delegate.lock());
}

void CustomSearchBar::setShowsCancelButton(bool show, bool animated) {
    showsCancelButton = show;
    Ref<UITextField> field = textField;
    Ref<UIButton> cancel = clearButton;
    const CGFloat step = show ? -kCancelWidth : kCancelWidth;
    auto change = [field, cancel, step, show] {
        CGRect f = field->frame();
        f.size.width += step;
        field->setFrame(f);
        CGRect c = cancel->frame();
        c.origin.x += step;
        cancel->setFrame(c);
        cancel->setAlpha(show ? 1 : 0);
    };
    if (animated) UIView::animateWithDuration(kAnimationTime, 0, 0, change, nullptr);
    else change();
}

void CustomSearchBar::cancelAction() {
    if (auto d = delegate_.lock()) d->searchBarCancelButtonClicked(self<CustomSearchBar>());
}
