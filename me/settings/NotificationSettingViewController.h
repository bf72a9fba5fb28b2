#pragma once
// The notification settings page ("通知提醒设置"): blocking the marketplace's SMS reminders (kept on
// the server and in the stored user's config) and the forum's message reminders (the forum's four
// message switches, set all at once). A refused or failed change flips its switch back.

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class BaseSwitchTableViewCell;

class NotificationSettingViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Ref<UITableView> tableView;
    bool isScreening = false;     // SMS reminders blocked, as last read or confirmed
    bool isFail = false;          // the SMS row's next change is the flip-back
    bool isBBSScreening = false;  // forum reminders blocked, as last loaded or confirmed
    bool isBBSSFail = false;      // the forum row's next change is the flip-back

    void viewDidLoad() override;
    void setUpView() override;
    void requestServer() override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 1; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 20; }
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void smsChanged(const Weak<BaseSwitchTableViewCell>& row, bool on);
    void forumChanged(const Weak<BaseSwitchTableViewCell>& row, bool on);
};
