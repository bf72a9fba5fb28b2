#pragma once
// Keeps the field being edited inside a scroll view above the keyboard: the keyboard's cover
// becomes the bottom inset and the field is scrolled into view.
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXCKKeyBoardHelper : public NSObject {
public:
    explicit VXCKKeyBoardHelper(const Ref<UIScrollView>& scrollView) : scrollView(scrollView) {}
    ~VXCKKeyBoardHelper() override;

    Weak<UIScrollView> scrollView;  // the view owns the helper

    void addKeyBoardObserver();
    void removeKeyBoardObserver();
    static Ref<UIView> findFirstResponderBeneathView(const Ref<UIView>& view);
    void keyboardShow(const NSNotification& notification);
    void keyboardHidden(const NSNotification& notification);
};
