#pragma once
// The student's own evaluation page: a two-item control in the bar switches between the given
// evaluations and the received ones; each list keeps its own data while the other shows.

#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/widgets/controls/VXSegmentedControl.h"

class StudentCommentManageViewController : public SegmentSwitchBaseViewController {
public:
    // Made on first read.
    Ref<VXSegmentedControl> segment();
    void viewDidLoad() override;
    void setUpView() override;
    void segmentControlChanged(const Ref<VXSegmentedControl>& control);

private:
    Ref<VXSegmentedControl> segment_;
};
