/*
 * Fills a table with pages of hot threads and opens a thread or its group from a row. loadData
 * asks for the page after currentPage, so that field counts the pages already shown and a refresh
 * only has to set it to 0. beforePage keeps the old count until the refresh succeeds or fails.
 * hasMorePages decides whether load-more may run and whether the end text appears as the section's
 * footer. Each request ends in ended, which frees currentRequestOperation for the next one.
 */
#include "forum/groups/pages/BBSHotPostsTableViewController.h"

#include "forum/core/BBSThreadAPI.h"
#include "forum/groups/pages/BBSGroupTabsViewController.h"
#include "forum/groups/pages/BBSGroupViewController.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/ThreadBrowseHistoryManager.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
// Lets one button tag carry section and row together. It holds only while row numbers stay below
// 5000, as showGroupInfo takes the row back with a remainder.
constexpr long kHotTagsPerSection = 5000;
constexpr const char* kFooterIdentifier = "footeridentifer";
}  // namespace

BBSHotPostsTableViewController::~BBSHotPostsTableViewController() {
    if (currentRequestOperation) currentRequestOperation->cancel();
}

void BBSHotPostsTableViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    Weak<BBSHotPostsTableViewController> weak = self<BBSHotPostsTableViewController>();
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(tableView, [weak] {
        auto me = weak.lock();
        if (!me) return;
        // The running load is dropped before the paging is reset, so that its reply isn't taken
        // for the refreshed first page.
        if (me->currentRequestOperation) {
            me->currentRequestOperation->cancel();
            me->currentRequestOperation = nullptr;
        }
        // Remembers the count in case the refresh fails. With three pages shown, beforePage
        // becomes 3 and page 1 is requested; a failure puts 3 back, and the next load-more asks
        // for page 4.
        me->beforePage = me->currentPage;
        me->currentPage = 0;
        me->loadData();
    });
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto me = weak.lock();
        if (!me) return;
        // Nothing is requested while a load is running or after the last page, but the indicator
        // still has to be stopped.
        if (me->currentRequestOperation || !me->hasMorePages) me->stopLoadingMore();
        else me->loadData();
    };
    hotThreadArray.clear();
    hasMorePages = true;
    loadData();
}

void BBSHotPostsTableViewController::viewWillAppear(bool animated) {
    BBSTableViewController::viewWillAppear(animated);
    if (tableView) tableView->reloadData();  // rows read on a thread page turn grey
}

// Common end of both outcomes. It doesn't touch the paging; the callbacks in loadData do that.
void BBSHotPostsTableViewController::ended() {
    currentRequestOperation = nullptr;
    hideListLoadingIndicator();
    stopReloading();
    stopLoadingMore();
}

void BBSHotPostsTableViewController::loadData() {
    BBSErrorView::removeErrorViewFromView(view());
    // The full-list indicator is for an empty table; with rows on screen, the pull or load-more
    // indicator already shows the progress.
    if (hotThreadArray.empty()) {
        showListLoadingIndicator();
    }
    Weak<BBSHotPostsTableViewController> weak = self<BBSHotPostsTableViewController>();
    auto failed = [weak] {
        auto me = weak.lock();
        if (!me) return;
        me->ended();
        // A count of 0 means that the first page was being loaded, so the count from before the
        // refresh returns. After a failed first load both are 0 and nothing changes. A failed
        // later page has a count above 0 and keeps it.
        if (me->currentPage == 0) me->currentPage = me->beforePage;
        if (!me->hotThreadArray.empty()) return;
        BBSErrorView::showErrorViewInViewController(me, BBSErrorView::kEmptyData, [weak](const Ref<BBSErrorView>&) {
            if (auto again = weak.lock()) again->loadData();
        });
    };
    currentRequestOperation = BBSThreadAPI::requestHotThreadWithPage(
        static_cast<long>(currentPage + 1),
        [weak, failed](const Json&, const BBSHotThreadResult& result, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            // An empty page counts as a failure and keeps the paging where it was.
            if (result.hotThreadModels.empty()) return failed();
            // The old rows are removed only once the new first page is here, so they stay readable
            // during a refresh and survive a failed one.
            if (me->currentPage == 0) me->hotThreadArray.clear();
            me->hotThreadArray.insert(me->hotThreadArray.end(), result.hotThreadModels.begin(), result.hotThreadModels.end());
            me->hasMorePages = result.hasMore;
            me->setScrollUpToLoadMoreEnabled(me->hasMorePages);
            // Moves on after a page with threads in it: from 0 to 1 after the first page, so the
            // next call asks for page 2.
            me->currentPage += 1;
            me->ended();
            me->tableView->reloadData();
        },
        [failed](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failed(); });
}

// A path outside the list passes a null thread on, so the caller gets an identifier from
// identifierForThread in that case too.
std::string BBSHotPostsTableViewController::threadIdentifierWithIndexPath(const NSIndexPath& path) const {
    const auto thread = path.row >= 0 && path.row < static_cast<long>(hotThreadArray.size()) ? hotThreadArray[path.row] : nullptr;
    return BBSGroupContentTableviewCell::identifierForThread(thread);
}

