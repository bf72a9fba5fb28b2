// The thread page's answers to touches in its floors and replies: deleting one's own floor,
// praising a floor, answering a floor or a reply on the reply page, the authors' home pages,
// deleting a reply, and the moderator's menu of a floor. Every change goes to the server first
// and then to the page's own lists.

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/thread/details/BBSFloorPraise.h"
#include "forum/ui/BBSConfirmAlert.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSLog.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/controllers/UINavigationController.h"

// Maps a table section to the list behind it: 0 and 1 are the two floor lists, any other section
// gives null. The pointer is to the page's own member, so erasing or assigning through it changes
// what the table shows after the next reload.
std::vector<Ref<BBSAllPostModel>>* BBSArticleDetailsViewController::floorsAt(const NSIndexPath& path) {
    if (path.section == 0) return &goodPostsModelDataArray;
    if (path.section == 1) return &allPostsModelDataArray;
    return nullptr;
}

// Bounds-checked access for paths that may be out of date: with three floors row 2 gives the last
// one, row 3 and row -1 give null. Callers working after a request or on another page's return
// rely on this instead of indexing directly.
Ref<BBSAllPostModel> BBSArticleDetailsViewController::floorAt(const NSIndexPath& path) {
    auto* list = floorsAt(path);
    if (!list || path.row < 0 || static_cast<size_t>(path.row) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(path.row)];
}

// Runs the action only if the login succeeds and the page still exists. The page is held weakly,
// so a login left open does not keep it alive. A failed login shows its message if there is one;
// an empty or missing message ends it quietly.
void BBSArticleDetailsViewController::afterLogin(std::function<void()> action) {
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak, action](const Ref<BBSUser>&, bool loggedIn, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            if (loggedIn) return action();
            if (message && !message->empty()) me->messageShow(*message);
        },
        self<BBSArticleDetailsViewController>());
}

// Sends the deletion and touches the lists only once the server has confirmed it. The button may
// be null, as it is when the call comes from the moderator's menu; otherwise it arrives disabled
// and is enabled again on every answer.
void BBSArticleDetailsViewController::removeFloor(const NSIndexPath& path, const Ref<UIButton>& button) {
    auto floor = floorAt(path);
    if (!floor) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    // Copied out before the request, because the row may hold another floor by the time the answer
    // comes.
    const int64_t postId = floor->postId;
    BBSThreadAPI::requestDeletePostWithPostId(
        postId,
        [weak, path, button, postId](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            // Before the code is checked, so a refused deletion also gives the button back and the
            // reader can try again.
            if (button) button->setEnabled(true);
            if (jsonLong(reply, "code") != BBSReplyCode::success) return me->messageShow("删除失败");
            me->messageShow("删除成功");
            // The row by its id: the lists may have moved while the request ran.
            if (auto* list = me->floorsAt(path))
                std::erase_if(*list, [postId](const Ref<BBSAllPostModel>& f) { return f && f->postId == postId; });
            if (me->threadModelData) {
                // The count is lowered before the toolbar is given the model, so that the toolbar
                // receives the new number.
                me->threadModelData->threadPosts -= 1;
                me->toolbar->setdata(me->threadModelData);
            }
            // Kept equal to the id of the last floor listed, or 0 for an empty list, since the
            // deleted floor may have been that last one: with ids 40, 37, 35, deleting 35 moves it
            // to 37.
            me->currentCoursor = me->allPostsModelDataArray.empty() ? 0 : me->allPostsModelDataArray.back()->postId;
            me->tableView->reloadData();
        },
        [weak, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (button) button->setEnabled(true);
            me->messageShow("删除失败");
        });
}

void BBSArticleDetailsViewController::cellDeleteButtonClick_indexPath_button(const Ref<BBSAllPostModel>&, const NSIndexPath& path,
                                                                             const Ref<UIButton>& button) {
    // Disabled before the question is shown, so a second tap cannot start a second deletion.
    // Cancelling enables it again at once; confirming leaves it off until removeFloor has its
    // answer.
    if (button) button->setEnabled(false);
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    BBSConfirmAlert::ask(
        self<BBSArticleDetailsViewController>(), "是否删除评论",
        [button] {
            if (button) button->setEnabled(true);
        },
        [weak, path, button] {
            if (auto me = weak.lock()) me->removeFloor(path, button);
        });
}

