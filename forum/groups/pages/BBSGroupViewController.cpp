/*
 * Shows one group's threads in a table, loads them page by page, and carries the moderator menu
 * and the posting button. A load runs from doReloadData or the load-more callback through
 * doLoadData into the stored arrays, then updateView redraws and passes the group and share data
 * to the owner's callbacks. currentRequestOperation marks a load in progress and currentPage
 * counts the pages loaded. The opened row and the row of the moderator menu are remembered
 * separately, because the replies and reports that use them come later. Reports from the thread
 * page change the arrays and set needRefresh, and the table is redrawn when the list next appears.
 */
#include "forum/groups/pages/BBSGroupViewController.h"

#include <algorithm>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSURLScheme.h"
#include "forum/groups/cells/BBSBulletionBoardTableViewCell.h"
#include "forum/groups/cells/BBSGroupTopAreaTableViewCell.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "forum/ui/UIColor+BBS.h"
#include "forum/ui/UITableViewCell+BBSLine.h"
#include "foundation/common/VXAction.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
// kNoHeight stands in for zero because UIKit reads a zero header or footer height in a grouped
// table as a request for the default height.
constexpr double kSectionGap = 15, kNoHeight = 0.01, kTopRowHeight = 35;
// Packs a row and its section into one button tag: row 12 of section 2 becomes 10012. It can be
// unpacked correctly only while a section has fewer than 5000 rows.
constexpr long kTagsPerSection = 5000;

// Gives null for a negative row or one past the end, so a row remembered before the list shrank
// leads to a null check and not to a bad access.
template <class T> Ref<T> at(const std::vector<Ref<T>>& list, long row) {
    return row >= 0 && static_cast<size_t>(row) < list.size() ? list[static_cast<size_t>(row)] : nullptr;
}

std::string idText(int64_t id) { return std::to_string(id); }
}  // namespace

BBSGroupViewController::~BBSGroupViewController() {
    // Stops a load still in progress, whose result would have no list left to go to.
    if (currentRequestOperation) currentRequestOperation->cancel();
}

// Starts the first load as soon as the view exists and then wires pull-to-refresh and load-more.
// The table is owned by this controller and keeps both handlers, so they hold the controller
// weakly to avoid a cycle.
void BBSGroupViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    vx_sku = idText(groupID);
    doReloadData();
    tableView->showsVerticalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        if (auto me = weak.lock()) me->doReloadData();
    });
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // One load at a time: while a request is running, a second one would ask with the same
        // cursor and add the same threads twice. In that case just the load-more indicator is
        // ended.
        if (!me->currentRequestOperation) me->doLoadData();
        else me->stopLoadingMore();
    };
    needRefresh = false;
    vxAction = BBSURLScheme::shareInstance()->action;
}

void BBSGroupViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    // The full redraw comes first. The arrays may have gained or lost rows while the thread page
    // was open, and UIKit rejects the single-row reload in localRefreshCell when the table's row
    // counts no longer match the data.
    if (needRefresh) {
        tableView->reloadData();
        needRefresh = false;
    }
    localRefreshCell();
}

void BBSGroupViewController::viewWillDisappear(bool animated) {
    BBSTableViewController::viewWillDisappear(animated);
    // The menu controller is shared by the whole app, so this list's moderator items are taken out
    // before another screen can show them.
    UIMenuController::sharedMenuController()->menuItems.clear();
}

void BBSGroupViewController::viewDidLayoutSubviews() {
    BBSTableViewController::viewDidLayoutSubviews();
    const CGSize size = view()->bounds().size;
    // Keeps the 60 point button against the right edge with 20 points below it: in a view of 375
    // by 600 it sits at x 315, y 520. It does not exist before the first successful load.
    if (bbsDraggableButton) bbsDraggableButton->setFrame({size.width - 60, size.height - 80, 60, 60});
}

void BBSGroupViewController::reloadGroupScrollView() {
    // The owner may call this before the view is loaded, when there is no table yet.
    if (tableView) tableView->reloadData();
}

// --- loading

