// The reply page's writing: the reply target (the floor or one reply), the bar over the
// keyboard growing with the text, the length limit, sending, deleting a reply and praising
// the floor. Every change goes to the server first.

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/thread/details/BBSFloorPraise.h"
#include "forum/ui/BBSConfirmAlert.h"
#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"

// Runs the action only once the host reports a logged-in user; otherwise its message is shown, if
// there is one. The callers' actions hold the page weakly too, since the host keeps them for as
// long as the login takes.
void BBSCommentViewController::afterLogin(std::function<void()> action) {
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak, action](const Ref<BBSUser>&, bool loggedIn, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            if (loggedIn) return action();
            if (message && !message->empty()) me->messageShow(*message);
        },
        self<BBSCommentViewController>());
}

void BBSCommentViewController::setPlaceholder(const std::string& text) {
    auto input = commentInputTextView->inputTextView;
    input->setFont(UIFont::systemFontOfSize(14));
    input->textColor = UIColor_VXCommon::bbs_grey_600();
    input->placeholder = text;
    input->placeholderColor = UIColor_VXCommon::bbs_grey_300();
    // Asks for a redraw, so a changed placeholder shows even when the text stays the same.
    input->setNeedsDisplay();
}

// Points the bar at a floor (commentId 0) or at one reply. Any draft is dropped, and the ids are
// stored for the send button, which reads postsid and commentid only when it is tapped.
void BBSCommentViewController::target(int64_t postId, int64_t commentId, const std::string& name) {
    auto input = commentInputTextView->inputTextView;
    input->becomeFirstResponder();
    input->setText("");
    postsid = postId;
    commentid = commentId;
    commentName = name;
    setPlaceholder("回复 " + name + ":");
    // Forgets the old draft's height, so the next keyboard notice gives a one-line bar.
    inputTextHeight = 0;
    placeBar(kBarHeight, 33);
}

void BBSCommentViewController::cellmessageButtonClickpost_indexPath(const Ref<BBSAllPostModel>& floor, const NSIndexPath&) {
    if (!floor) return;
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    afterLogin([weak, floor] {
        // Uses originPostid, because target overwrites postsid each time a reply is answered.
        if (auto me = weak.lock()) me->target(me->originPostid, 0, floor->threadUserName.value_or(""));
    });
}

void BBSCommentViewController::statusTextView_postid_commentid_name(const Ref<BBSStatusTextView>&, int64_t postId,
                                                                    int64_t commentId, const std::string& name) {
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    afterLogin([weak, postId, commentId, name] {
        if (auto me = weak.lock()) me->target(postId, commentId, name);
    });
}

// Puts the bar on top of the keyboard or just below the visible page, judged from keyboardF, which
// must be in the view's coordinates. In a view 800 high with a keyboard of 300 starting at 500, a
// bar of 45 goes to 455; with the keyboard away it goes to 804.
void BBSCommentViewController::placeBar(double barHeight, double textHeight) {
    if (!commentInputTextView) return;
    const CGRect bounds = view()->bounds();
    const bool up = keyboardF.size.height > 0 && keyboardF.origin.y < bounds.size.height;
    const double keyboard = up ? keyboardF.size.height : 0;
    const double top = up ? bounds.size.height - keyboard - barHeight : bounds.size.height + 4;
    commentInputTextView->setFrame({0, top, bounds.size.width, barHeight});
    auto input = commentInputTextView->inputTextView;
    // Set before the layout request: the bar's layoutSubviews takes the text height from this
    // frame and keeps the bottom gap of 4.5.
    input->setFrame({4, barHeight - 4.5 - textHeight, bounds.size.width - 55, textHeight});
    commentInputTextView->setNeedsLayout();
    view()->bringSubviewToFront(commentInputTextView);
}

// Fits the bar to the text, measured with the font and width of the field. Short or empty text
// gets the one-line bar; a height between the limits, say 50, gives a text of 50 in a bar of 65;
// beyond kMostText the bar stops growing and the text scrolls.
void BBSCommentViewController::inputTextFrame() {
    auto input = commentInputTextView->inputTextView;
    inputTextHeight =
        NSString_WidthOrHeight::sizeWithFont(input->text(), UIFont::systemFontOfSize(14), view()->bounds().size.width - 55)
            .height;
    const double h = inputTextHeight;
    if (h < kOneLine || input->text().empty()) placeBar(kBarHeight, 33);
    else if (h > kOneLine && h < kMostText) placeBar(h + 15, h);
    else if (h > kMostText) placeBar(kBarMostHeight, kMostText);
    // Keeps the end of the text in view once it is taller than the field.
    input->scrollRangeToVisible(NSMakeRange(input->textLength(), 0));
}

