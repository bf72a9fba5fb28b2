#pragma once
// The root screen of the "my" tab: the profile header, the three shortcut tiles and the grouped
// rows that open the personal screens. It fills itself from the last "student_center/info"
// reply (held, else the cached copy) and asks the server again on every appearance of a
// logged-in student; taps that need a login present it first and then repeat the action.

#include <optional>
#include <string>

#include "me/tab/MyProfileHeaderItemView.h"
#include "network/api/APIClient.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/categories/UIResponder+Router.h"

class NewMyprofileHeadView;
class UserModel;

class NewMyprofileViewController : public BaseViewController,
                                   public MyProfileHeaderItemViewDelegate,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public VXRouterEventHandling {
public:
    ~NewMyprofileViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // --- state
    Ref<UITableView> tableView;
    std::optional<NSIndexPath> selectCellIndex;
    Json resultDic;                    // the held reply's result; null before the first
    Json dataArray = Json::array();    // 3 sections of row entries
    Weak<VXCNNetRequestOperation> op;  // the pending summary request
    double fileSize = 0;

    // Built on first use, dropped at logout.
    Ref<NewMyprofileHeadView> loginHeadView();
    Ref<MyProfileHeaderItemView> itemView();
    // The header's height (130, scaled on the large phones).
    static CGFloat headerHeight();

    // --- steps
    void checkLogin();
    void showLoginView();
    void loadCacheData();
    void requestServer() override;
    void handleDataToUpdateView() override;
    bool isHaveClass() const;
    void handleLoginOutEvent();

    // --- exits
    void gotoMyClassInfo();
    void gotoMyVideoClass();
    void gotoCollectionVC();
    void gotoMyQuestion();
    void gotoMyIntegral();
    void gotoMyInterest();
    void gotoCreditVC();
    void gotoFeedBackVC();
    void gotoSettingVC();
    void gotoMessageView();
    void gotoMoneyVC();
    void gotoActivityVCWithUrl(const std::optional<std::string>& url, const std::optional<std::string>& name);
    // Offered to callers; no row, tile or header item of the tab runs them.
    void gotoAboutVC();
    void gotoSecureVC();
    void pushToMyOrderVC(const Ref<MyProfileHeaderItemView>& view) override;
    void pushToMoneyClass(const Ref<MyProfileHeaderItemView>& view) override;
    void pushToConponClass(const Ref<MyProfileHeaderItemView>& view) override;

    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    // The profile of the held reply's "user" (none without a reply).
    Ref<UserModel> heldUser() const;
    const Json& heldCourseInfo() const;
    void push(const Ref<UIViewController>& screen);
    Ref<NewMyprofileHeadView> loginHeadView_;
    Ref<MyProfileHeaderItemView> itemView_;
};