void BBSHotPostsTableViewController::fillDataWithCell(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path) {
    auto me = self<BBSHotPostsTableViewController>();
    cell->showGroupButton->addTarget(me, &BBSHotPostsTableViewController::showGroupInfo, UIControlEventTouchUpInside);
    // Packs the position into the tag: row 12 of section 0 gives 12, and row 12 of section 1 would
    // give 5012. The tag is set on each fill because a reused cell still carries that of its
    // former row.
    cell->showGroupButton->tag = path.row + path.section * kHotTagsPerSection;
    // The manage label and the tap button aren't used in this list, so both are hidden and their
    // widths set to 0.
    cell->manageWidth = 0;
    cell->tapButtonWidth = 0;
    cell->manageLabel->setHidden(true);
    cell->tapButton->setHidden(true);
    if (path.row < 0 || path.row >= static_cast<long>(hotThreadArray.size())) return;
    const auto& thread = hotThreadArray[path.row];
    if (!thread) return;
    cell->fillPhotos(thread);
    cell->threadTitleLabel->setAttributedText(BBSGroupViewController::setAttributingStringWithString(
        thread->threadName.value_or(""), thread->isGood, thread->isNew, ""));
    cell->contenLabel->setText(thread->threadAbstract.value_or(""));
    // The author's place shows the name of the group here, since the list mixes threads from
    // several groups.
    cell->authorNameLabel->setText(thread->groupName.value_or(""));
    cell->publishTimeLabel->setText(thread->threadDisplayTime());
    cell->supportNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->threadZans));
    cell->commentNumberLabel->setText(BBSGroupContentTableviewCell::countText(thread->threadPosts));
    if (ThreadBrowseHistoryManager::sharedInstance()->isReadWithItemID(std::to_string(thread->threadId))) {
        cell->threadTitleLabel->textColor = UIColor_VXCommon::bbs_grey_400();
        cell->contenLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    }
}

Ref<UITableViewCell> BBSHotPostsTableViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                     const NSIndexPath& path) {
    // Cells are reused by the identifier of the thread, so a row gets back a cell that was made
    // under the same identifier.
    const std::string identifier = threadIdentifierWithIndexPath(path);
    auto cell = std::dynamic_pointer_cast<BBSGroupContentTableviewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<BBSGroupContentTableviewCell>(UITableViewCellStyleDefault, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    fillDataWithCell(cell, path);
    // The new texts and photos may need other frames than the cell's former content, so a layout
    // is requested after the fill.
    cell->setNeedsLayout();
    return cell;
}

std::optional<CGFloat> BBSHotPostsTableViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                         const NSIndexPath& path) {
    return BBSGroupContentTableviewCell::cellHeightOfTableView(table, path, hotThreadArray, 5);
}

// 30 leaves room for the end text and has to match the frames set in
// tableView_viewForFooterInSection. While pages remain, the footer shrinks to 0.01 instead of 0,
// which a UIKit grouped table would take as the default height.
std::optional<CGFloat> BBSHotPostsTableViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return hasMorePages ? 0.01 : 30;
}

Ref<UIView> BBSHotPostsTableViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long) {
    if (hasMorePages) return nullptr;
    auto footer = table->dequeueReusableHeaderFooterViewWithIdentifier(kFooterIdentifier);
    if (!footer) footer = make<UITableViewHeaderFooterView>(std::string(kFooterIdentifier));
    const double width = view()->bounds().size.width;
    footer->setFrame({0, 0, width, 30});
    footer->contentView()->setBackgroundColor(UIColor::whiteColor());
    // Tag 1 finds the label again in a reused footer, so a second one isn't laid over the first.
    Ref<UILabel> label = std::dynamic_pointer_cast<UILabel>(footer->contentView()->viewWithTag(1));
    if (!label) {
        label = make<UILabel>(CGRectZero);
        label->tag = 1;
        label->setText("到尽头了,去话题小组看看吧");
        label->setFont(UIFont::systemFontOfSize(14));
        label->textAlignment = NSTextAlignmentCenter;
        label->textColor = UIColor_VXCommon::bbs_grey_400();
        footer->contentView()->addSubview(label);
    }
    // Set outside the branch so that a reused label also follows the current width.
    label->setFrame({0, 0, width, 30});
    return footer;
}

void BBSHotPostsTableViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    table->deselectRowAtIndexPath(path, true);
    if (path.row < 0 || path.row >= static_cast<long>(hotThreadArray.size())) return;
    selectedIndexPath = path;
    auto page = make<BBSArticleDetailsViewController>(UITableViewStyleGrouped);
    // The page hands this path back if the thread is deleted there, which tells
    // articleDetailsViewController_deleteTreadIndexPath which row to remove.
    page->deleteIndexPath = path;
    page->delegate = std::static_pointer_cast<BBSArticleDetailsViewControllerDelegate>(self<BBSHotPostsTableViewController>());
    page->threadId = hotThreadArray[path.row]->threadId;
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

void BBSHotPostsTableViewController::showGroupInfo(const Ref<UIButton>& button) {
    // Undoes the packing from fillDataWithCell: both 12 and 5012 give row 12. The range check
    // covers a list that has become shorter since the cell was filled.
    const long row = button->tag % kHotTagsPerSection;
    if (row < 0 || row >= static_cast<long>(hotThreadArray.size())) return;
    const auto& thread = hotThreadArray[row];
    // A thread without a group has no page to open, so the tap does nothing.
    if (!thread || !thread->groupID || thread->groupID->empty()) return;
    // The group's id is held as text while the page takes a number; text that yields no number
    // becomes 0.
    auto page = make<BBSGroupTabsViewController>(jsonAsLong(Json(*thread->groupID)).value_or(0), 0);
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// Removes the thread from the local list without a new request. The paging isn't changed, so the
// next load-more still asks for the page after currentPage.
void BBSHotPostsTableViewController::articleDetailsViewController_deleteTreadIndexPath(
    const Ref<BBSArticleDetailsViewController>&, const NSIndexPath& path) {
    if (path.row >= 0 && path.row < static_cast<long>(hotThreadArray.size()))
        hotThreadArray.erase(hotThreadArray.begin() + path.row);
    tableView->reloadData();
}