void BBSCommentViewController::keyboardWillChangeFrame(const NSNotification& notification) {
    if (!commentInputTextView) return;
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // The keyboard's frame is in the window; the page's view may sit below a bar.
    if (view()->window()) end.origin = view()->convertPointFromView(end.origin, nullptr);
    // A keyboard that leaves takes the bar out of sight, also when the text view let go of it
    // first (a send resigns it before the keyboard's notice comes).
    if (end.origin.y >= view()->bounds().size.height) {
        keyboardF = end;
        return placeBar(commentInputTextView->frame().size.height, 33);
    }
    // Another field's keyboard must not move this bar.
    if (!commentInputTextView->inputTextView->isFirstResponder()) return;
    keyboardF = end;
    backView->setHidden(false);
    // backView is raised first; placeBar then raises the bar above it, so the bar stays reachable.
    view()->bringSubviewToFront(backView);
    // A longer draft keeps its size when the keyboard changes, up to the limits; anything else
    // starts at one line.
    if (inputTextHeight > kOneLine) {
        const double height = commentInputTextView->inputTextView->frame().size.height;
        placeBar(std::min(kBarMostHeight, inputTextHeight + 15), std::min(kMostText, height));
    } else {
        placeBar(kBarHeight, 33);
    }
}

void BBSCommentViewController::textViewDidBeginEditing(const Ref<UITextView>&) { backView->setHidden(false); }

// Closes the keyboard but keeps the draft and its target. An empty keyboardF makes placeBar treat
// the keyboard as gone and move the bar out of sight.
void BBSCommentViewController::Tap() {
    commentInputTextView->inputTextView->resignFirstResponder();
    backView->setHidden(true);
    keyboardF = {};
    placeBar(commentInputTextView->frame().size.height, commentInputTextView->inputTextView->frame().size.height);
}

void BBSCommentViewController::handleSwipeFrom() { Tap(); }

bool BBSCommentViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                                                const std::string& text) {
    // An empty replacement is a deletion, which cannot break the limit.
    if (text.empty() || !textView) return true;
    inputTextFrame();
    if (BBSTextLimit::takeChange(*textView, range, text, static_cast<unsigned long>(kReplyLimit))) return true;
    // takeChange was given the text view itself, so the bar is measured again before the change is
    // refused.
    inputTextFrame();
    messageShow("内容超过500个字的限制");
    return false;
}

// Runs after the text has changed and so also catches text that did not pass through the check
// above.
void BBSCommentViewController::textViewEditChanged(const NSNotification&) {
    inputTextFrame();
    auto input = commentInputTextView->inputTextView;
    // Text still being composed in an input method is left alone, as cutting it would disturb the
    // composition; the limit applies at a later change.
    if (BBSTextLimit::composing(*input)) return;
    if (input->textLength() > static_cast<unsigned long>(kReplyLimit)) {
        input->setText(BBSTextLimit::cutTo(input->text(), kReplyLimit));
        messageShow("内容超过500个字的限制");
    }
}

// Sends the trimmed text to the stored target. The field is cleared only on success, so after a
// failure the user can send the same text again.
void BBSCommentViewController::bbsommentInputView_didClickButton_button(const Ref<BBSCommentInputView>& bar, int32_t,
                                                                        const Ref<UIButton>& button) {
    if (!bar) return;
    auto input = bar->inputTextView;
    // Blocks a second send while this one runs; each way out below has to enable the button again.
    if (button) button->setEnabled(false);
    input->resignFirstResponder();
    std::string text =
        NSString_stringByTrimmingCharactersInSet(input->text(), NSCharacterSet::whitespaceAndNewlineCharacterSet());
    input->setText(text);
    if (text.empty()) {
        messageShow("回复内容不能为空");
        if (button) button->setEnabled(true);
        return;
    }
    text = BBSTextLimit::cutTo(text, kReplyLimit);
    BBSViewKit::showProgress(view());
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    BBSThreadAPI::requestaddCommentWithpostid(
        postsid, commentid, text,
        [weak, bar, button](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            // Done before the code is looked at, so every outcome leaves the page usable.
            BBSViewKit::hideProgress(me->view());
            if (button) button->setEnabled(true);
            const long code = jsonLong(reply, "code");
            if (code == BBSReplyCode::muted) return me->isUserBaned("您已被禁言");
            // These codes ask the user to complete the profile; afterwards the same tap is
            // replayed, which reads the text and target afresh. The page is held weakly while the
            // alert is open.
            if (code == BBSReplyCode::nicknameTaken || code == BBSReplyCode::nicknameTakenElsewhere ||
                code == BBSReplyCode::avatarMissing) {
                Weak<BBSCommentViewController> again = me;
                return BBSProfileAlert::ask(me, code, nullptr, [again, bar, button] {
                    if (auto page = again.lock()) page->bbsommentInputView_didClickButton_button(bar, 1, button);
                });
            }
            if (code != BBSReplyCode::success) return me->messageShow("回复失败");
            if (me->postModel) me->postModel->threadPosts += 1;
            // With all pages loaded the new reply has to be fetched now; otherwise it is left to
            // the paging still to come.
            if (!me->hasMore) {
                me->isComment = true;
                me->loadData();
            }
            me->tableView->reloadData();
            me->commentInputTextView->inputTextView->resignFirstResponder();
            me->commentInputTextView->inputTextView->setText("");
            me->backView->setHidden(true);
            me->inputTextHeight = 0;
            me->messageShow("回复成功");
        },
        [weak, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            BBSViewKit::hideProgress(me->view());
            if (button) button->setEnabled(true);
            me->messageShow("回复失败");
        });
}

