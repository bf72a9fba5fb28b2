#pragma once
// The credits page ("我的学分"): the total in a capsule over the history of credit changes, paged
// by cursor. Opened for the day's sign-in, it signs the student in once the first page has come,
// plays the reward overlay with the credits won and the server's tip, and reloads the history.

#include <vector>

#include "me/credits/CreditIntegralModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/screens/ListLoader.h"

class MyIntegarelListViewController : public BaseViewController,
                                      public UITableViewDataSource,
                                      public UITableViewDelegate,
                                      public ListLoader {
public:
    bool showTheView = false;
    bool has_checkin = false;
    Json resultDic;  // null until the first good list reply
    std::vector<Ref<CreditIntegralModel>> creditListArray;
    Json signinDic;

    Ref<UIRefreshTableView> tableView;
    Ref<UIView> headerView;
    Ref<UILabel> totalIntegralLabel;
    Ref<UILabel> titleLable;
    Ref<UIView> animationView;
    Ref<UIImageView> animationImageView;
    Ref<UILabel> chickenLabel;
    Ref<UILabel> showLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void signIn();
    void hideAnimation();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 50; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.1; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 40; }

private:
    void buildHeader();
    void buildOverlay();
    void handleList(const Json& result);
    void handleSignin(const Json& result);
    void showFailedView();
    void playRewardAnimation();
};
