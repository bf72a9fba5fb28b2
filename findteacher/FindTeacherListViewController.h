#pragma once
// The student's find-a-teacher requests ("帮我找老师"), page by page, reloaded from page 1 on
// every appearance. With no request at all the request form takes the page's place (kept for
// the page's life, so what was typed survives a picker), and leaving then asks first. A bar
// at the bottom opens a new form; a one-time guide explains the service; notes play one at a
// time.

#include <vector>

#include "findteacher/Cell/MyFindListTableViewCell.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/base/screens/ListLoader.h"

class CustomAlertView;
class FindTeacherOrderListModel;

class FindTeacherListViewController : public BaseTableViewController,
                                      public MyFindListTableViewCellDelegate,
                                      public VXRouterEventHandling,
                                      public ListLoader {
public:
    static constexpr CGFloat kBottomBarHeight = 45;

    Ref<UIView> headView;
    Ref<UIViewController> lookingVC;
    std::vector<Ref<FindTeacherOrderListModel>> list;
    Ref<UIButton> bottomButton;
    Ref<CustomAlertView> shownAlert;  // the guide or the leave confirmation, while shown

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void backAction(const Ref<NSObject>& sender) override;

    void findTeacher(const Ref<NSObject>& sender);
    Ref<UIView> guidePageView();
    void showGuideView(const Ref<NSObject>& sender);

    void startPlayAudioWith(const Ref<MyFindListTableViewCell>& cell, const Ref<AVAudioPlayer>& player,
                            const std::string& url) override;
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_didEndDisplayingCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                          const NSIndexPath& indexPath) override;

private:
    void openApplicants(const Ref<FindTeacherOrderListModel>& model);
    void stopAllVisibleNotes();
    void guideButtonTapped();
};