void BBSGroupViewController::doReloadData() {
    // Cancels a running load so that its reply cannot mix with the new first page. The progress
    // view is taken down as well; doLoadData puts it up again if no group has been loaded.
    if (currentRequestOperation) {
        currentRequestOperation->cancel();
        currentRequestOperation = nullptr;
        hideCustomProgressView();
    }
    // Page 0 makes doLoadData send cursor 0 and replace the lists instead of adding to them.
    currentPage = 0;
    doLoadData();
}

// Requests the page that currentPage points to. doReloadData resets the count first, while the
// load-more callback comes here directly and continues from the last thread.
void BBSGroupViewController::doLoadData() {
    if (currentPage < 0) currentPage = 0;
    BBSErrorView::removeErrorViewFromView(view());
    // The progress view is meant for an empty page; with a group already loaded, the refresh and
    // load-more indicators do that work.
    if (currentPage == 0 && !groupInfoModel) showCustomProgrssView();
    // The next page is asked for by the id of the last thread held: if the list ends with thread
    // 812, the cursor is 812. The first page and an empty list use 0.
    const int64_t cursor = currentPage != 0 && !topicArray.empty() ? topicArray.back()->threadId : 0;
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    // Shared by both outcomes. It ends all three indicators, since the reply does not tell whether
    // a pull, a scroll or the first load started the request.
    auto ended = [](const Ref<BBSGroupViewController>& me) {
        me->stopReloading();
        me->stopLoadingMore();
        me->hideCustomProgressView();
    };
    currentRequestOperation = BBSGroupsAPI::requestGroupThreadBrowseListWithGroupId(
        groupID, cursor, static_cast<long>(threadsContentType),
        [weak, ended](const Json&, const BBSGroupThreadListResult& result, const Ref<VXCNRequestParams>&,
                      const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            ended(me);
            // A reply without a group counts as a failed load. If a group is already loaded the
            // list stays and a prompt is enough; otherwise the error view appears and the owner is
            // told with a null group. The page count is not raised, so the next attempt asks for
            // the same page.
            if (!result.groupModel) {
                if (me->groupInfoModel) {
                    me->showPromptViewWithContent("刷新失败");
                } else {
                    me->showErrorView();
                    if (me->dataOrNetErrorCallBack) me->dataOrNetErrorCallBack(nullptr, me);
                }
                me->currentRequestOperation = nullptr;
                return;
            }
            // Later pages keep the group object from the first one. The owner's header shares that
            // object, so a join or leave recorded on it is not overwritten by loading more.
            if (me->currentPage == 0) me->groupInfoModel = result.groupModel;
            if (me->currentPage != 0) {
                me->topicArray.insert(me->topicArray.end(), result.topicModels.begin(), result.topicModels.end());
            } else {
                // A first page with an empty list keeps what was shown.
                if (!result.topicModels.empty()) me->topicArray = result.topicModels;
                if (!result.topTopicModels.empty()) me->topTopicArray = result.topTopicModels;
                if (!result.bulletinBoardModels.empty()) me->bulletinBoardArray = result.bulletinBoardModels;
                // Anything but an object becomes an empty object, so the owner gets a value it can
                // pass on for sharing.
                me->shareDic = result.shareInfo.is_object() ? result.shareInfo : Json::object();
            }
            // Decides whether fillDataWithCell shows the manage button, so it has to be set before
            // updateView redraws the rows.
            me->isAdmain = result.isAdmin;
            me->hasMorePage = result.hasMore;
            me->setScrollUpToLoadMoreEnabled(me->hasMorePage);
            // Raised after success alone, so it equals the number of pages loaded and the next
            // request continues from there.
            me->currentPage += 1;
            me->addViewItemToSupview();
            me->updateView();
            // Cleared after the redraw: a load-more call made while updateView runs still finds a
            // request in progress and does not start another.
            me->currentRequestOperation = nullptr;
        },
        [weak, ended](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            ended(me);
            // When the request itself fails and no group is known, the list leaves the error
            // display to its owner through the callback.
            if (me->groupInfoModel) me->showPromptViewWithContent("网络连接失败");
            else if (me->dataOrNetErrorCallBack) me->dataOrNetErrorCallBack(nullptr, me);
            me->currentRequestOperation = nullptr;
        });
}

