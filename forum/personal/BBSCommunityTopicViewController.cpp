/*
 * Fetches the member's threads page by page, shows them as rows, and deletes or uncollects them
 * through the server. doReloadData resets the paging and doLoadData asks for page currentPage + 1;
 * the reply replaces or extends topicModelsArray, from which the table callbacks take heights and
 * cell contents. The request callbacks hold the controller weakly, so a reply that comes after it
 * is gone does nothing. Changes made on a thread's own page set needRefresh, and viewWillAppear
 * then loads the list again. topicType decides the request, the cell layout and the title.
 */
#include "forum/personal/BBSCommunityTopicViewController.h"

#include <algorithm>

#include "forum/groups/BBSGroupsAPI.h"
#include "forum/thread/details/ShowImageView.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
constexpr const char* kTopicAvatarPlaceholder = "ic_my_defaultavatar_n.png";
constexpr double kTopicAvatarSide = 30, kTopicDeselectDelay = 0.5;
}  // namespace

BBSCommunityTopicViewController::~BBSCommunityTopicViewController() = default;

void BBSCommunityTopicViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    setTitle(isPublished() ? "我发布的帖子" : "我收藏的帖子");
    doReloadData();
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    Weak<BBSCommunityTopicViewController> weak = self<BBSCommunityTopicViewController>();
    // The table keeps this handler and the controller keeps the table, so a strong capture would
    // hold both in a cycle.
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->doReloadData();
    });
    UIScrollView_PullToRefresh::setShowsPullToRefresh(tableView, true);
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // With a request already under way the spinner just ends; a second request for the same
        // page could append its threads twice.
        if (me->currentRequestOperation) me->stopLoadingMore();
        else me->doLoadData();
    };
    // viewDidLoad runs before the first viewWillAppear, so the cleared flag prevents a second load
    // right after the one started above.
    needRefresh = false;
}

void BBSCommunityTopicViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    if (!needRefresh) return;
    needRefresh = false;
    doReloadData();
}

// Cancels a running request first, because its reply, arriving after the reset, would be taken for
// the first page. The old rows stay until new ones replace them.
void BBSCommunityTopicViewController::doReloadData() {
    if (currentRequestOperation) currentRequestOperation->cancel();
    currentRequestOperation = nullptr;
    currentPage = 0;
    doLoadData();
}

void BBSCommunityTopicViewController::listEnded() {
    stopReloading();
    stopLoadingMore();
}

void BBSCommunityTopicViewController::doLoadData() {
    if (currentPage < 0) currentPage = 0;
    BBSErrorView::removeErrorViewFromView(view());
    // A reload with rows on screen leaves them visible and shows no progress.
    if (currentPage == 0 && noRows()) BBSViewKit::showProgress(view());
    Weak<BBSCommunityTopicViewController> weak = self<BBSCommunityTopicViewController>();
    // The first argument is 2 for published and 1 for collected threads; pages count from 1 while
    // currentPage counts from 0.
    currentRequestOperation = BBSGroupsAPI::requestCollectOrReleaseThreadWithType(
        isPublished() ? 2 : 1, currentPage + 1,
        [weak](const Json&, const BBSTopicListReply& reply) {
            auto me = weak.lock();
            if (!me) return;
            me->listEnded();
            BBSViewKit::hideProgress(me->view());
            // Judged when the reply arrives. An empty list counts as a first page too, so the
            // reply replaces it instead of being appended.
            const bool firstPage = me->currentPage == 0 || me->noRows();
            if (firstPage && reply.topicModels.empty()) {
                // An empty first page keeps the paging where it was until the next reload.
                if (!me->topicModelsArray) {
                    // Nothing was ever loaded, so there are no rows to fall back on.
                    me->showErrorView();
                } else if (me->topicModelsArray->size() == 1) {
                    // With a single old row, an empty first page is taken to mean that this thread
                    // is gone, so the row goes as well.
                    me->topicModelsArray->clear();
                    me->tableView->reloadData();
                    me->showErrorView();
                } else {
                    me->showPromptViewWithContent("刷新失败");
                }
                return;
            }
            if (firstPage || !me->topicModelsArray) me->topicModelsArray = reply.topicModels;
            else me->topicModelsArray->insert(me->topicModelsArray->end(), reply.topicModels.begin(), reply.topicModels.end());
            me->hasMorePage = reply.hasMore;
            // Follows the newest reply: the last page switches loading off, and a reload that
            // finds more pages switches it on again.
            me->setScrollUpToLoadMoreEnabled(me->hasMorePage);
            // Raised once the page is stored, so a failed request leaves the number alone and the
            // same page is asked for again. After page 1 currentPage is 1 and the next request is
            // for page 2.
            me->currentPage += 1;
            me->tableView->reloadData();
            me->currentRequestOperation = nullptr;
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->listEnded();
            // When rows exist, a failure leaves them as they are and shows no message.
            if (me->noRows()) {
                BBSViewKit::hideProgress(me->view());
                me->showErrorView();
            }
            me->currentRequestOperation = nullptr;
        });
}

