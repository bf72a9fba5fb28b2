#pragma once
// The forum's home, titled "社区": two swipeable pages under a tab strip ("话题小组", "热门帖子")
// and two bar buttons, my forum and messages, the latter with the unread badge (min(n, 99),
// hidden at 0). Pushed outside the tab bar it hides the bottom bar and shows the forum's back
// button. MyBBSViewController is the app's forum home: it returns to a fresh home at logout.

#include "forum/ui/screen/UIViewController+BBS.h"
#include <map>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/VXPageViewController.h"

class BBSViewController : public BaseViewController, public VXPageViewControllerDataSource, public VXPageViewControllerDelegate {
public:
    // The forum's page log reports this screen while it is on.
    bool shouldReportPageStat() const override { return !UIViewController_BBS::bbs_logStatEnabled(); }
    static constexpr long kMostShownCount = 99;

    bool showInTabBarController() const { return showInTabBarController_; }
    void setShowInTabBarController(bool flag) {
        showInTabBarController_ = flag;
        hidesBottomBarWhenPushed = !flag;
    }
    void didInit() override;
    ~BBSViewController() override;

    Ref<VXPageViewController> pageViewController;  // the paging container, a child screen
    Ref<UIButton> myBBSBarButton;
    Ref<UIButton> messagesButton;
    Ref<UILabel> messageUnreadCountLabel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The two-step guide over the main window, until it was completed once.
    void tryToShowGuide();
    // The badge text for a count: "" at 0 or less, else min(count, 99).
    static std::string badgeText(long count);
    void messageUnreadCountDidChangeWithNotification();
    void showMyBBS();
    void showMessages();
    // Returns the stack to a fresh forum home.
    void resetRootViewController();

    long numberOfPages(const Ref<VXPageViewController>&) override { return 2; }
    Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>&, long index) override;
    std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>&, long index) override;
    void pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>&,
                                                                    const Ref<UIViewController>&, long index) override;

private:
    Ref<UIButton> barButton(const char* imageName, void (BBSViewController::*action)());
    virtual Ref<BBSViewController> freshHome() const;
    bool showInTabBarController_ = true;
    std::map<long, Ref<UIViewController>> pages_;
    long lastLoggedPage_ = -1;
};

class MyBBSViewController : public BBSViewController {
public:
    void viewWillAppear(bool animated) override;
    ~MyBBSViewController() override;

private:
    Ref<BBSViewController> freshHome() const override;
    Ref<NSObject> observer_;
};