// The table is redrawn before the owner is told, so the header follows a list that already shows
// the new data. Both callbacks are optional.
void BBSGroupViewController::updateView() {
    if (groupInfoModel) setTitle(groupInfoModel->name.value_or(""));
    tableView->reloadData();
    if (updateGroupHeaderViewCallback) updateGroupHeaderViewCallback(groupInfoModel);
    if (updateShareDicCallBack) updateShareDicCallBack(shareDic);
}

void BBSGroupViewController::showCustomProgrssView() { BBSViewKit::showProgress(view()); }
void BBSGroupViewController::hideCustomProgressView() { BBSViewKit::hideProgress(view()); }

// The list's own error view; its retry starts again from the first page. doLoadData removes the
// view at the beginning of each attempt.
void BBSGroupViewController::showErrorView() {
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSGroupViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    if (auto me = weak.lock()) me->doReloadData();
                                                });
}

void BBSGroupViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}

// --- rows

Ref<BBSGroupTopicsModel> BBSGroupViewController::threadAt(const NSIndexPath& path) const {
    // Translates a table position into a thread. Type 1 keeps pinned threads in section 1;
    // bulletins are not threads, so their section gives null, as does a row past the end.
    if (threadsContentType == 1 && path.section == 1) return at(topTopicArray, path.row);
    if (path.section == threadSection()) return at(topicArray, path.row);
    return nullptr;
}

long BBSGroupViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // These section numbers must agree with threadAt, the cell, height and selection methods, and
    // with the sections 1 and 2 that updateTableViewDataSourceWithSelectRow writes.
    if (threadsContentType == 1 && section == 0) return static_cast<long>(bulletinBoardArray.size());
    if (threadsContentType == 1 && section == 1) return static_cast<long>(topTopicArray.size());
    return section == threadSection() ? static_cast<long>(topicArray.size()) : 0;
}

// Has no answer for an empty list; the cell method then falls back to kBBSGroupInfoStyle.
std::optional<std::string> BBSGroupViewController::threadIdentifierWithIndexPath(const NSIndexPath& path) const {
    if (topicArray.empty()) return std::nullopt;
    return BBSGroupContentTableviewCell::identifierForThread(at(topicArray, path.row));
}

Ref<NSAttributedString> BBSGroupViewController::setAttributingStringWithString(const std::string& text, bool isGood, bool isNew,
                                                                               const std::string& prefix) {
    // One mark at most, and the good mark wins: a thread both good and new shows just that one.
    // Without a mark the plain title is returned and the prefix is not used.
    const char* mark = isGood ? "ic_bbs_fines_n.png" : isNew ? "ic_bbs_firstnew_n.png" : nullptr;
    if (!mark) return make<NSAttributedString>(text);
    auto attachment = make<NSTextAttachment>();
    attachment->image = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(mark);
    // The negative y lowers the 15 point icon by one point below the text's baseline.
    attachment->bounds = {0, -1, 15, 15};
    auto out = make<NSMutableAttributedString>("");
    out->appendAttributedString(NSAttributedString::attributedStringWithAttachment(attachment));
    out->appendAttributedString(make<NSAttributedString>(prefix + text));
    return out;
}

