/*
 * Puts a two-segment control in the title and uses its selected index directly as the index of the
 * list controller to show. The titles and the controllers must therefore stay in the same order.
 */
#include "evaluation/Manage/StudentCommentManageViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "evaluation/Manage/MyGiveEvaluationViewController.h"
#include "evaluation/Manage/ReceiveCommentListViewController.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

Ref<VXSegmentedControl> StudentCommentManageViewController::segment() {
    if (!segment_) {
        segment_ = make<VXSegmentedControl>(CGRect{0, 0, 180, 29}, std::vector<std::string>{"给出的评价", "收到的评价"});
        segment_->setTintColor(UIColor_VXCommon::vx_grey_500());
        segment_->addTarget(self<StudentCommentManageViewController>(),
                            &StudentCommentManageViewController::segmentControlChanged, UIControlEventValueChanged);
        segment_->setSelectedSegmentIndex(0);
    }
    return segment_;
}

void StudentCommentManageViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setUpView();
    contentView()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
}

void StudentCommentManageViewController::setUpView() {
    setCustomTitleView(segment());
    // Position 0 answers to "给出的评价" and position 1 to "收到的评价".
    setViewControllers({make<MyGiveEvaluationViewController>(), make<ReceiveCommentListViewController>()});
    // A freshly made control has segment 0 selected, so the given list opens first; the index is
    // set before loadViewControllers runs.
    setCurrentSelectIndex(segment()->selectedSegmentIndex());
    loadViewControllers();
}

void StudentCommentManageViewController::segmentControlChanged(const Ref<VXSegmentedControl>& control) {
    // For account type 1 a change of segment does not switch the list.
    if (!control || UserDefaultTool::shareInstance()->accountType() == 1) return;
    if (!viewControllers().empty()) setCurrentSelectIndex(control->selectedSegmentIndex());
}
