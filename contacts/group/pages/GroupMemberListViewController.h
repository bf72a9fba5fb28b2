#pragma once
// "群成员": a group's members in pages of 100. While the group fits in one page the owner and
// admins come first under "☆", then sections by the pinyin letter of each name with an index;
// a larger group is one plain list that grows at the bottom. The owner and admins act on
// members from each row's swipe menu.

#include <optional>
#include <string>
#include <vector>

#include "contacts/group/rows/IMGroupUserCellMode.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "platform/foundation/NSError.h"

class IMDialog;

class GroupMemberListViewController : public UIViewController,
                                      public CustomTableViewControllerDelegate,
                                      public IMGroupUserCellModeDelegate {
public:
    static constexpr long kPageSize = 100;
    explicit GroupMemberListViewController(std::string groupId) : im_group_id(std::move(groupId)) {}

    std::string im_group_id;
    std::optional<std::vector<Ref<IMGroupUserCellMode>>> groupUserArray;
    long pageIndex = 1;
    bool ifGroup = true;
    std::vector<Ref<SectionMode>> sectionModeArray;
    std::optional<std::vector<std::string>> sectionTitleArray;
    bool hasMore = false;
    bool isAdmin = false;
    bool isMajor = false;
    Ref<IMDialog> dialog;

    Ref<CustomTableViewController> customTableViewController();
    long groupId() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void requestGroupMembers();
    void appendMoreMembers(const std::vector<Ref<GroupDetailMember>>& members);
    void refreshGroupMembers();

    void userHitCellMode(const Ref<BaseCellMode>& mode) override;
    void userScrollBottom() override;
    void setGroupUserAdmin(const Ref<IMGroupUserCellMode>& mode) override;
    void cancelGroupUserAmin(const Ref<IMGroupUserCellMode>& mode) override;
    void tranferGroupUser(const Ref<IMGroupUserCellMode>& mode) override;
    void removeGroupUser(const Ref<IMGroupUserCellMode>& mode) override;

private:
    // The answer of a member operation: a failure shows its text, a success reloads page 1.
    std::function<void(const Ref<NSError>&)> afterOperation(const char* failure);
    Ref<CustomTableViewController> table_;
    // The page asked for and not answered yet: a late answer of another page is dropped.
    long asking_ = 0;
};
