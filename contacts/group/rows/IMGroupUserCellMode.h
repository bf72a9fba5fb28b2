#pragma once
// One member of a group's member list: avatar, name and role mark, and the swipe menu by
// which the owner or an admin acts on the member. The menu's open state lives in the row, so
// it survives cell reuse.

#include "contacts/group/table/BaseModeCell.h"
#include "im/core/Models/GroupDetail.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"

class IMGroupUserCellMode;
class IMSingleSelectDialog;

class IMGroupUserCellModeDelegate {
public:
    virtual ~IMGroupUserCellModeDelegate() = default;
    virtual void setGroupUserAdmin(const Ref<IMGroupUserCellMode>& mode) = 0;
    virtual void cancelGroupUserAmin(const Ref<IMGroupUserCellMode>& mode) = 0;
    virtual void tranferGroupUser(const Ref<IMGroupUserCellMode>& mode) = 0;
    virtual void removeGroupUser(const Ref<IMGroupUserCellMode>& mode) = 0;
};

enum { IMGroupUserMenuNone = 1, IMGroupUserMenuDelete = 2, IMGroupUserMenuDeleteAndMore = 3 };

class IMGroupUserCellMode : public BaseCellMode {
public:
    explicit IMGroupUserCellMode(Ref<GroupDetailMember> member) : groupDetailMember(std::move(member)) {}

    Ref<GroupDetailMember> groupDetailMember;
    Weak<IMGroupUserCellModeDelegate> groupUserDelegate;
    bool operaterIsAdmin = false;
    bool operaterIsMajor = true;
    bool ifShowMenu = false;
    Ref<IMSingleSelectDialog> dialog;

    std::string getCellIdentifier() override { return "IMGroupUserCellMode"; }
    double getCellHeight() override { return 55; }
    Ref<BaseModeCell> createModeCell() override;

    long getMenuType() const;
    void deleteAction();
    void moreAction();
};

class IMGroupUserCell : public BaseModeCell {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;

    Ref<UIView> cellView;
    Ref<UIImageView> faceViewImage;
    Ref<UILabel> userNameL;
    Ref<UILabel> userRoleL;
    Ref<UIView> deleteView, moreView;
    Ref<UIButton> deleteBtn, moreBtn;

    void setMyCellMode(const Ref<BaseCellMode>& mode) override;
    void handleSwipeFrom(const Ref<UISwipeGestureRecognizer>& recognizer);
    void deleteAction();
    void moreAction();

    // Where the strip sits for a menu type: −75 shows "删除", −150 both buttons.
    static double menuOffset(long menuType) { return menuType == IMGroupUserMenuDeleteAndMore ? -150 : -75; }
};
