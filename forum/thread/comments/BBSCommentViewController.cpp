/*
 * Feeds a two-section table: the floor in section 0, its replies in section 1. viewDidLoad sets up
 * the table, the dismiss layer and the reply bar, then starts loadData, whose callback stores the
 * floor, appends the new replies, moves the cursor on and reloads the table; the row, height and
 * footer methods read that state. currentRequestOperation doubles as the busy mark: set when a
 * request starts, cleared on success and on failure, and no new load starts while it is set.
 * Failures go through loadFailed, which offers a retry when there are no replies to show.
 */
#include "forum/thread/comments/BBSCommentViewController.h"

#include "forum/ui/screen/UIViewController+BBS.h"
#include <cstdio>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/thread/details/BBSPictureBrowsing.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Shared by the footer's height callback and the footer view's own frame, so the two agree.
constexpr double kReplyFooterHeight = 10;
}  // namespace

// The request callbacks hold the page weakly, so the page can go away while a request is still
// running; the request is then cancelled, and both notification registrations from viewDidLoad are
// dropped with one call.
BBSCommentViewController::~BBSCommentViewController() {
    if (currentRequestOperation) currentRequestOperation->cancel();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void BBSCommentViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    auto me = self<BBSCommentViewController>();
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    // The bar's height is added to whatever inset the table already has, so the last reply can
    // scroll clear of the bar: a bottom inset of 20 becomes 20 + 45 = 65.
    UIEdgeInsets inset = tableView->contentInset();
    inset.bottom += kBarHeight;
    tableView->setContentInset(inset);
    tableView->setScrollIndicatorInsets(inset);
    // A back button that is already in place is kept; the forum's own is a fallback.
    if (!navigationItem()->leftBarButtonItem())
        navigationItem()->setLeftBarButtonItem(
            UIViewController_BBS::bbsCustomBackBarButtonItem(me, &BBSCommentViewController::popBack));

    // The table belongs to the page and stores this callback, so a strong reference here would
    // keep the page alive through its own table.
    Weak<BBSCommentViewController> weak = me;
    setScrollUpToLoadMoreEnabled(true);
    tableView->scrollUpToLoadMoreCallback = [weak] {
        auto page = weak.lock();
        if (!page) return;
        // loadData would return silently while a request runs, leaving the loading indicator
        // turning, so this case and the end of the list stop it here.
        if (page->currentRequestOperation || !page->hasMore) return page->stopLoadingMore();
        page->loadData();
    };

    // The dismiss layer and the reply bar, just below the visible area.
    const CGRect bounds = view()->bounds();
    backView = make<UIView>(bounds);
    backView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSCommentViewController::Tap));
    auto swipe = make<UISwipeGestureRecognizer>(me, &BBSCommentViewController::handleSwipeFrom);
    // One recognizer covers both vertical directions, as the direction values are bit flags.
    swipe->direction = UISwipeGestureRecognizerDirectionUp | UISwipeGestureRecognizerDirectionDown;
    backView->addGestureRecognizer(swipe);
    // The layer goes in before the bar, so the bar lies above it and keeps its own touches.
    view()->addSubview(backView);
    commentInputTextView = make<BBSCommentInputView>(CGRect{0, bounds.size.height, bounds.size.width, kBarHeight});
    commentInputTextView->delegate = std::static_pointer_cast<BBSCommentInputViewDelegate>(me);
    commentInputTextView->inputTextView->setDelegate(std::static_pointer_cast<UITextViewDelegate>(me));
    view()->addSubview(commentInputTextView);
    auto center = NSNotificationCenter::defaultCenter();
    // Passing the text view as the object limits this registration to changes in the bar's own
    // field; edits in other text views do not reach textViewEditChanged.
    center->addObserver(me, &BBSCommentViewController::textViewEditChanged, UITextViewTextDidChangeNotification,
                        commentInputTextView->inputTextView);
    // The layer takes touches meant for the table, so it stays hidden unless the page opens ready
    // for a reply. In that case the placeholder names the person being answered.
    if (isShowInputView) {
        backView->setHidden(false);
        setPlaceholder("回复 " + commentName + ": ");
    } else {
        backView->setHidden(true);
    }
    center->addObserver(me, &BBSCommentViewController::keyboardWillChangeFrame, UIKeyboardWillChangeFrameNotification);

    // Keeps the id the page was opened with, apart from postsid, which loadData sends.
    originPostid = postsid;
    commentArray.clear();
    // A cursor of 0 asks for the first page, so list and cursor are reset together before the
    // first load; a stale cursor would skip replies.
    currentCoursor = 0;
    isComment = false;
    loadData();
}