// Changes the array alone; the caller has to reload the table afterwards, or its row count no
// longer matches. Null entries stay.
void BBSCommunityTopicViewController::updateTopicArrayWithThreadId(int64_t threadId) {
    if (!topicModelsArray) return;
    std::erase_if(*topicModelsArray, [threadId](const auto& topic) { return topic && topic->threadId == threadId; });
}

// The message goes on the navigation controller's view; without one it is dropped.
void BBSCommunityTopicViewController::showPromptViewWithContent(const std::string& content) {
    auto navigation = navigationController();
    if (!navigation || !navigation->view()) return;
    HUDView::showMessage(content, navigation->view());
}

// The error view's handler starts over from page 1, and doLoadData removes the error view before
// it sends the request.
void BBSCommunityTopicViewController::showErrorView() {
    Weak<BBSCommunityTopicViewController> weak = self<BBSCommunityTopicViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSCommunityTopicViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    if (auto me = weak.lock()) me->doReloadData();
                                                });
}

// Published titles lose the 15-point margins on both sides. At a view width of 320 that gives 290,
// and 240 for collected titles, which is narrower than the cell's own title frame.
double BBSCommunityTopicViewController::titleWidth() { return view()->bounds().size.width - (isPublished() ? 30 : 80); }

// A title 36 high gives 76 for a collected row and 86 for a published one; a title 18 high gives
// 60 and 70. A null topic counts as a title of height 0.
double BBSCommunityTopicViewController::rowHeight(const Ref<BBSCommunityTopicModel>& topic) {
    const double title =
        topic ? NSString_WidthOrHeight::sizeWithFont(topic->threadTitle.value_or(""), UIFont::systemFontOfSize(15), titleWidth())
                    .height
              : 0;
    return std::max(title + 40, 60.0) + (isPublished() ? 10 : 0);
}

std::optional<CGFloat> BBSCommunityTopicViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath& path) {
    if (path.row < 0 || path.row >= rowCount()) return 60.0;
    return rowHeight((*topicModelsArray)[path.row]);
}

Ref<UITableViewCell> BBSCommunityTopicViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& path) {
    // Has to be one of the two identifiers that BBSCommunityTopicCell::didInit knows, since
    // fillCellInfo writes to the labels without testing them for null.
    const char* identifier = isPublished() ? kCommunityPublishTopicType : kCommunityCollectionTopicType;
    auto cell = std::dynamic_pointer_cast<BBSCommunityTopicCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<BBSCommunityTopicCell>(UITableViewCellStyleDefault, identifier);
    fillCellInfo(cell, path);
    cell->setNeedsLayout();
    return cell;
}

