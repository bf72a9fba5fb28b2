#pragma once
// The plain search field: a bordered text field with the search icon on its left and a "取消"
// button that slides in from the right. Its owner is the text field's delegate and decides what
// typing and the return key do; the bar only reports the cancel tap.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextField.h"

class CustomSearchBar;

class CustomSearchBarDelegate : public UITextFieldDelegate {
public:
    virtual void searchBarCancelButtonClicked(const Ref<CustomSearchBar>& bar) { (void)bar; }
    virtual void styleBtnAction(const Ref<UIButton>& button) = 0;
};

class CustomSearchBar : public UIView {
public:
    static constexpr CGFloat kCancelWidth = 45;
    static constexpr double kAnimationTime = 0.25;

    // initWithFrame: (with the grey search icon) or initWithFrame:delegate: (no icon).
    explicit CustomSearchBar(CGRect frame) : UIView(frame), withIcon_(true) {}
    CustomSearchBar(CGRect frame, const Weak<CustomSearchBarDelegate>& delegate) : UIView(frame), delegate_(delegate) {}
    void didInit() override;

    Ref<UITextField> textField;
    Ref<UIButton> clearButton;
    const Ref<UIImage>& searchIconImage() const { return searchIconImage_; }
    // nil is ignored.
    void setSearchIconImage(const Ref<UIImage>& image);
    bool showsCancelButton = false;
    const Weak<CustomSearchBarDelegate>& delegate() const { return delegate_; }
    void setDelegate(const Weak<CustomSearchBarDelegate>& delegate);
    // Each call moves the field and the button by the button's width: callers alternate.
    void setShowsCancelButton(bool show, bool animated);

    virtual void setUpView();
    void cancelAction();
    // The "取消" button both search bars slide in: orange, light grey while pressed, hidden (alpha 0).
    static Ref<UIButton> makeCancelButton(CGRect frame);

private:
    Ref<UIButton> iconButton_;
    Ref<UIImage> searchIconImage_;
    Weak<CustomSearchBarDelegate> delegate_;
    bool withIcon_ = false;
};
