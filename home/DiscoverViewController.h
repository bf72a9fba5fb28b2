#pragma once
// The third tab, "发现": six fixed rows (community, headlines, personalised courses, sign-in,
// scanner, invitations) and the message button. The community dot, the headlines summary and
// the sign-in text follow student_center/discover, asked again at every appearance.

#include <optional>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class VXCNNetRequestOperation;

class DiscoverViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* kNewsClassDateKey = "discoverNewsClassDate";
    ~DiscoverViewController() override;

    Ref<UITableView> tableView;
    std::vector<std::vector<Json>> dataArr;
    bool has_checkin = false;
    Json newsInfo;
    std::optional<std::string> forumMessage;
    // Held strongly: the network layer keeps no handle, so a weak one could never cancel.
    Ref<VXCNNetRequestOperation> op;
    std::optional<NSIndexPath> selectCellIndex;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void requestServer() override;
    void setForumMessage(const std::string& message);
    void setNewsInfo(const Json& info);
    void setHas_checkin(bool checkedIn);
    void updateNews();
    void updateView();

    void turnToCommunity();
    void turnToNews();
    void turnToCourseRecommended();
    void turnToSignIn();
    void turnToScanQR();
    void turnToInviteFriend();
    void turnToMessage();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 1; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void push(const Ref<UIViewController>& screen);
    void reload();
};
