#pragma once
// Keeps one scroll view's content reachable above the keyboard: while the keyboard is up the
// scroll view's bottom inset is the part of the keyboard over it, and the focused field is
// scrolled to the bottom of what stays visible. VXPKeyboardAware<View> is a scroll view that
// carries one, observes only while it is in a view tree and ends editing on a touch.

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXPKeyBoardHelper : public NSObject {
public:
    explicit VXPKeyBoardHelper(const Ref<UIScrollView>& scrollView) : scrollView(scrollView) {}

    Weak<UIScrollView> scrollView;

    // Never observes twice.
    void addKeyBoardObserver();
    void removeKeyBoardObserver();
    // Depth first, in subview order; nothing when no view beneath is first responder.
    static Ref<UIView> findFirstResponderBeneathView(const Ref<UIView>& view);
    void keyboardShow(const NSNotification& notification);
    void keyboardHidden(const NSNotification& notification);
};

template <class ScrollBase> class VXPKeyboardAware : public ScrollBase {
public:
    using ScrollBase::ScrollBase;
    ~VXPKeyboardAware() override {
        if (keyBoard_) keyBoard_->removeKeyBoardObserver();
    }

    Ref<VXPKeyBoardHelper> keyBoard() {
        if (!keyBoard_) keyBoard_ = make<VXPKeyBoardHelper>(this->template self<UIScrollView>());
        return keyBoard_;
    }
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override {
        ScrollBase::willMoveToSuperview(newSuperview);
        if (newSuperview) keyBoard()->addKeyBoardObserver();
        else keyBoard()->removeKeyBoardObserver();
    }
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override {
        ScrollBase::touchesBegan(touches, event);
        this->endEditing(true);
    }

private:
    Ref<VXPKeyBoardHelper> keyBoard_;
};
