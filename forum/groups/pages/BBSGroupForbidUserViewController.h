#pragma once
// The moderator's form that mutes one user in one group for 1, 3 or 10 days for one of five
// reasons. The opener is told the outcome on every path; a success closes the form.

#include <cstdint>
#include <optional>
#include <string>

#include "forum/groups/pages/BBSGroupCustomNavBarDeleagate.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/controls/UIButton.h"

class BBSGroupForbidUserViewController;

class BBSForbidUserDelegate {
public:
    virtual ~BBSForbidUserDelegate() = default;
    virtual void forbidUserController_userID_groupID_isSuccess(const Ref<BBSGroupForbidUserViewController>&, int64_t, int64_t,
                                                               bool) {}
};

class BBSGroupForbidUserViewController : public BBSTableViewController, public BBSGroupCustomNavBarDeleagate {
public:
    BBSGroupForbidUserViewController() : BBSTableViewController(UITableViewStyleGrouped) { hidesBottomBarWhenPushed = true; }

    int64_t forbidUserId = 0;
    std::string speechUserName;
    int64_t groupID = 0;
    Weak<BBSForbidUserDelegate> forbidDelegate;
    Json customDataDic = Json::object();
    int64_t forbidTime = 0;  // days; 0 while none is chosen
    std::optional<std::string> forbidReason;
    Ref<UIButton> forbidButton;
    Ref<UIView> footerView;

    static constexpr const char* kReasons[] = {"垃圾广告营销", "谩骂人身攻击", "传播有害信息", "干扰版主管理", "其它"};

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void chooseTime(const Ref<UIButton>& button);
    void forbidUserAccount(const Ref<UIButton>& button);
    void updateForbidButtonStatus();
    // Both close the form (pop it, animated).
    void bbsBackTofrontPage(const Ref<UIButton>& button) override;
    void forbaidPageBackFrontPage(const Ref<UIButton>& button) override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override { return section == 0 ? 2 : 5; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    void tell(bool success);
};
