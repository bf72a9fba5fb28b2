#pragma once
// A course's teaching plan inside the "教学大纲" pop-up: "课程安排" and the plan's summary above
// either the list of lessons or the plan's free text. The pop-up closes on "知道了" or a tap
// outside it.

#include <string>

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class CustomAlertView;

class CourseArrangementViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr double kWidth = 250;
    static constexpr unsigned long kSummaryLimit = 50;

    explicit CourseArrangementViewController(Ref<CoursePlanModel> data) : data(std::move(data)) {}

    Ref<CoursePlanModel> data;
    Ref<UITableView> tableView;

    // 200 for a free-text plan, 324 for a lesson list.
    static double viewHeight(const Ref<CoursePlanModel>& plan);
    // The summary: whole up to 50 characters, else its first 50 and "...".
    static std::string summaryText(const std::optional<std::string>& arrangement);
    // Finishes the pop-up ("知道了", the top line, white, closed by a tap outside) and shows it.
    void setAlert(const Ref<CustomAlertView>& alert);

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;

private:
    Ref<UIView> headerView() const;
    bool hasFreeText() const;
};