// Fills a thread row from topicArray, so the path must lie in the thread section. The manage
// controls are set on each call in both directions, because a reused cell may come from a time
// when they were shown.
void BBSGroupViewController::fillDataWithCell(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path) {
    auto me = self<BBSGroupViewController>();
    cell->tapButton->addTarget(me, &BBSGroupViewController::touchManageButton, UIControlEventTouchUpInside);
    // touchManageButton takes the row and section back out of this tag: row 3 of section 2 is
    // stored as 10003.
    cell->tapButton->tag = path.row + path.section * kTagsPerSection;
    cell->tapButton->accessibilityIdentifier = "forum.group.manage";
    const bool manages = isAdmain && threadsContentType == 1;
    cell->manageWidth = manages ? 40 : 0;
    cell->tapButtonWidth = manages ? 45 : 0;
    cell->manageLabel->setHidden(!manages);
    cell->tapButton->setHidden(!manages);
    auto thread = at(topicArray, path.row);
    if (!thread) return;
    cell->fillPhotos(thread);
    const std::string title = thread->threadName.value_or("");
    // The type 2 list drops a thread as soon as it stops being good, so a mark on its rows would
    // tell the reader nothing.
    if (threadsContentType == 2) cell->threadTitleLabel->setText(title);
    else cell->threadTitleLabel->setAttributedText(setAttributingStringWithString(title, thread->isGood, thread->isNew));
    cell->contenLabel->setText(thread->threadAbstract.value_or(""));
    cell->authorNameLabel->setText(thread->threadUserName.value_or(""));
    cell->publishTimeLabel->setText(thread->threadDisplayTime());
    cell->supportNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->threadZans));
    cell->commentNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->threadPosts));
    // Threads already opened are greyed. The history is keyed by the thread id as text, and
    // localRefreshCell redraws the row on the way back from the thread page.
    if (ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(idText(thread->threadId))) {
        cell->threadTitleLabel->textColor = UIColor_VXCommon::bbs_grey_400();
        cell->contenLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    }
}

// Picks one of three cell kinds by content type and section. The cast gives null when no cell is
// waiting for reuse, and a new one is then made under the same identifier so that it can be reused
// later.
Ref<UITableViewCell> BBSGroupViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                             const NSIndexPath& path) {
    table->separatorStyle = UITableViewCellSeparatorStyleNone;
    Ref<UITableViewCell> cell;
    if (threadsContentType == 1 && path.section == 0) {
        auto bulletin = std::dynamic_pointer_cast<BBSBulletionBoardTableViewCell>(
            table->dequeueReusableCellWithIdentifier(kBBSBulletionCellIdentifier));
        if (!bulletin)
            bulletin =
                make<BBSBulletionBoardTableViewCell>(UITableViewCellStyleDefault, std::string(kBBSBulletionCellIdentifier));
        bulletin->fillDataWith(at(bulletinBoardArray, path.row));
        cell = bulletin;
    } else if (threadsContentType == 1 && path.section == 1) {
        auto top = std::dynamic_pointer_cast<BBSGroupTopAreaTableViewCell>(
            table->dequeueReusableCellWithIdentifier(kBBSGroupTopAreaCellIdentifier));
        if (!top)
            top = make<BBSGroupTopAreaTableViewCell>(UITableViewCellStyleDefault, std::string(kBBSGroupTopAreaCellIdentifier));
        if (auto thread = at(topTopicArray, path.row)) {
            top->contentLabel->setText(thread->threadName.value_or(""));
            if (ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(idText(thread->threadId)))
                top->contentLabel->textColor = UIColor_VXCommon::bbs_grey_400();
        }
        cell = top;
    } else {
        const std::string identifier = threadIdentifierWithIndexPath(path).value_or(kBBSGroupInfoStyle);
        auto row = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(table->dequeueReusableCellWithIdentifier(identifier));
        if (!row) row = make<BBSGroupContentTableviewCell>(UITableViewCellStyleDefault, identifier);
        row->selectionStyle = UITableViewCellSelectionStyleNone;
        fillDataWithCell(row, path);
        row->setNeedsLayout();
        cell = row;
    }
    // The separator needs the row's final size, which the cell may not have yet, so the height
    // comes from the same method the table uses.
    const double height = tableView_heightForRowAtIndexPath(table, path).value_or(0);
    UITableViewCell_BBSLine::setSeparatorLine(cell, true, UIColor_VXCommon::bbs_grey_300(), 10,
                                              {table->bounds().size.width, height});
    return cell;
}

