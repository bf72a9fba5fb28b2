#pragma once
// The student's lessons and courses: "课程" (the course list) and "课表" (the week timetable)
// under a segment control in the screen's own bar, with a refresh control for the timetable. An
// anonymous student (account type 1) sees the login placeholder instead of the pages.

#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"
#include "ui/base/refresh/RefreshAnimateView.h"
#include "ui/widgets/controls/VXSegmentedControl.h"

class MyScheduleViewController : public SegmentSwitchBaseViewController {
public:
    ~MyScheduleViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Ref<VXSegmentedControl> segment();
    Ref<RefreshAnimateView> refreshBtn();
    void setInitTypeIndex_groupIndex(long typeIndex, long groupIndex);
    long typeIndex() const { return typeIndex_; }
    long groupIndex() const { return groupIndex_; }

    void checkLogin();
    void refreshBtnAction();
    void segmentControlChanged();
    void handleLoginOutEvent(const NSNotification& notification);

private:
    void showPlaceholder();
    void showPages();
    Ref<VXSegmentedControl> segment_;
    Ref<RefreshAnimateView> refreshBtn_;
    long typeIndex_ = 0, groupIndex_ = 0;
};
