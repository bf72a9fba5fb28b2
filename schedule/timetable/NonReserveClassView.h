#pragma once
// The first-use pop-up for a student with teachers but no lesson yet: a card with the mascot,
// "快查看您的老师约课吧!" and "查看我的老师" over a dimmed layer. Every dismissal (the button, a tap
// on the dimmed layer, a logout) runs the closure once.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class NonReserveClassView : public UIView {
public:
    using UIView::UIView;
    ~NonReserveClassView() override;
    void didInit() override;

    static Ref<NonReserveClassView> showInView(const Ref<UIView>& view, std::function<void()> dissmiss);
    std::function<void()> nonReserveClassBlock;
    void dissmiss();
    void seeMyTeacherBtnAction();
    void closeButtonAction();
    void loginOutAction(const NSNotification& notification);

    Ref<UIView> backgroundView, contentView;
    Ref<UIButton> seeButton;

private:
    bool dismissing_ = false;
};