std::optional<CGFloat> BBSGroupViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                 const NSIndexPath& path) {
    // Bulletins and pinned threads are single lines of fixed height; a thread row's height is
    // computed from its content.
    if (threadsContentType == 1 && path.section <= 1) return kTopRowHeight;
    return BBSGroupContentTableviewCell::cellHeightOfTableView(tableView, path, topicArray, threadsContentType == 1 ? 6 : 7);
}

// Bulletins and pinned threads make one block with a gap above it; the threads follow after
// another gap.
std::optional<CGFloat> BBSGroupViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // With bulletins and pinned threads the gaps are 15, 0.01 and 15. With pinned threads alone
    // they are 0.01, 15 and 15, so the gap moves down to the first section that has rows. The
    // thread section is tested first so that its own gap applies whatever its number is.
    if (section == threadSection()) return kSectionGap;
    if (section == 0) return bulletinBoardArray.empty() ? kNoHeight : kSectionGap;
    if (section == 1) return !bulletinBoardArray.empty() || topTopicArray.empty() ? kNoHeight : kSectionGap;
    return kNoHeight;
}

std::optional<CGFloat> BBSGroupViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return kNoHeight;
}

void BBSGroupViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    // Kept after the tap, because the thread page's reports and localRefreshCell work on this
    // position later.
    selectedIndexPath = path;
    if (threadsContentType == 1 && path.section == 0) {
        auto bulletin = at(bulletinBoardArray, path.row);
        if (!bulletin) return;
        // A bulletin with an action address is handled by the app's action object on this list;
        // one without it opens its web address through the host, on the parent controller.
        if (bulletin->actionUrl && !bulletin->actionUrl->empty()) {
            if (vxAction) vxAction->sendTotarget(self<BBSGroupViewController>(), NSURL::URLWithString(*bulletin->actionUrl));
        } else {
            BBSFramework::sharedInstance()->bbsOpenURLString(bulletin->webUrl.value_or(""), parentViewController());
        }
        return;
    }
    Ref<BBSGroupTopicsModel> thread;
    if (threadsContentType == 1 || threadsContentType == 2) thread = threadAt(path);
    // An id of zero or less cannot be opened and is treated like a missing thread: the user is
    // told that the post is gone.
    if (!thread || thread->threadId <= 0) {
        showPromptViewWithContent("该贴已删除");
        return;
    }
    auto page = make<BBSArticleDetailsViewController>();
    page->vx_sku = idText(groupID);
    page->threadId = thread->threadId;
    // As the page's delegate this list hears about good, pinned and deleted changes and adjusts
    // its arrays before it appears again.
    page->delegate = std::static_pointer_cast<BBSArticleDetailsViewControllerDelegate>(self<BBSGroupViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// Redraws the opened row once its thread counts as read, to show the grey text. Nothing happens
// for a bulletin or for a position that no longer holds a thread.
void BBSGroupViewController::localRefreshCell() {
    if (!selectedIndexPath || !tableView) return;
    auto thread = threadAt(*selectedIndexPath);
    if (thread && ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(idText(thread->threadId)))
        tableView->reloadRowsAtIndexPaths({*selectedIndexPath}, UITableViewRowAnimationFade);
}

// --- what the thread page reports

void BBSGroupViewController::articleDetailsViewController_threadId_isGood(const Ref<BBSArticleDetailsViewController>&, int64_t id,
                                                                          bool isGood) {
    // Type 1 changes the mark on the opened row. Type 2 lists good threads, so one that lost the
    // mark is removed, found by its id; gaining the mark changes nothing there.
    if (threadsContentType == 1) {
        if (selectedIndexPath && (selectedIndexPath->section == 1 || selectedIndexPath->section == 2))
            if (auto thread = threadAt(*selectedIndexPath)) thread->isGood = isGood;
    } else if (threadsContentType == 2 && !isGood && id > 0) {
        auto found = std::find_if(topicArray.begin(), topicArray.end(), [id](const auto& t) { return t && t->threadId == id; });
        if (found != topicArray.end()) topicArray.erase(found);
    }
    needRefresh = true;
}

void BBSGroupViewController::articleDetailsViewController_threadId_isTop(const Ref<BBSArticleDetailsViewController>&, int64_t,
                                                                         bool isTop) {
    // Only type 1 has a pinned list to move the thread into or out of.
    if (threadsContentType == 1 && selectedIndexPath) updateTableViewDataSourceWithSelectRow(selectedIndexPath->row, isTop);
}

// The opened row is removed, whatever index the thread page hands back.
void BBSGroupViewController::articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                                               const NSIndexPath&) {
    if (selectedIndexPath) {
        const long row = selectedIndexPath->row;
        // Type 2 has one list whatever the section. In type 1 the section picks the list, and a
        // bulletin gives none, so nothing is erased. The row is checked against the list's present
        // size because a reload may have shortened it.
        auto* list = threadsContentType == 2 || selectedIndexPath->section == 2 ? &topicArray
                     : selectedIndexPath->section == 1                          ? &topTopicArray
                                                                                : nullptr;
        if (list && row >= 0 && static_cast<size_t>(row) < list->size()) list->erase(list->begin() + row);
    }
    needRefresh = true;
}

