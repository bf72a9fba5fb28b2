#pragma once
// "群组": the student's IM groups from the IM store; a tap opens the group's chat. The store
// is read off the main queue; the list and the table change on it only.

#include <vector>

#include "im/core/Models/Group.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class MyGroupViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* kEmptyText = "空空如也，报名几个班课，加入班课群组与大家讨论学习吧";

    std::vector<Ref<Group>> groupList;
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refreshDataSource();
    void handleDataToUpdateView() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