// Only the login step; the work is in praiseFloor, which is separate so that its retry callback
// can run it again without asking for the login here.
void BBSArticleDetailsViewController::cellPraiseButtonClick_button_indexPath_wonderfulCell(
    const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button, const NSIndexPath& path,
    const Ref<BBSWonderfulCommentsTableViewCell>& cell) {
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    afterLogin([weak, floor, button, path, cell] {
        if (auto me = weak.lock()) me->praiseFloor(floor, button, path, cell);
    });
}

// Hands the request to BBSFloorPraise with three callbacks: one shows a message on this page, one
// repeats this call with the same floor and row, one runs at the end to bring the page's list up
// to date.
void BBSArticleDetailsViewController::praiseFloor(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button,
                                                  const NSIndexPath& path, const Ref<BBSWonderfulCommentsTableViewCell>& cell) {
    if (!floor) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    // The retry keeps the cell weakly. If the cell is gone by then, the praise is repeated with a
    // null cell, since only the floor is required here.
    Weak<BBSWonderfulCommentsTableViewCell> weakCell = cell;
    BBSFloorPraise::send(
        self<BBSArticleDetailsViewController>(), floor->postId, floor, button, cell,
        [weak](const std::string& text) {
            if (auto me = weak.lock()) me->messageShow(text);
        },
        [weak, floor, button, path, weakCell] {
            if (auto me = weak.lock()) me->praiseFloor(floor, button, path, weakCell.lock());
        },
        [weak, floor, path] {
            auto me = weak.lock();
            if (!me) return;
            if (auto listed = me->floorAt(path); listed && listed != floor) {
                listed->threadZans = floor->threadZans;
                listed->isZan = floor->isZan;
            }
        });
}

// Opens the reply page in one of two ways: with answer true the input is shown for the named
// person, with answer false the page is just for reading. A commentId of 0 means the floor itself
// is meant and not one of its replies.
void BBSArticleDetailsViewController::openReplyPage(int64_t postId, const NSIndexPath& path, bool answer, const std::string& name,
                                                    int64_t commentId) {
    auto page = make<BBSCommentViewController>();
    page->isShowInputView = answer;
    page->commentName = name;
    page->postsid = postId;
    page->commentid = commentId;
    page->indexPath = path;
    // Makes this page the receiver of the two commentViewController methods below, through which
    // the reply page's changes reach the lists. All fields are filled before the push, because
    // pushing can load the new page's view.
    page->delegate = std::static_pointer_cast<BBSCommentViewControllerDelegate>(self<BBSArticleDetailsViewController>());
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
    isComment = true;
}

// Puts the returned floor object in place of the listed one, so everything in the row, replies
// included, comes from the reply page. A null floor or a row that no longer exists is ignored.
void BBSArticleDetailsViewController::commentViewController_postData_indexPath(const Ref<BBSCommentViewController>&,
                                                                               const Ref<BBSAllPostModel>& floor,
                                                                               const NSIndexPath& path) {
    auto* list = floorsAt(path);
    if (!floor || !list || path.row < 0 || static_cast<size_t>(path.row) >= list->size()) return;
    (*list)[static_cast<size_t>(path.row)] = floor;
    tableView->reloadData();
}

// Copies just the praise mark and count into the listed floor and leaves the object in place, so
// its replies and other fields stay as this page had them.
void BBSArticleDetailsViewController::commentViewController_zanpostData_indexPath(const Ref<BBSCommentViewController>&,
                                                                                  const Ref<BBSAllPostModel>& floor,
                                                                                  const NSIndexPath& path) {
    auto listed = floorAt(path);
    if (!floor || !listed) return;
    listed->isZan = floor->isZan;
    listed->threadZans = floor->threadZans;
    tableView->reloadData();
}

