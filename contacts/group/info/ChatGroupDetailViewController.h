#pragma once
// The group information page: the group's "群信息" block as the table's header, its "群内学生"
// strip, from the marketplace's group detail, and the do-not-disturb switch; the strip opens
// the students list.

#include <string>

#include "contacts/group/info/GroupContactCellView.h"
#include "contacts/group/info/GroupDesCellView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/basewidgets/SwitchSettingTableViewCell.h"
#include "ui/base/screens/BaseViewController.h"

class ChatGroupDetailViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public GroupContactCellViewDelegate,
                                      public GroupDesCellViewDelegate,
                                      public SwitchSettingTableViewCellDelegate {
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

    // Quiet: the group's messages arrive without an alert ("msg_status" 2, or 3 for none at all).
    bool isQuiet() const;
    void switchSettingChange(const Ref<UISwitch>& sender) override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return groupData.is_object() ? 2 : 0; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 1; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) override;
};
