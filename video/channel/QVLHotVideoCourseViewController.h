/*
 * A paged container asks generateViewControllerOfPage for its pages, and the list page declared
 * here owns a view model that answers its table's questions. Section and row counts and header
 * heights are passed straight from the table callbacks to the model, so the table sees whatever
 * the model holds at that moment. The model publishes its results and errors as observables, while
 * the two course groups beside them are plain vectors that notify nobody when they change.
 */
#pragma once
// The rankings of video courses: "免费排行" (type 1) and "畅销排行" (type 2) under a segment
// control, one list page each, each loading its ranking from video/videorank once; the courses
// with a top badge form the first group.

#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/PageBaseViewController.h"
#include "ui/widgets/controls/LineSegmentControl.h"
#include "video/channel/QVLBaseChannelViewModel.h"
#include "video/channel/QVLChannelItems.h"

class VXCNNetRequestOperation;

class QVLHotVideoCourseViewModel : public NSObject, public QVLBaseChannelViewModel {
public:
    explicit QVLHotVideoCourseViewModel(unsigned long type) : type(type) {}
    ~QVLHotVideoCourseViewModel() override;

    unsigned long type = 1;
    Observable<unsigned long> loadingError{0};  // a ListLoadError: the load failed, or no courses held
    Observable<std::vector<Ref<QVLCourceItem>>> courceItems;
    Observable<std::string> extDescription;
    std::vector<Ref<QVLCourceItem>> topCourseItems, norCoursItems;
    Ref<VXCNNetRequestOperation> requestOperation;

    // The count stays at two even when a group is empty. Such a group has no rows and a header
    // height of 0, so it takes no space in the table.
    long numberOfSections() const override { return 2; }
    long numberOfRowsInSection(long section) const override;
    std::string cellReuseIdentifierForSection(long) const override { return "QVLHotVideoCourseCell"; }
    QVLChannelCellViewModel cellViewModelForRowAtIndexPath(const NSIndexPath& path) const override;
    QVLChannelRowData cellDataForRowAtIndexPath(const NSIndexPath& path) const override;
    // The gap appears above a group with content: 3 rows give 10, no rows give 0.
    CGFloat heightForHeaderInSection(long section) const { return numberOfRowsInSection(section) > 0 ? 10 : 0; }
    void loadData() override;
    void reloadData(bool clearFirst) override;
    void cancelLoadData();
    // Validity is judged by the combined list, not by the two groups, so filling the groups alone
    // does not make the data count as valid.
    bool channelDataIsValid() const override { return !courceItems.get().empty(); }
    unsigned long loadingErrorValue() const override { return loadingError.get(); }
    // No refresh time is kept here, so an age computed from this value says nothing about when the
    // list was loaded.
    double lastRefreshTime() const override { return 0; }

private:
    const std::vector<Ref<QVLCourceItem>>* group(long section) const;
};

class QVLHotVideoCourseListViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // Type 1 matches the initial value of type_. The type is held both here and in the model, so a
    // change has to reach both.
    QVLHotVideoCourseListViewController() : viewModel(make<QVLHotVideoCourseViewModel>(1)) {}
    ~QVLHotVideoCourseListViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override {}

    // The table callbacks below dereference this without a check, so it must stay non-null while
    // the table can call them.
    Ref<QVLHotVideoCourseViewModel> viewModel;
    unsigned long type() const { return type_; }
    void setType(unsigned long type);
    Ref<UITableView> tableView;
    Ref<UILabel> extDescription;
    bool isDidAppealedFirst = false;

    void reloadData();

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return viewModel->numberOfSections(); }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override {
        return viewModel->numberOfRowsInSection(section);
    }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>&,
                                                     const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override {
        return viewModel->heightForHeaderInSection(section);
    }
    // An empty view makes the header a plain gap; its height comes from
    // tableView_heightForHeaderInSection.
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long) override { return make<UIView>(); }

private:
    void courseTapped(const Ref<UITableViewCell>& cell);
    void showLoadingView();
    void hideLoadingAndRefreshView();
    unsigned long type_ = 1;
};

class QVLHotVideoCourseViewController : public PageBaseViewController {
public:
    explicit QVLHotVideoCourseViewController(unsigned long type) : type(type) {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override {}
    void viewWillAppealedFistHangdle() override;

    unsigned long type = 1;
    Ref<LineSegmentControl> segmentControl;

    Ref<UIViewController> generateViewControllerOfPage(long page) override;
    void didScrollToPage(long page, bool animated) override;
    void segmentControlChanged(const Ref<NSObject>& sender);
};