void BBSCommentViewController::popBack() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Floors 1 to 3 have fixed names and later ones are numbered: 2 gives 板凳, 7 gives 7楼. Numbers
// below 1 get the same title as floor 1. The 32-byte buffer holds the digits of a 64-bit number
// and the three-byte suffix.
std::string BBSCommentViewController::titleForFloor(long floor) {
    if (floor <= 1) return "沙发";
    if (floor == 2) return "板凳";
    if (floor == 3) return "地板";
    char title[32];
    std::snprintf(title, sizeof title, "%ld楼", floor);
    return title;
}

// Loads the next page of replies from currentCoursor; the first load, scrolling up and the error
// view's retry all come through here. Postsid and cursor are read when the request is made, so
// they must be right before the call.
void BBSCommentViewController::loadData() {
    // One list request at a time: a second one would append its page twice.
    if (currentRequestOperation) return;
    BBSErrorView::removeErrorViewFromView(view());
    // The progress view is for an empty page; with replies on screen, the table's own loading
    // indicator is enough.
    if (commentArray.empty()) BBSViewKit::showProgress(view());
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    currentRequestOperation = BBSThreadAPI::requestCommentBrowseWithPostId(
        postsid, currentCoursor,
        [weak](const Json& reply, const BBSCommentBrowseResult& result, const Ref<VXCNRequestParams>&,
               const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            const long code = jsonLong(reply, "code");
            // This shows the message and does not return: the test below still runs, and as the
            // code is not success it ends in loadFailed, which clears the busy mark.
            if (code == BBSReplyCode::deleted) me->showPromptViewWithContent("该评论已被删除");
            // A success code without a floor counts as a failure, because the lines below and the
            // table's first section need postModel.
            if (code != BBSReplyCode::success || !result.postModel) return me->loadFailed();
            me->postModel = result.postModel;
            // Pages are appended in the order they arrive. The first page takes the same path, as
            // the array is empty then.
            me->commentArray.insert(me->commentArray.end(), result.commentModelArray.begin(), result.commentModelArray.end());
            me->hasMore = result.hasMore;
            me->setScrollUpToLoadMoreEnabled(result.hasMore);
            me->isAdmin = result.isAdmin;
            me->currentRequestOperation = nullptr;
            BBSViewKit::hideProgress(me->view());
            me->stopLoadingMore();
            // The reload comes after floor, replies and isAdmin are all stored, since row counts
            // and heights are worked out from them.
            me->tableView->reloadData();
            me->setTitle(titleForFloor(static_cast<long>(me->postModel->floor)));
            // Taken from the whole list and not from the new page, so an empty page leaves the
            // cursor where it was. If the last reply has commentId 912, the next request starts
            // from 912.
            me->currentCoursor = me->commentArray.empty() ? 0 : me->commentArray.back()->commentId;
            // isComment marks that the opener must hear of the new state. It is cleared after one
            // report, so later page loads stay silent.
            if (me->isComment) {
                me->reportFloor();
                me->isComment = false;
            }
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->loadFailed();
        });
}

// Common end for a network error and an unusable reply. The busy mark is cleared first, as the
// retry calls loadData, which does nothing while it is set.
void BBSCommentViewController::loadFailed() {
    currentRequestOperation = nullptr;
    BBSViewKit::hideProgress(view());
    stopLoadingMore();
    // Replies already loaded stay on screen when a later page fails; the error view would cover
    // them.
    if (!commentArray.empty()) return;
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    BBSErrorView::showErrorViewInViewController(self<BBSCommentViewController>(), BBSErrorView::kEmptyData,
                                                [weak](const Ref<BBSErrorView>&) {
                                                    if (auto me = weak.lock()) me->loadData();
                                                });
}

// Puts the first three loaded replies into the floor model and hands it to the delegate: with 5
// replies loaded it takes 3, with 2 it takes both. The min keeps the end iterator inside a short
// list. The model is changed in place, so other holders of the same postModel see the new replies
// too.
void BBSCommentViewController::reportFloor() {
    if (!postModel) return;
    postModel->comments.assign(commentArray.begin(),
                               commentArray.begin() + static_cast<long>(std::min<size_t>(3, commentArray.size())));
    if (auto listener = delegate.lock())
        listener->commentViewController_postData_indexPath(self<BBSCommentViewController>(), postModel, indexPath);
}

long BBSCommentViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    // The floor's row appears once the first load has brought postModel; until then both sections
    // are empty.
    if (section == 0) return postModel ? 1 : 0;
    return static_cast<long>(commentArray.size());
}