// Answering needs a login, so the page opens from the callback. The floor is captured itself, so
// its id and name do not depend on the row still being there afterwards.
void BBSArticleDetailsViewController::cellmessageButtonClickpost_indexPath(const Ref<BBSAllPostModel>& floor,
                                                                           const NSIndexPath& path) {
    if (!floor) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    afterLogin([weak, floor, path] {
        if (auto me = weak.lock()) me->openReplyPage(floor->postId, path, true, floor->threadUserName.value_or(""), 0);
    });
}

void BBSArticleDetailsViewController::cellmoreButtonClickpostdata_indexPath(const Ref<BBSAllPostModel>& floor,
                                                                            const NSIndexPath& path) {
    // Reading the remaining replies needs no login: no input is shown and nobody is named.
    if (floor) openReplyPage(floor->postId, path, false, "", 0);
}

// The user number is passed as text, and a missing home page address as an empty string.
void BBSArticleDetailsViewController::celluserTapWithPostData(const Ref<BBSAllPostModel>& floor) {
    if (!floor) return;
    BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(std::to_string(floor->threadUserNumber),
                                                                        floor->threadUserRole, floor->homepage.value_or(""),
                                                                        self<BBSArticleDetailsViewController>());
}

// Type 1 opens the reply page to answer the given reply, with its commentId passed on. Any other
// type opens nothing and only sets isComment, and that too only after a login.
void BBSArticleDetailsViewController::BBSSingleCommentView_tapType_postid_commentid_name_indexPath(
    const Ref<BBSSingleCommentView>&, int32_t type, int64_t postId, int64_t commentId, const std::string& name,
    const NSIndexPath& path) {
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    afterLogin([weak, type, postId, commentId, name, path] {
        auto me = weak.lock();
        if (!me) return;
        if (type == 1) me->openReplyPage(postId, path, true, name, commentId);
        me->isComment = true;
    });
}

// Opens the home page of a reply's author. It differs from the next method only by the missing
// index path in its name and arguments; that one deletes the reply, so take care not to swap them.
void BBSArticleDetailsViewController::BBSSingleCommentView_commentdata(const Ref<BBSSingleCommentView>&,
                                                                       const Ref<BBSCommentModel>& reply) {
    if (!reply) return;
    BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(std::to_string(reply->threadUserNumber),
                                                                        reply->threadUserRole, reply->homepage.value_or(""),
                                                                        self<BBSArticleDetailsViewController>());
}

// Asks first, then sends the request and removes the reply from its floor once the server
// confirms. There is no cancel callback because no button was disabled beforehand.
void BBSArticleDetailsViewController::BBSSingleCommentView_commentdata_indexPath(const Ref<BBSSingleCommentView>&,
                                                                                 const Ref<BBSCommentModel>& reply,
                                                                                 const NSIndexPath& path) {
    if (!reply) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    // Only the id is carried through the question and the request; the reply object itself is not
    // needed to find the entry again.
    const int64_t commentId = reply->commentId;
    BBSConfirmAlert::ask(self<BBSArticleDetailsViewController>(), "是否删除该回复", nullptr, [weak, commentId, path] {
        BBSThreadAPI::requestaddCommentWithCommentid(
            commentId,
            [weak, commentId, path](const Json& answer, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me) return;
                if (jsonLong(answer, "code") != BBSReplyCode::success) return me->messageShow("删除失败");
                me->messageShow("删除成功");
                if (auto floor = me->floorAt(path)) {
                    std::erase_if(floor->comments,
                                  [commentId](const Ref<BBSCommentModel>& c) { return c && c->commentId == commentId; });
                    floor->threadPosts -= 1;
                }
                // A full reload, because a row's height depends on its floor and changes when a
                // reply goes.
                me->tableView->reloadData();
            },
            [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                if (auto me = weak.lock()) me->messageShow("删除失败");
            });
    });
}