// Asks first, and takes the row out only after the server has confirmed.
void BBSCommentViewController::statusTextView_commentId_deleteIndexPath(const Ref<BBSStatusTextView>&, int64_t commentId,
                                                                        const NSIndexPath&) {
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    BBSConfirmAlert::ask(self<BBSCommentViewController>(), "是否删除该回复", nullptr, [weak, commentId] {
        // Despite its name this request deletes the reply with the given id.
        BBSThreadAPI::requestaddCommentWithCommentid(
            commentId,
            [weak, commentId](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me) return;
                if (jsonLong(reply, "code") != BBSReplyCode::success) return me->messageShow("删除失败");
                me->messageShow("删除成功");
                // The row by its id: a page may have been appended while the request ran.
                std::erase_if(me->commentArray,
                              [commentId](const Ref<BBSCommentModel>& c) { return c && c->commentId == commentId; });
                if (me->postModel) me->postModel->threadPosts -= 1;
                me->tableView->reloadData();
                me->reportFloor();
                // The cursor is the id of the last row left, so that paging goes on from there: if
                // 12 is deleted from 5, 8, 12 it becomes 8, and an emptied list starts again at 0.
                me->currentCoursor = me->commentArray.empty() ? 0 : me->commentArray.back()->commentId;
            },
            [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                if (auto me = weak.lock()) me->messageShow("删除失败");
            });
    });
}

// Puts the login check in front of praiseFloor; a retry comes back through here and is checked
// again.
void BBSCommentViewController::cellPraiseButtonClick_button_indexPath_wonderfulCell(
    const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button, const NSIndexPath& path,
    const Ref<BBSWonderfulCommentsTableViewCell>& cell) {
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    afterLogin([weak, floor, button, path, cell] {
        if (auto me = weak.lock()) me->praiseFloor(floor, button, path, cell);
    });
}

// Gives BBSFloorPraise three callbacks: one shows a message, one repeats the tap, one takes over
// the praised floor. The cell is held weakly for the repeat, since it may be gone by then, in
// which case null is passed on.
void BBSCommentViewController::praiseFloor(const Ref<BBSAllPostModel>& floor, const Ref<UIButton>& button,
                                           const NSIndexPath& path, const Ref<BBSWonderfulCommentsTableViewCell>& cell) {
    if (!floor) return;
    Weak<BBSCommentViewController> weak = self<BBSCommentViewController>();
    Weak<BBSWonderfulCommentsTableViewCell> weakCell = cell;
    BBSFloorPraise::send(
        self<BBSCommentViewController>(), originPostid, floor, button, cell,
        [weak](const std::string& text) {
            if (auto me = weak.lock()) me->messageShow(text);
        },
        [weak, floor, button, path, weakCell] {
            if (auto me = weak.lock())
                me->cellPraiseButtonClick_button_indexPath_wonderfulCell(floor, button, path, weakCell.lock());
        },
        [weak, floor] {
            auto me = weak.lock();
            if (!me) return;
            me->postModel = floor;
            // The listener gets the page's own indexPath, the floor's row where this page was
            // opened, not the row tapped here.
            if (auto listener = me->delegate.lock())
                listener->commentViewController_zanpostData_indexPath(me, floor, me->indexPath);
        });
}

// Opens the home page of the floor's author; a floor without a homepage passes an empty string.
void BBSCommentViewController::celluserTapWithPostData(const Ref<BBSAllPostModel>& floor) {
    if (!floor) return;
    BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(std::to_string(floor->threadUserNumber),
                                                                        floor->threadUserRole, floor->homepage.value_or(""),
                                                                        self<BBSCommentViewController>());
}

// Opens the reply's author, not the user being answered: the number and role come from the
// threadUser* members.
void BBSCommentViewController::statusTextView_commentData(const Ref<BBSStatusTextView>&, const Ref<BBSCommentModel>& reply) {
    if (!reply) return;
    BBSFramework::sharedInstance()->bbsNavigateToUserHomePageWithUserID(std::to_string(reply->threadUserNumber),
                                                                        reply->threadUserRole, reply->homepage.value_or(""),
                                                                        self<BBSCommentViewController>());
}
