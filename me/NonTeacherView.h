#pragma once
// The pop-up for a student without teachers: "寻找适合自己的老师为您安排课程" with "搜索老师" and
// "快速帮你找老师", which open the teacher search and the teacher-finding form from the named
// controller's stack. Every dismissal (its close button, either button, a logout) runs the closure.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class UIViewController;

class NonTeacherView : public UIView {
public:
    using UIView::UIView;
    ~NonTeacherView() override;
    void didInit() override;

    // Over the view, or over the application window when none is given.
    static Ref<NonTeacherView> showInView(const Ref<UIView>& view, std::function<void()> dissmiss);
    void setViewController(const Ref<UIViewController>& controller) { viewController_ = controller; }
    void dissmiss();
    void searchTeacherAction();
    void findTeacherAction();
    void closeAction();

    Ref<UIView> backgroundView, contentView;
    Ref<UIButton> searchButton, findButton, closeButton;

private:
    void open(const Ref<UIViewController>& screen);
    std::function<void()> block_;
    Weak<UIViewController> viewController_;
    bool dismissing_ = false;
};
