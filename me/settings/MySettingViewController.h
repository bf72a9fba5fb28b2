#pragma once
// The settings page ("设置"): account rows (login password, social bindings, privacy), the
// notification row and the general rows (video cache settings, clearing the cache with its size,
// the service hotline, about us), the version at the bottom and, signed in, the red logout
// button. An anonymous user sees the general rows alone.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "wallet/password/SetPasswordViewControllerDelegate.h"

class HUDView;
class UILabel;
class UIWebView;

class MySettingViewController : public BaseViewController,
                                public UITableViewDataSource,
                                public UITableViewDelegate,
                                public UIActionSheetDelegate,
                                public SetPasswordViewControllerDelegate {
public:
    // --- set by the opener
    std::optional<std::string> mobileNum;
    Json snsDic = Json::object();

    // --- state
    Json dataArray = Json::array();
    Ref<UITableView> tableView;
    double fileSize = 0;
    std::optional<NSIndexPath> selectCellIndex;
    Ref<UIWebView> phoneCallWebView;
    Ref<UIView> footerView;
    Ref<UILabel> versionLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // "版本号：%@  ", with the build and the archive time in the test, custom and dev environments.
    static std::string versionText();

    void gotoSetLoginPassword();
    // A changed login password: back from the password screen to this page.
    void setPasswordSuccessWithAction(int32_t action, const Ref<SetPasswordViewController>& viewController) override;
    void socialAccountBinding();
    void gotoPrivacySetting();
    void gotoNotifSetting();
    void gotoCacheSetting();
    void gotoClearCache();
    void phoneBtnPressed(const NSIndexPath& indexPath);
    void gotoAboutVC();
    void exitBtnAction();
    void requestServerExit();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 5; }
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    // The section of the general rows in dataArray, and the one shown for a table section.
    const Json& rowsOfShownSection(long section) const;
    void push(const Ref<UIViewController>& screen);
};
