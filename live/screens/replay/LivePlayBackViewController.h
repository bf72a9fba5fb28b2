#pragma once
// The replays of one bought live course, opened by its course number: the small player at the
// top (it writes no play history and hides its share and favourite buttons), the count of the
// replays the teacher uploaded and that can still be watched, and their list. A chosen lesson's
// play information is fetched and handed to the player, which starts it while the page is on top.

#include <optional>
#include <string>
#include <vector>

#include "live/screens/replay/LivePlayBackModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "video/VideoPlayer/ViewController/VXEmbeddedPlayer.h"

struct NSNotification;

class LivePlayBackViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit LivePlayBackViewController(std::string videoCourseNum);
    ~LivePlayBackViewController() override;
    void didInit() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppealedFistHangdle() override;
    bool shouldAutorotate() const override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
    std::optional<std::string> sku() const override { return liveCourseNum; }

    std::string liveCourseNum;
    // The embedded player, made by its key; nil without its maker.
    Ref<VXEmbeddedPlayer> playerVC;
    std::vector<Ref<LivePlayBackModel>> recordList;
    long selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(long index);
    bool autoPlay = false;
    bool isAppear = false;
    bool isEnterBackgroudPasue = false;
    APIOperation requestDetailOperation, requestFetchOperation;

    void playVideoWithIndex(long index);
    void requestServer() override;
    void getVideoPlayModel();

    const Ref<UITableView>& tableView();
    const Ref<UIView>& headerView();
    const Ref<UILabel>& playableCountLabel();
    const Ref<UIButton>& backBtn();
    const Ref<UIButton>& loadFailedBackBtn();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    using BaseViewController::handleDataToUpdateView;
    void handleDataToUpdateView() override;
    void setPlayerVideoSetting();
    void selectedVideoLesson(const NSNotification& note);
    void orientationChanged(const NSNotification& note);
    void applicationDidEnterBackgroundNotification(const NSNotification& note);
    void applicationWillEnterForegroundNotification(const NSNotification& note);
    void showFailedView(std::function<void()> reload);
    void selectRowInTable();
    bool onTop();

    long selectedIndex_ = 0;
    bool firstAppeared_ = false, playInfoAsked_ = false;
    Ref<UITableView> tableView_;
    Ref<UIView> headerView_;
    Ref<UILabel> playableCountLabel_;
    Ref<UIButton> backBtn_, loadFailedBackBtn_;
    Ref<UIViewController> playerScreen_;  // the player as the child screen it is
};
