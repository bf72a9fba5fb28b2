#pragma once
// "选择老师": the teachers who answered one request. While the request is open the screen asks
// again at the interval each reply sets (kept when it repeats, restarted when it changes,
// never below the settings' floor), merges new applicants in arrival order, and shows "推荐中"
// with turning dots; a closing status or a zero interval ends the polling, as does going to the
// background; becoming active or a login asks again at once.

#include <optional>
#include <string>
#include <vector>

#include "findteacher/Cell/ApplicantListTableViewCell.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/categories/UIResponder+Router.h"

class FindTeacherBaseInfoModel;
class VXTimer;

class ApplicantTeacherViewController : public BaseViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate,
                                       public ApplicantListTableViewCellDelegate,
                                       public VXRouterEventHandling {
public:
    ~ApplicantTeacherViewController() override;

    const std::string& orderNumber() const { return orderNumber_; }
    void setOrderNumber(const std::optional<std::string>& number) { orderNumber_ = number.value_or(""); }

    std::vector<Ref<FindTeacherBaseInfoModel>> list, moreList;
    unsigned long status = 0;
    std::string title, content;
    bool showRecommend = false;
    double timeInterval = 0;
    Ref<VXTimer> timer;
    Ref<VXTimer> waitingDotTimer;
    long repeatCount = 0;
    Ref<UIView> headView;
    Ref<UILabel> tipLabel, waitingDotLabel;
    Ref<UIButton> bottomBtn;
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void requestServer() override;
    void handleDataToUpdateView() override;

    void addTeacherList(const std::vector<Ref<FindTeacherBaseInfoModel>>& teachers);
    // The polling rule of one open or closed reply (interval in seconds).
    void applyPolling(unsigned long replyStatus, double seconds);
    void releaseTime();
    void checkPolling();
    void switchWaitingLableStatus();
    void waitingDotTimerFired();
    void bottomBtnPressed();
    void compareTecBtnAction(const Ref<NSObject>& sender);

    void startPlayAudioWith(const Ref<ApplicantListTableViewCell>& cell, const Ref<AVAudioPlayer>& player) override;
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void stopDots();
    void openLink(const std::optional<std::string>& url);
    std::string orderNumber_;
    std::vector<Ref<NSObject>> observers_;
};
