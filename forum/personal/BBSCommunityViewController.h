#pragma once
// The member's own forum page ("我的社区"): a header with avatar, nickname and community
// experience, then a preview of the collected and of the published threads, each under a head row
// that opens the full list. Everything comes from one request; the lists and thread pages it opens
// only mark it for a reload the next time it shows.

#include <optional>
#include <string>
#include <vector>

#include "forum/groups/cells/BBSGroupContentTableviewCell.h"
#include "forum/groups/cells/BBSGroupInfoView.h"
#include "forum/personal/BBSCommunityReplies.h"
#include "forum/personal/BBSCommunityTopicViewController.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSTableViewController.h"

class BBSCommunityViewController : public BBSTableViewController,
                                   public BBSCommunityTopicViewControllerDelegate,
                                   public BBSArticleDetailsViewControllerDelegate {
public:
    static constexpr long kSectionTagStep = 6000;
    static constexpr double kHeaderHeight = 115, kHeadRowHeight = 40, kPromptRowHeight = 120;

    BBSCommunityViewController() : BBSTableViewController(UITableViewStyleGrouped) { hidesBottomBarWhenPushed = true; }
    ~BBSCommunityViewController() override;

    Ref<BBSGroupInfoView> communityTopView;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    std::optional<std::string> nickName;  // nil until the first good reply
    std::optional<std::string> avatarString;
    std::string experienceValue = "0";
    std::string showExperienceUrl;
    std::vector<Ref<BBSCommunityThreadModel>> collectPostArray, releasePostArray;
    Json countDic = Json::object();
    bool needRefresh = false;
    bool loadSuccess = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestServer() override;
    void addOrUpdateView();
    void checkExistThread(const Ref<BBSCommunityThreadModel>& thread);
    void showGroupInfoButton(const Ref<UIButton>& button);
    void showMoreCollectionTopic();
    void showMoreSelfTopic();
    void showMoreValuePage();
    void showPromptViewWithContent(const std::string& content);
    void showErrorView();
    // The head row's count: "0个帖子" for an empty list whatever the count object says.
    std::string headCountText(long section) const;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return loadSuccess ? 2 : 0; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>&, long) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>&, long) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

    void communityTopicController_isDelete(const Ref<BBSCommunityTopicViewController>&, bool deleted) override;
    void communityTopicController_contentChange(const Ref<BBSCommunityTopicViewController>&, bool) override;
    void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                           const NSIndexPath&) override;
    void articleDetailsViewController_threadId_isCollection_communityCollectionTopic(const Ref<BBSArticleDetailsViewController>&,
                                                                                     int64_t, bool, const std::string&) override;

private:
    const std::vector<Ref<BBSCommunityThreadModel>>& listOf(long section) const;
    std::string identifierAt(const NSIndexPath& path) const;
    void fillInfo(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path);
    void requestEnded();
    void showTopics(const char* type);
};
