/*
 * Holds the state of one paged thread list and links two delegate chains. The thread's page
 * reports deletions and collection changes to this controller, which notes in needRefresh whether
 * its own rows are stale and passes the news on to its opener. The opener creates the controller,
 * sets topicType and delegate, and then pushes it. Page loading and row deletion each have their
 * own operation, so one can run beside the other.
 */
#pragma once
// The member's full list of published ("我发布的帖子") or collected ("我收藏的帖子") threads, page
// by page from 1: pull down reloads, scrolling past the end loads the next page, a tap opens the
// thread, a swipe's "删除" deletes the own thread or uncollects the thread once the server agreed.
// Changes go back to the opener through its delegate.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/personal/BBSCommunityTopicCell.h"
#include "forum/personal/BBSCommunityTopicModel.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSTableViewController.h"

// These texts are also compared with the type that the thread's page reports, so both sides must
// use the same spelling.
inline constexpr const char* kCommunityPublishTopic = "communityPublishTiopic";
inline constexpr const char* kCommunityCollectionTopic = "communityCollectionTopic";

// Needed ahead of the definition because the delegate's methods take a Ref to the controller.
class BBSCommunityTopicViewController;

// The empty bodies let an opener override just the news it needs.
class BBSCommunityTopicViewControllerDelegate {
public:
    virtual ~BBSCommunityTopicViewControllerDelegate() = default;
    virtual void communityTopicController_isDelete(const Ref<BBSCommunityTopicViewController>&, bool) {}
    virtual void communityTopicController_contentChange(const Ref<BBSCommunityTopicViewController>&, bool) {}
};

class BBSCommunityTopicViewController : public BBSTableViewController, public BBSArticleDetailsViewControllerDelegate {
public:
    BBSCommunityTopicViewController() : BBSTableViewController(UITableViewStyleGrouped) { hidesBottomBarWhenPushed = true; }
    ~BBSCommunityTopicViewController() override;

    // Set this before the view loads: viewDidLoad picks the title and sends the first request from
    // it.
    std::string topicType = kCommunityPublishTopic;
    // Weak, so the list does not keep its opener alive; it is locked before each use.
    Weak<BBSCommunityTopicViewControllerDelegate> delegate;
    std::optional<std::vector<Ref<BBSCommunityTopicModel>>> topicModelsArray;  // nil before the first page
    // Number of the last page stored, 0 before the first one or after a reset by doReloadData.
    long currentPage = 0;
    bool hasMorePage = false;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    // Non-null while a delete is running, which blocks a second one.
    Ref<VXCNNetRequestOperation> threadOperation;
    bool needRefresh = false;

    // Any text other than the publish one selects the collected list.
    bool isPublished() const { return topicType == kCommunityPublishTopic; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void doReloadData();
    void doLoadData();
    // Drops the rows of this thread without reloading the table.
    void updateTopicArrayWithThreadId(int64_t threadId);
    void fillCellInfo(const Ref<BBSCommunityTopicCell>& cell, const NSIndexPath& path);
    void showPromptViewWithContent(const std::string& content);
    void showErrorView();
    // Title height + 40, at least 60; published rows 10 taller.
    double rowHeight(const Ref<BBSCommunityTopicModel>& topic);

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return rowCount(); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    // A grouped table in UIKit takes 0 as a request for its default spacing, so a tiny height is
    // used to hide headers and footers.
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.01; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 0.01; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return true; }
    std::optional<UITableViewCellEditingStyle> tableView_editingStyleForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) override {
        return UITableViewCellEditingStyleDelete;
    }
    std::optional<std::string> tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) override {
        return std::string("删除");
    }
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& table, UITableViewCellEditingStyle style,
                                                        const NSIndexPath& path) override;

    void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                           const NSIndexPath&) override;
    void articleDetailsViewController_threadId_isCollection_communityCollectionTopic(const Ref<BBSArticleDetailsViewController>&,
                                                                                     int64_t, bool isCollection,
                                                                                     const std::string& type) override;

private:
    // A list that was never loaded counts as 0 rows. The row callbacks check the path against this
    // before they index the array.
    long rowCount() const { return topicModelsArray ? static_cast<long>(topicModelsArray->size()) : 0; }
    bool noRows() const { return rowCount() == 0; }
    // Depends on the view's current width, so heights measured before a resize are out of date
    // after it.
    double titleWidth();
    void listEnded();
};