void BBSCommunityTopicViewController::fillCellInfo(const Ref<BBSCommunityTopicCell>& cell, const NSIndexPath& path) {
    if (!cell || path.row < 0 || path.row >= rowCount()) return;
    const auto& topic = (*topicModelsArray)[path.row];
    if (!topic) return;
    if (!isPublished() && cell->headerIconImagView) {
        // The image is requested in device pixels: 30 points at scale 3 ask for 90 by 90.
        const double pixels = kTopicAvatarSide * UIScreen::mainScreen()->scale();
        auto url =
            topic->avatarUrl ? NSURL::URLWithString(ShowImageView::sizedImageURL(*topic->avatarUrl, 1, pixels, pixels)) : nullptr;
        cell->headerIconImagView->contentMode = UIViewContentModeScaleAspectFill;
        cell->headerIconImagView->setClipsToBounds(true);
        cell->headerIconImagView->setImageWithURL(url, UIImage::imageNamed(kTopicAvatarPlaceholder));
        // groupNameLabel carries the author's name in the collected layout and the group's name in
        // the published one.
        cell->groupNameLabel->setText(topic->threadAuthorName.value_or(""));
    } else {
        cell->groupNameLabel->setText(topic->groupName.value_or(""));
    }
    cell->publishTimeLabel->setText(topic->displayTime().value_or(""));
    cell->topicLabel->setText(topic->threadTitle.value_or(""));
    // Font size and width must match those in rowHeight, or the title no longer fits the height
    // the table gave the row.
    cell->titleHeight =
        NSString_WidthOrHeight::sizeWithFont(topic->threadTitle.value_or(""), cell->topicLabel->font(), titleWidth()).height;
}

void BBSCommunityTopicViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    Weak<UITableView> weakTable = table;
    // Scheduled ahead of the checks below, so the highlight also fades after half a second when
    // the thread is deleted or the row is out of range.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kTopicDeselectDelay * 1e9)), dispatch_get_main_queue(),
                   [weakTable, path] {
                       if (auto t = weakTable.lock()) t->deselectRowAtIndexPath(path, true);
                   });
    if (path.row < 0 || path.row >= rowCount()) return;
    const auto& topic = (*topicModelsArray)[path.row];
    if (!topic) return;
    if (topic->isDeleted) return showPromptViewWithContent("该贴已经删除");
    auto page = make<BBSArticleDetailsViewController>(UITableViewStyleGrouped);
    page->threadId = topic->threadId;
    page->delegate = std::static_pointer_cast<BBSArticleDetailsViewControllerDelegate>(self<BBSCommunityTopicViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

void BBSCommunityTopicViewController::tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>&,
                                                                                     UITableViewCellEditingStyle,
                                                                                     const NSIndexPath& path) {
    // One delete at a time; the row goes only when the server agreed.
    if (threadOperation || path.row < 0 || path.row >= rowCount()) return;
    // Copied, not referenced, so the topic stays valid whatever happens to the array.
    const auto topic = (*topicModelsArray)[path.row];
    if (!topic) return;
    const int64_t threadId = topic->threadId;
    Weak<BBSCommunityTopicViewController> weak = self<BBSCommunityTopicViewController>();
    // The callback captures the thread id and not the row, because a reload or a new page may
    // change the rows before the answer comes.
    threadOperation = BBSGroupsAPI::threadOperteWithThreadId(
        threadId, isPublished() ? 1 : 4, Json{{"op", 0}},
        [weak, threadId](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            me->threadOperation = nullptr;
            // A reply without a code reads as 0 and so counts as refused; the row stays and the
            // server's message is shown.
            if (jsonLong(reply, "code", 0) != 1) return me->showPromptViewWithContent(jsonText(reply, "message"));
            me->showPromptViewWithContent("已删除");
            me->updateTopicArrayWithThreadId(threadId);
            me->tableView->reloadData();
            // Lets the opener mark its own previews and counts as out of date.
            if (auto opener = me->delegate.lock()) opener->communityTopicController_isDelete(me, true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->threadOperation = nullptr;
            me->showPromptViewWithContent("网络出错");
        });
}

void BBSCommunityTopicViewController::articleDetailsViewController_deleteTreadIndexPath(
    const Ref<BBSArticleDetailsViewController>&, const NSIndexPath&) {
    // The list is not touched here; viewWillAppear reloads it when the member comes back from the
    // thread's page.
    needRefresh = true;
    if (auto opener = delegate.lock()) opener->communityTopicController_isDelete(self<BBSCommunityTopicViewController>(), true);
}

void BBSCommunityTopicViewController::articleDetailsViewController_threadId_isCollection_communityCollectionTopic(
    const Ref<BBSArticleDetailsViewController>&, int64_t, bool isCollection, const std::string& type) {
    // Uncollecting matters to this list just when the type sent matches its own; newly collected
    // threads trigger no reload here. The opener is told in both cases.
    if (!isCollection && topicType == type) needRefresh = true;
    if (auto opener = delegate.lock())
        opener->communityTopicController_contentChange(self<BBSCommunityTopicViewController>(), true);
}