Ref<UITableViewCell> BBSCommentViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                               const NSIndexPath& path) {
    auto me = self<BBSCommentViewController>();
    const double width = view()->bounds().size.width;
    if (path.section == 0) {
        auto cell =
            std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(table->dequeueReusableCellWithIdentifier("detailCell"));
        if (!cell) cell = make<BBSWonderfulCommentsTableViewCell>(UITableViewCellStyleSubtitle, std::string("detailCell"));
        if (!postModel) return cell;
        // Set on each use, as a dequeued cell may still show earlier data; the floor's width here
        // is the full view width, as in the height method.
        cell->setDataWithCellWidth(width, false, postModel, false, path, false);
        cell->delegate = std::static_pointer_cast<BBSWonderfulCommentsTableViewCellDelegate>(me);
        cell->imagesView->delegate = std::static_pointer_cast<showBigImageViewDelegate>(me);
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
        return cell;
    }
    // A row outside the loaded replies gets a plain empty cell instead of reading past the array;
    // the height method has the matching check.
    if (path.row < 0 || static_cast<size_t>(path.row) >= commentArray.size()) return make<UITableViewCell>();
    const auto& reply = commentArray[static_cast<size_t>(path.row)];
    char identifier[64];
    // The row height is the reuse identifier, so a cell is reused just for rows of the same
    // height: a height of 64.5 gives "64.500000". Width, isAdmin and isOwner must be the same
    // here, in setdata and in the height method, or cell and row would differ in size.
    std::snprintf(identifier, sizeof identifier, "%f",
                  BBSCommentTableViewCell::heightWithData(reply, width - 80, isAdmin, reply->isOwner));
    auto cell = std::dynamic_pointer_cast<BBSCommentTableViewCell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = make<BBSCommentTableViewCell>(UITableViewCellStyleSubtitle, std::string(identifier));
        // Needed once per cell, because a dequeued cell keeps its delegate.
        cell->commentView->delegate = std::static_pointer_cast<statusTextViewDelegate>(me);
    }
    cell->setdata(reply, width - 80, isAdmin, path, reply->isOwner);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    return cell;
}

// Must measure with the same arguments the cell method lays out with: the full width for the
// floor, the width less 80 for a reply. A missing floor or a row out of range gets kNoHeight.
std::optional<CGFloat> BBSCommentViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                   const NSIndexPath& path) {
    const double width = view()->bounds().size.width;
    if (path.section == 0)
        return postModel ? BBSWonderfulCommentsTableViewCell::heightWithCellWidth(width, false, postModel) : kNoHeight;
    if (path.row < 0 || static_cast<size_t>(path.row) >= commentArray.size()) return kNoHeight;
    const auto& reply = commentArray[static_cast<size_t>(path.row)];
    return BBSCommentTableViewCell::heightWithData(reply, width - 80, isAdmin, reply->isOwner);
}

std::optional<CGFloat> BBSCommentViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    return section == 1 && !commentArray.empty() ? kReplyFooterHeight : kNoHeight;
}

Ref<UIView> BBSCommentViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    // The same condition as in the height method, so a footer view is made just where the footer
    // has a height.
    if (section != 1 || commentArray.empty()) return nullptr;
    if (auto footer = table->dequeueReusableHeaderFooterViewWithIdentifier("footeridentifer")) return footer;
    const double width = view()->bounds().size.width;
    auto footer = make<UITableViewHeaderFooterView>(std::string("footeridentifer"));
    footer->setFrame({0, 0, width, kReplyFooterHeight});
    footer->backgroundView = make<UIView>(CGRect{0, 0, width, kReplyFooterHeight});
    footer->backgroundView->setBackgroundColor(UIColor::whiteColor());
    footer->addSubview(footer->backgroundView);
    // The grey strip starts at 50 and ends 10 short of the right edge: at a width of 320 it is 260
    // wide and ends at 310.
    auto strip = make<UIView>(CGRect{50, 0, width - 60, 12});
    strip->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    footer->addSubview(strip);
    return footer;
}

std::optional<bool> BBSCommentViewController::wonderfulCommentsTableViewCell_isShowKeyBoard(
    const Ref<BBSWonderfulCommentsTableViewCell>&, bool show) {
    // The keyboard opens on the cell's request when the page was opened for replying and
    // viewDidLoad has made the bar.
    if (show && isShowInputView && commentInputTextView) commentInputTextView->inputTextView->becomeFirstResponder();
    return true;
}

void BBSCommentViewController::showBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images, int64_t tag) {
    // Tags count from 1 and the browser's index from 0, so tag 3 opens image 2; a tag of 0 or less
    // opens the first.
    BBSPictureBrowsing::present(self<BBSCommentViewController>(), images, tag < 1 ? 0 : static_cast<long>(tag - 1));
}

void BBSCommentViewController::messageShow(const std::string& text) {
    // The check comes first because asking for view() on an unloaded page would load it in UIKit.
    if (isViewLoaded()) HUDView::showMessage(text, view());
}

// Shown in the navigation controller's view, so the message does not go away with this page's own
// view. Without a navigation controller nothing is shown.
void BBSCommentViewController::showPromptViewWithContent(const std::string& text) {
    auto navigation = navigationController();
    if (navigation && navigation->view()) HUDView::showMessage(text, navigation->view());
}
