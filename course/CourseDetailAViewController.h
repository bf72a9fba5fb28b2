#pragma once
// The course tab of the course detail page: the course's head (name, price, state), its
// arrangement, lesson way, institution, teachers, description entries and the evaluations
// footer, in one list. A drag past the end of the list, released, tells the page to bring the
// details up.

#include <string>
#include <vector>

#include "course/CourseDetailProtocol.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"

class CourseDetailAViewController : public UIViewController,
                                    public CourseDetailProtocol,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate {
public:
    // How far past the end a released drag must reach to hand over to the details.
    static constexpr double kPullDistance = 50;

    Weak<CourseDetailAVCDelegate> delegate;
    Ref<UITableView> tableView;

    struct Row {
        std::string title, detail;
    };
    // The rows the list shows for the model, in order.
    static std::vector<Row> rowsFor(const Ref<CourseDetailViewModel>& model);
    const std::vector<Row>& rows() const { return rows_; }

    void viewDidLoad() override;
    Ref<UIScrollView> getScrollView() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return model_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

private:
    Ref<CourseDetailViewModel> model_;
    std::vector<Row> rows_;
};
