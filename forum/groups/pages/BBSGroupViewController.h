#pragma once
// One thread tab of a group page: "看帖" (type 1: bulletins, pinned threads, then the threads)
// or "精华" (type 2: the featured threads). It pages by the last listed thread's id, reports the
// group and its share data to the group page, opens threads, carries the floating post button
// and gives the group's moderators a menu per row: feature, pin, delete and mute. Changes made
// on a thread page come back through its delegate and are applied in place.

#include <cstdint>
#include <vector>

#include "forum/groups/BBSGroupsAPI.h"
#include "forum/groups/cells/BBSGroupContentTableviewCell.h"
#include "forum/groups/pages/BBSGroupForbidUserViewController.h"
#include "forum/groups/pages/BBSGroupTabViewController.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/post/vote/BBSVoteThreadViewController.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSDraggableButton.h"
#include "forum/ui/BBSTableViewController.h"
#include "platform/uikit/editing/UIMenuController.h"

class VXAction;

class BBSGroupViewController : public BBSTableViewController,
                               public BBSGroupTabViewController,
                               public BBSArticleDetailsViewControllerDelegate,
                               public BBSForbidUserDelegate,
                               public BBSPostTopicViewControllerDelegate,
                               public BBSVoteThreadViewControllerDelegate {
public:
    BBSGroupViewController(int64_t groupID, uint64_t contentType)
        : BBSTableViewController(UITableViewStyleGrouped),
          groupID(groupID),
          threadsContentType(contentType) {
        hidesBottomBarWhenPushed = true;
    }
    ~BBSGroupViewController() override;

    int64_t groupID;
    uint64_t threadsContentType;  // 1 all threads, 2 featured
    Ref<BBSGroup> groupInfoModel;
    std::vector<Ref<BBSGroupTopicsModel>> topicArray, topTopicArray;
    std::vector<Ref<BBSBulletinBoardModel>> bulletinBoardArray;
    bool isAdmain = false;
    bool hasMorePage = false;
    Json shareDic = Json::object();
    int64_t currentPage = 0;  // replies taken since the last reload
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    bool needRefresh = false;
    std::optional<NSIndexPath> selectedIndexPath;
    // The target of the last moderator menu.
    long selectedRow = 0;
    NSIndexPath indexPath{0, 0};
    int64_t threadId = 0;
    std::string forbidTopicUserName;
    int64_t forbidUserId = 0;
    Ref<UIMenuController> menuController;
    Ref<BBSDraggableButton> bbsDraggableButton;
    Ref<VXAction> vxAction;
    std::string vx_sku;
    std::optional<std::string> sku() const override { return vx_sku.empty() ? std::nullopt : std::optional<std::string>(vx_sku); }

    void customNavigationBar() override {}  // a page inside the group page: its bar serves
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    Ref<UIScrollView> groupScrollView() override { return tableView; }
    void reloadGroupScrollView() override;
    void reloadDataForGroupScrollView() override { doReloadData(); }
    void doReloadData() override;
    void doLoadData();
    void showCustomProgrssView();
    void hideCustomProgressView();
    void showErrorView();
    void showPromptViewWithContent(const std::string& text);

    // Row filling.
    std::optional<std::string> threadIdentifierWithIndexPath(const NSIndexPath& path) const;
    void fillDataWithCell(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path);
    // The mark of a featured (over a new) thread, two spaces, then the title.
    static Ref<NSAttributedString> setAttributingStringWithString(const std::string& text, bool isGood, bool isNew,
                                                                  const std::string& prefix = "  ");

    // Moderator menu.
    void touchManageButton(const Ref<UIButton>& button);
    void cancelEssence();
    void addTop();
    void deleteAction();
    void forbidAction();
    void addAlertView();
    void deleteTopic();
    void updateTableViewDataSourceWithSelectRow(long row, bool isTop);

    // The floating post button.
    void addViewItemToSupview();
    void publishThread();
    void updateView();
    void localRefreshCell();

    void articleDetailsViewController_threadId_isGood(const Ref<BBSArticleDetailsViewController>&, int64_t threadId,
                                                      bool isGood) override;
    void articleDetailsViewController_threadId_isTop(const Ref<BBSArticleDetailsViewController>&, int64_t threadId,
                                                     bool isTop) override;
    void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                           const NSIndexPath&) override;
    void forbidUserController_userID_groupID_isSuccess(const Ref<BBSGroupForbidUserViewController>&, int64_t userID,
                                                       int64_t groupID, bool isSuccess) override;
    void postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool success) override;
    void voteThreadViewController_isSucesess(const Ref<BBSVoteThreadViewController>&, bool success) override;
    // The floating post button's choice, once signed in: a thread or a vote.
    void openComposer(bool vote);

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return threadsContentType == 1 ? 3 : 1; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    long threadSection() const { return threadsContentType == 1 ? 2 : 0; }
    Ref<BBSGroupTopicsModel> threadAt(const NSIndexPath& path) const;
    void threadOperation(long type, long op, std::function<void(bool accepted, const Json& reply)> done, const char* failureText);
};
