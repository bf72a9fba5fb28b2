/*
 * Declares the page as one object in several roles: it is the table's delegate and the listener
 * for group results and profile changes. The row models, the group and its detail are held as
 * members through Ref, so each stays alive as long as the page holds it. Leaving and dissolving
 * are answered through the two result overrides, which carry an error and a group id, not through
 * a return value.
 */
#pragma once
// A group's detail page, opened from its chat: latest announcement, files, members, name and
// avatar, the course it was made for with its main teachers, the receive mode, and leaving or
// (for the owner) dissolving the group. The detail is fetched each time the page shows.

#include <string>

#include "contacts/group/rows/IMAnnouncementCellMode.h"
#include "contacts/group/rows/IMDefaultCellMode.h"
#include "contacts/group/rows/IMGroupMembersCellMode.h"
#include "contacts/group/rows/IMGroupTeachersCellMode.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "im/core/Models/Group.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/uikit/controls/UIButton.h"

// The members below hold these two through Ref, for which a declaration is enough. A source file
// that creates or calls one needs its full header.
class IMDialog;
class IMActionSheet;

class GroupDetailViewController : public UIViewController,
                                  public CustomTableViewControllerDelegate,
                                  public IMGroupManagerResultDelegate,
                                  public IMGroupProfileChangedDelegate {
public:
    static constexpr const char* kReceiveModes[] = {"接收所有消息并提醒", "只接收老师消息", "接收所有消息并不提醒",
                                                    "不接收此群消息"};

    // The id arrives as text and is moved in, while groupId() gives it as a long, the type the
    // result callbacks carry. Being explicit, the constructor never turns a plain string into a
    // page silently.
    explicit GroupDetailViewController(std::string groupId) : im_group_id(std::move(groupId)) {}

    std::string im_group_id;
    Ref<Group> group;
    Ref<GroupDetail> groupDetail;
    Ref<IMDefaultCellMode> groupAnnouncementMode, groupFileMode, groupNameMode, groupSourceCourse, groupSourceCourse_arrange,
        groupSourceMajor_teacher, groupSettingMode;
    Ref<IMAnnouncementCellMode> announcementMode;
    Ref<IMGroupMembersCellMode> groupMembersMode;
    Ref<IMGroupTeachersCellMode> groupSourceTeachers;
    Ref<UIButton> exitBtn;
    Ref<IMActionSheet> actionSheet;
    Ref<IMDialog> dialog;

    Ref<CustomTableViewController> customTableViewController();
    long groupId() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void requestGroupDetails();
    void refreshGroupDetails();
    void userHitCellMode(const Ref<BaseCellMode>& mode) override;
    void hitExitBtn();
    void chooseReceiveMode();
    void toggleTeachers();

    void onLeaveGroupResult_groupId(const Ref<NSError>& error, long groupId) override;
    void onDisbandGroupResult_groupId(const Ref<NSError>& error, long groupId) override;

private:
    void leftGroup(const Ref<NSError>& error, long groupId);
    std::string teacherNames() const;
    Ref<SectionMode> sourceSection_;
    Ref<CustomTableViewController> table_;
    bool leaving_ = false;
};
