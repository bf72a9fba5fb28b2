#pragma once
// The group information page: the group's "群信息" block as the table's header and its
// "群内学生" strip, from the marketplace's group detail; the strip opens the students list.

#include <string>

#include "contacts/group/info/GroupContactCellView.h"
#include "contacts/group/info/GroupDesCellView.h"
#include "platform/foundation/Json.h"
#include "platform/uikit/UITableView.h"
#include "ui/base/BaseViewController.h"

class ChatGroupDetailViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public GroupContactCellViewDelegate,
                                      public GroupDesCellViewDelegate {
public:
    explicit ChatGroupDetailViewController(std::string groupId) : groupId(std::move(groupId)) {}

    std::string groupId;
    Json groupData;
    Ref<UITableView> tableView;
    Ref<GroupContactCellView> contactCellView;
    Ref<GroupDesCellView> desCellView;

    void viewDidLoad() override;
    void requestServer() override;

    void pushToGroupMemberListVC(const Ref<GroupContactCellView>& view) override;
    void groupDesCellViewHeightChanged(const Ref<GroupDesCellView>& view) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return groupData.is_object() ? 1 : 0; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override;
};
