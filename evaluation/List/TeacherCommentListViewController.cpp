/*
 * Embeds the evaluation list as a child controller, placed below a strip of kNavBarHeight, and
 * forwards taps on the right bar button to it.
 */
#include "evaluation/List/TeacherCommentListViewController.h"

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void TeacherCommentListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(std::string("评价"));
    child = make<TeacherCommentListChildViewController>();
    // Handed over before child->view() is first asked for, since that call loads the child's view
    // and its loading code may need the id.
    child->setTeacher_id(teacher_id);
    addChildViewController(child);
    const CGRect b = view()->bounds();
    const CGFloat top = kNavBarHeight;
    child->view()->setFrame({0, top, b.size.width, b.size.height - top});
    view()->addSubview(child->view());
    child->didMoveToParentViewController(self<UIViewController>());

    auto write = UIButton::buttonWithType(UIButtonTypeCustom);
    write->setFrame({{0, 0}, {24, 24}});
    write->setImage(UIImage::imageNamed("ic_detail_evaluation_orange_n"), UIControlStateNormal);
    write->setTintColor(UIColor_VXCommon::vx_orange());
    // The button ends up in this controller's own bar, so a strong capture here would form a cycle
    // that keeps the screen alive.
    Weak<TeacherCommentListViewController> weak = weakSelf<TeacherCommentListViewController>();
    write->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->commentBtnPressed();
        },
        UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(write));
}

void TeacherCommentListViewController::commentBtnPressed() {
    if (child) child->commentBtnItemPressed();
}