// Moves a thread between the normal and the pinned list, to the front of its new one. The row must
// count in the list being left: topicArray when pinning, topTopicArray when unpinning. Pinning row
// 4 takes it out of topicArray and makes it row 0 of section 1.
void BBSGroupViewController::updateTableViewDataSourceWithSelectRow(long row, bool isTop) {
    auto& from = isTop ? topicArray : topTopicArray;
    auto& to = isTop ? topTopicArray : topicArray;
    auto thread = at(from, row);
    if (!thread) return;
    to.insert(to.begin(), thread);
    from.erase(from.begin() + row);
    // The remembered position follows the thread, so pinning and then unpinning from the same
    // thread page acts on the same thread both times.
    selectedIndexPath = NSIndexPath{0, isTop ? 1 : 2};
    needRefresh = true;
}

void BBSGroupViewController::forbidUserController_userID_groupID_isSuccess(const Ref<BBSGroupForbidUserViewController>&,
                                                                           int64_t userID, int64_t, bool isSuccess) {
    // Marks the loaded threads of that user in topicArray. No redraw is needed, since the
    // moderator menu reads the flag when it is opened.
    if (!isSuccess) return;
    for (const auto& thread : topicArray)
        if (thread && thread->threadUserId == userID) thread->isBaned = true;
}

// --- moderator menu

void BBSGroupViewController::touchManageButton(const Ref<UIButton>& button) {
    // UIKit shows a menu for the first responder, so the list must become it before the menu is
    // made visible.
    becomeFirstResponder();
    // Reverses the tag from fillDataWithCell: 10012 gives row 12 and section 2.
    const long row = button->tag % kTagsPerSection, section = button->tag / kTagsPerSection;
    auto thread = at(topicArray, row);
    if (!thread) return;
    // The menu items run after this method has returned and receive no row, so the thread's id,
    // author and position are stored here for them.
    selectedRow = row;
    threadId = thread->threadId;
    forbidTopicUserName = thread->threadUserName.value_or("");
    forbidUserId = thread->threadUserId;
    indexPath = NSIndexPath{row, section};
    menuController = UIMenuController::sharedMenuController();
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    // Wraps a method as a menu action. The shared menu can outlive this list, so the wrapper holds
    // it weakly and does nothing once it is gone.
    auto run = [weak](void (BBSGroupViewController::*action)()) {
        return [weak, action] {
            if (auto me = weak.lock()) ((*me).*action)();
        };
    };
    // For an author who is already muted the last item is just a label with an empty action, so
    // the ban form cannot be opened again.
    const bool muted = thread->isBaned && isAdmain;
    menuController->menuItems = {
        make<UIMenuItem>(thread->isGood ? "取消加精" : "加精", "cancelEssence:", run(&BBSGroupViewController::cancelEssence)),
        make<UIMenuItem>("置顶", "addTop:", run(&BBSGroupViewController::addTop)),
        make<UIMenuItem>("删除", "deleteAction:", run(&BBSGroupViewController::deleteAction)),
        muted ? make<UIMenuItem>("已禁言", "didForbid:", [] {})
              : make<UIMenuItem>("禁言", "forbidAction:", run(&BBSGroupViewController::forbidAction)),
    };
    menuController->setTargetRect({0, 0, 0, 0}, button);
    menuController->setMenuVisible(true, true);
}

