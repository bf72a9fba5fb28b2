#pragma once
// The base of form screens: while the keyboard shows, the form's scroll view gets a bottom
// inset for the height the keyboard covers and the field being edited is scrolled into sight.
// The subclass makes the scroll view and its content and makes the screen the delegate of its
// text fields and text views.
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"
#include "ui/base/screens/BaseViewController.h"

class ScrollableBaseViewController : public BaseViewController, public UITextFieldDelegate, public UITextViewDelegate {
public:
    Ref<UIScrollView> scrollView;  // made, added and set by the subclass
    Ref<UIView> scrollInnerView;   // the subclass's own
    Ref<UIView> firstResponse;     // the field whose editing began last

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Observes the keyboard between viewWillAppear and viewWillDisappear.
    void registerKeyboardNotification();
    void unregisterKeyboardNotification();
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);

    void textFieldDidBeginEditing(const Ref<UITextField>& textField) override;
    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    // Scrolls the view's frame, in the scroll view's coordinates, into sight.
    void viewMoveTo(const Ref<UIView>& view, bool animated);
    void cancleEidt();

    // Extra bottom inset while the keyboard shows.
    virtual CGFloat bottomMargin() { return 0; }
    virtual void animationOnKeyboardShow(CGSize keyboardSize, double duration, long options) {
        (void)keyboardSize, (void)duration, (void)options;
    }
    virtual void animationOnKeyboardHide(double duration, long options) { (void)duration, (void)options; }
    // Not called by the base screen.
    virtual void onKeyboardCompleteShow(CGSize keyboardSize) { (void)keyboardSize; }
};
