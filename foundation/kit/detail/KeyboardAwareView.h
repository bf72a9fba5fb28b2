#pragma once
// A scrolling view that owns a keyboard helper, observes while it sits in a superview and
// drops the keyboard on any touch.
#include "foundation/kit/VXCKKeyBoardHelper.h"
#include "platform/uikit/events/UIEvent.h"

namespace detail {
template <class Base> class KeyboardAwareView : public Base {
public:
    using Base::Base;
    ~KeyboardAwareView() override {
        if (keyBoard_) keyBoard_->removeKeyBoardObserver();
    }

    // Made on first use as a helper for this view.
    Ref<VXCKKeyBoardHelper> keyBoard() {
        if (!keyBoard_) keyBoard_ = make<VXCKKeyBoardHelper>(this->template self<UIScrollView>());
        return keyBoard_;
    }
    void setKeyBoard(const Ref<VXCKKeyBoardHelper>& helper) { keyBoard_ = helper; }

    // Built from an interface description.
    virtual void awakeFromNib() { keyBoard()->addKeyBoardObserver(); }

    void willMoveToSuperview(const Ref<UIView>& newSuperview) override {
        Base::willMoveToSuperview(newSuperview);
        if (newSuperview) keyBoard()->addKeyBoardObserver();
        else keyBoard()->removeKeyBoardObserver();
    }

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override {
        Base::touchesBegan(touches, event);
        this->endEditing(true);
    }

private:
    Ref<VXCKKeyBoardHelper> keyBoard_;
};
}  // namespace detail
