#pragma once
// The my-credit page ("我的信用"): the evaluations teachers gave the student, in four tabs by
// rating (all, good, medium, bad) with each rating's count under its title, paged by cursor.
// Each tab keeps its own records; a reply for a tab no longer shown is dropped.

#include <array>
#include <vector>

#include "me/credit/MyCreditModel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"
#include "ui/widgets/controls/CustomSegmentControl.h"

class MyCreditViewController : public BaseViewController,
                               public UITableViewDataSource,
                               public UITableViewDelegate,
                               public ListLoader {
public:
    static constexpr long kTabCount = 4;

    Ref<CustomSegmentControl> segment;
    Ref<UIRefreshTableView> tableView;
    std::array<std::vector<Ref<MyCreditModel>>, kTabCount> creditModels;

    long currentIndex() const { return currentIndex_; }

    void viewDidLoad() override;
    void requestServer() override;
    void segmentIndexAction(long index);
    void updateSegment(const Json& counts);
    void setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title, long num,
                                           long index);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;

private:
    const std::vector<Ref<MyCreditModel>>& shownList() const;
    int styleForRow(long row) const;
    void handleReply(long tab, const Json& result);
    void showFailedView();
    long currentIndex_ = 0;
};
