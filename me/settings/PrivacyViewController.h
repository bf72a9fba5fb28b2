#pragma once
// The privacy settings page ("个人隐私设置"): whether the study track is visible to others (kept on
// the server and in the stored user's config) and the row that opens the contact black list.

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class BaseSwitchTableViewCell;

class PrivacyViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Ref<UITableView> tableView;
    bool isVisible = false;
    // Set by a failed change: the next change of the switch is the flip-back and sends nothing.
    bool isFail = false;

    void viewDidLoad() override;
    void setUpView() override;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 2; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 1; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 32; }
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    Ref<UITableViewCell> homePagetableViewCellForRowAtIndexPath(const NSIndexPath& indexPath);
    Ref<UITableViewCell> contactTableViewCellForRowAtIndexPath(const NSIndexPath& indexPath);

private:
    void switchChanged(const Weak<BaseSwitchTableViewCell>& row, bool on);
};