// A reply counts as accepted only with code 1; replies find the list gone and do nothing.
void BBSGroupViewController::threadOperation(long type, long op, std::function<void(bool, const Json&)> done,
                                             const char* failureText) {
    // Sends one moderator request for the thread remembered in threadId. From the callers, type 1
    // deletes, type 2 sets or clears the good mark through op, and type 3 pins. done is called
    // only while the list exists, which is why the callers lock their weak reference without
    // testing it.
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    // Copied into a string that the failure callback owns, since that callback can run after this
    // call has returned.
    const std::string failed = failureText;
    BBSGroupsAPI::threadOperteWithThreadId(
        threadId, type, Json{{"op", op}},
        [weak, done](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            if (weak.lock()) done(jsonLong(reply, "code") == BBSReplyCode::success, reply);
        },
        [weak, failed](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->showPromptViewWithContent(failed);
        });
}

void BBSGroupViewController::cancelEssence() {
    auto thread = at(topicArray, selectedRow);
    // The state is read before sending, so the prompt and the new value match what was asked. A
    // good thread sends op 0 and becomes plain once accepted; the thread itself is held until
    // then.
    const bool wasGood = thread && thread->isGood;
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    threadOperation(
        2, wasGood ? 0 : 1,
        [weak, thread, wasGood](bool accepted, const Json&) {
            auto me = weak.lock();
            if (!accepted) return me->showPromptViewWithContent(wasGood ? "取消加精失败" : "加精失败");
            me->showPromptViewWithContent(wasGood ? "取消加精成功" : "加精成功");
            // The flag changes before the row is reloaded, because the title's mark is built from
            // it.
            if (thread) thread->isGood = !wasGood;
            me->tableView->reloadRowsAtIndexPaths({me->indexPath}, UITableViewRowAnimationFade);
        },
        "网络错误");
}

void BBSGroupViewController::addTop() {
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    threadOperation(
        3, 1,
        [weak](bool accepted, const Json& reply) {
            auto me = weak.lock();
            if (!accepted) return me->showPromptViewWithContent(jsonText(reply, "message"));
            me->showPromptViewWithContent("已置顶");
            // The thread changes section, so the whole table is redrawn and not a single row. If
            // the row no longer exists the arrays stay as they are.
            me->updateTableViewDataSourceWithSelectRow(me->selectedRow, true);
            me->tableView->reloadData();
        },
        "网络出错");
}

void BBSGroupViewController::deleteAction() { addAlertView(); }

// Deleting has to be confirmed; the request is sent by the confirming action alone.
void BBSGroupViewController::addAlertView() {
    auto alert = UIAlertController::alertControllerWithTitle(std::nullopt, std::string("你确定要删除该帖子吗？"),
                                                             UIAlertControllerStyleAlert);
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleDefault, [weak](const Ref<UIAlertAction>&) {
        if (auto me = weak.lock()) me->deleteTopic();
    }));
    alert->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    presentViewController(alert, true, nullptr);
}

void BBSGroupViewController::deleteTopic() {
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    threadOperation(
        1, 0,
        [weak](bool accepted, const Json& reply) {
            auto me = weak.lock();
            if (!accepted) return me->showPromptViewWithContent(jsonText(reply, "message"));
            me->showPromptViewWithContent("已删除");
            const int64_t id = me->threadId;
            // Removed by id and not by row, as a refresh during the request may have moved the
            // thread.
            std::erase_if(me->topicArray, [id](const auto& t) { return t && t->threadId == id; });
            me->tableView->reloadData();
        },
        "网络出错");
}