// Shows the two-item menu at the floor's button. The menu's actions take no arguments, so the
// floor and its path are stored first and read back by deleteAction, forbidAction and the mute
// form's result.
void BBSArticleDetailsViewController::cellmanageButtonClickbutton_allpostData_indexPath(const Ref<UIButton>& button,
                                                                                        const Ref<BBSAllPostModel>& floor,
                                                                                        const NSIndexPath& path) {
    if (!floor || !button) return;
    // UIMenuController shows its menu for the current first responder, so the page has to become
    // it before the menu is made visible.
    becomeFirstResponder();
    manageIndexPath = path;
    banedIndexPath = path;
    managePost = floor;
    menuController = UIMenuController::sharedMenuController();
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    auto remove = make<UIMenuItem>("删除", "deleteAction:", [weak] {
        if (auto me = weak.lock()) me->deleteAction();
    });
    // For a floor whose author is already muted the item still appears, but as a statement:
    // forbidAction returns at once for it.
    item2 = make<UIMenuItem>(floor->isBaned ? "已禁言" : "禁言", "forbidAction:", [weak] {
        if (auto me = weak.lock()) me->forbidAction();
    });
    menuController->menuItems = {remove, item2};
    // An empty rectangle in the button's own coordinates: the menu points at the spot 10 from the
    // button's left edge, at its top.
    menuController->setTargetRect({10, 0, 0, 0}, button);
    menuController->setMenuVisible(true, true);
}

// The path is read from manageIndexPath when the question is confirmed. No button is passed, as
// the menu disabled none.
void BBSArticleDetailsViewController::deleteAction() {
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    BBSConfirmAlert::ask(self<BBSArticleDetailsViewController>(), "是否删除评论", nullptr, [weak] {
        if (auto me = weak.lock()) me->removeFloor(me->manageIndexPath, nullptr);
    });
}

// Opens the form that does the muting; nothing is marked here. The result comes back through
// forbidUserController_userID_groupID_isSuccess, so the delegate must be set before the push.
void BBSArticleDetailsViewController::forbidAction() {
    if (!managePost || managePost->isBaned) return;
    auto form = make<BBSGroupForbidUserViewController>();
    form->forbidDelegate = std::static_pointer_cast<BBSForbidUserDelegate>(self<BBSArticleDetailsViewController>());
    form->speechUserName = managePost->threadUserName.value_or("");
    form->forbidUserId = managePost->threadUserId;
    // The group id is kept as text in the thread. A missing thread, a missing id or a text that
    // yields no number all give 0.
    form->groupID = threadModelData ? jsonAsLong(Json(threadModelData->threadForumGroupId.value_or(""))).value_or(0) : 0;
    if (auto navigation = navigationController()) navigation->pushViewController(form, true);
}

// Uses banedIndexPath, not the ids it is given, to decide what was muted. Sections 0 and 1 mean a
// floor of that list; any other section means the thread itself, whose flag is set and whose mute
// button turns grey and dead, as BBSArticleContentView does for a thread that arrives already
// muted.
void BBSArticleDetailsViewController::forbidUserController_userID_groupID_isSuccess(const Ref<BBSGroupForbidUserViewController>&,
                                                                                    int64_t, int64_t, bool isSuccess) {
    if (!isSuccess) return;
    const long row = banedIndexPath.row;
    auto mark = [row](const std::vector<Ref<BBSAllPostModel>>& floors) {
        if (row >= 0 && static_cast<size_t>(row) < floors.size() && floors[row]) floors[row]->isBaned = true;
    };
    if (banedIndexPath.section == 0) mark(goodPostsModelDataArray);
    else if (banedIndexPath.section == 1) mark(allPostsModelDataArray);
    else {
        if (threadModelData) threadModelData->isBaned = true;
        if (articleManageButton) {
            BBSArticleContentView::styleModeratorButton(articleManageButton, "已禁言", true);
            articleManageButton->setEnabled(false);
        }
    }
}

// The menu controller is one object shared by the whole app, which is why its items have to be
// taken out here and are set anew each time a floor's menu opens.
void BBSArticleDetailsViewController::viewWillDisappear(bool animated) {
    BBSTableViewController::viewWillDisappear(animated);
    // The floor menu does not follow the reader to other pages.
    UIMenuController::sharedMenuController()->menuItems.clear();
}