void BBSGroupViewController::forbidAction() {
    auto form = make<BBSGroupForbidUserViewController>();
    form->forbidDelegate = std::static_pointer_cast<BBSForbidUserDelegate>(self<BBSGroupViewController>());
    // The author's name and id were stored when the menu opened. The form answers through
    // forbidUserController_userID_groupID_isSuccess, which marks that user's threads.
    form->speechUserName = forbidTopicUserName;
    form->forbidUserId = forbidUserId;
    form->groupID = groupInfoModel ? groupInfoModel->ID : groupID;
    if (auto navigation = navigationController()) navigation->pushViewController(form, true);
}

// --- posting

void BBSGroupViewController::addViewItemToSupview() {
    // Called after each successful load, but the button is made once. Its first frame is
    // provisional: the layout requested at the end places it in viewDidLayoutSubviews, and with
    // dragging off it stays there.
    if (bbsDraggableButton) return;
    bbsDraggableButton = BBSDraggableButton::initBBSDraggableButtonInView(view(), {0, 0, 60, 60});
    bbsDraggableButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_add_nor.png"),
                                 UIControlStateNormal);
    bbsDraggableButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_add_sel.png"),
                                 UIControlStateHighlighted);
    bbsDraggableButton->bbsDraggable = false;
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    bbsDraggableButton->setBbsDraggableButtonTapBlock([weak](const Ref<BBSDraggableButton>&) {
        if (auto me = weak.lock()) me->publishThread();
    });
    bbsDraggableButton->accessibilityIdentifier = "forum.group.post";
    view()->setNeedsLayout();
}

void BBSGroupViewController::publishThread() {
    Weak<BBSGroupViewController> weak = self<BBSGroupViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak](const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            // As in the group page's login gate, a missing user counts as a refusal, and the
            // message is shown only if it has text.
            if (!success || !user) {
                if (message && !message->empty()) HUDView::showMessage(*message, me->view());
                return;
            }
            auto sheet =
                UIAlertController::alertControllerWithTitle(std::nullopt, std::nullopt, UIAlertControllerStyleActionSheet);
            // Adds two choices that differ in this flag: false opens the composer for a post, true
            // the one for a vote.
            for (const bool vote : {false, true})
                sheet->addAction(UIAlertAction::actionWithTitle(vote ? "发起投票" : "发布帖子", UIAlertActionStyleDefault,
                                                                [weak, vote](const Ref<UIAlertAction>&) {
                                                                    if (auto page = weak.lock()) page->openComposer(vote);
                                                                }));
            sheet->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
            me->presentViewController(sheet, true, nullptr);
        },
        self<BBSGroupViewController>());
    // Logged for each tap, whatever the login brings, with the label of the floating button.
    VXLogStat::event("BBS_UmengClickNewThread", std::string("悬浮"), std::nullopt);
}

void BBSGroupViewController::openComposer(bool vote) {
    // Prefers the ID of the loaded group and falls back to the number the list was created with.
    const std::string group = idText(groupInfoModel ? groupInfoModel->ID : groupID);
    auto me = self<BBSGroupViewController>();
    Ref<UIViewController> composer;
    // The two forms have different delegate types, so each branch sets its own before the result
    // is pushed as a plain controller. A successful post or vote comes back through the delegate
    // and reloads the first page.
    if (vote) {
        auto form = make<BBSVoteThreadViewController>();
        form->delegate = std::static_pointer_cast<BBSVoteThreadViewControllerDelegate>(me);
        form->groupID = group;
        composer = form;
    } else {
        auto form = make<BBSPostTopicViewController>();
        form->delegate = std::static_pointer_cast<BBSPostTopicViewControllerDelegate>(me);
        form->groupID = group;
        composer = form;
    }
    if (auto navigation = navigationController()) navigation->pushViewController(composer, true);
}

void BBSGroupViewController::voteThreadViewController_isSucesess(const Ref<BBSVoteThreadViewController>&, bool success) {
    if (success) doReloadData();
}

void BBSGroupViewController::postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool success) {
    if (success) doReloadData();
}
