// The thread page's answers to actions on the thread as a whole: the bottom bar's share,
// comment and praise, the more menu (collect, report, delete) and the moderator's bar
// (feature, pin, delete, mute the author). Each change goes to the server first; the opening
// list hears of it through the page's delegate.

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSProfileAlert.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/groups/pages/BBSGroupsUserReportViewController.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/details/BBSPictureBrowsing.h"
#include "forum/ui/BBSConfirmAlert.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"

// The order is a contract with menuSelected, which acts on the index alone: 0 collects or
// uncollects, 1 reports, 2 deletes. The owner's extra row must stay last so that the first two
// keep their places.
std::vector<std::string> BBSArticleDetailsViewController::menuItemsFor(bool collected, bool owner) {
    std::vector<std::string> items{collected ? "取消收藏" : "收藏", "举报"};
    if (owner) items.emplace_back("删除");
    return items;
}

// Tag 0 shares without asking for a login, while 1 (comment) and 2 (praise) go through afterLogin;
// other tags do nothing. The closures hold the page weakly, so waiting for a login does not keep
// it alive, and nothing happens if it has gone by then.
void BBSArticleDetailsViewController::articleDetailstatusToolbar_didClickButton_button_thread(const Ref<BBSStatusToolbar>& bar,
                                                                                              int32_t tag,
                                                                                              const Ref<UIButton>& button,
                                                                                              const Ref<BBSThreadModel>& thread) {
    if (tag == 0) {
        BBSFramework::sharedInstance()->bbsShareWithDictionary(shareDict, self<BBSArticleDetailsViewController>());
        VXLogStat::event("BBS_UmengClickThreadShare", std::nullopt, std::nullopt);
        return;
    }
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    if (tag == 1)
        return afterLogin([weak, button] {
            if (auto me = weak.lock()) me->openReplyBox(button);
        });
    if (tag == 2)
        afterLogin([weak, bar, button, thread] {
            if (auto me = weak.lock()) me->praiseThread(bar, button, thread);
        });
}

// Toggles the praise: asks the server for the opposite of isZan, and changes the model, the button
// and the toolbar only on a success code. The button stays disabled while the request runs, so a
// second tap cannot send the same toggle twice.
void BBSArticleDetailsViewController::praiseThread(const Ref<BBSStatusToolbar>& bar, const Ref<UIButton>& button,
                                                   const Ref<BBSThreadModel>& thread) {
    if (!threadModelData) return;
    if (button) button->setEnabled(false);
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    // The reply works on this captured model, not on whatever threadModelData holds by then, so
    // the count and flag that change belong to the thread that was asked about.
    auto thread0 = threadModelData;
    BBSThreadAPI::requestPraiseThreadWithThreadId(
        thread0->threadId, 1, thread0->isZan ? 0 : 1,
        [weak, bar, button, thread, thread0](const Json& reply, const Json&, const Ref<VXCNRequestParams>&,
                                             const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            if (button) button->setEnabled(true);
            const long code = jsonLong(reply, "code");
            if (code == BBSReplyCode::muted) return me->messageShow("您已被禁言");
            if (code == BBSReplyCode::nicknameTaken || code == BBSReplyCode::nicknameTakenElsewhere ||
                code == BBSReplyCode::avatarMissing) {
                if (code == BBSReplyCode::avatarMissing) BBSViewKit::hideProgress(me->view());
                Weak<BBSArticleDetailsViewController> again = me;
                // A nickname or avatar problem can be put right by the user, so the alert gets a
                // closure that replays the praise tap as tag 2, passing the login check again. The
                // nullptr fills the place where floorReplied passes a closure to re-enable its
                // button; here that has already been done.
                return BBSProfileAlert::ask(
                    me, code, nullptr,
                    [again, bar, button, thread] {
                        if (auto page = again.lock())
                            page->articleDetailstatusToolbar_didClickButton_button_thread(bar, 2, button, thread);
                    },
                    "昵称重复，请修改昵称");
            }
            // The praise and its count change only when the server took it.
            if (code != BBSReplyCode::success) return;
            // The new state is worked out from the model, which has not changed yet: an unpraised
            // thread with 7 praises becomes praised with 8, and a praised one with 8 goes back to
            // 7.
            const bool praised = !thread0->isZan;
            thread0->threadZans += praised ? 1 : -1;
            thread0->isZan = praised;
            if (button) {
                button->setTitleColor(praised ? UIColor_VXCommon::bbs_orange() : UIColor_VXCommon::bbs_grey_500(),
                                      UIControlStateNormal);
                button->setImage(
                    UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(praised ? "ic_bbs_praise_s.png" : "ic_bbs_praise_n.png"),
                    UIControlStateNormal);
                button->setTitle(BBSWonderfulCommentsTableViewCell::praiseTitle(thread0->threadZans), UIControlStateNormal);
            }
            if (me->toolbar) me->toolbar->setZansNumbet(thread0->threadZans, praised);
        },
        [weak, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (!weak.lock()) return;
            if (button) button->setEnabled(true);
        });
}

// Opens the more menu after login. The model is tested again inside the closure, because the check
// made before the login says nothing about the moment it runs.
void BBSArticleDetailsViewController::omission() {
    if (!threadModelData) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    afterLogin([weak] {
        auto me = weak.lock();
        if (!me || !me->threadModelData) return;
        if (me->menuPopover) me->menuPopover->dismissMenu();
        // Each row is 44 high: the owner's three rows take 132, the two of other users 88. This
        // has to agree with the number of items menuItemsFor puts in collectionArray.
        const double height = me->threadModelData->isOwner ? 132 : 88;
        // The menu is 100 wide and ends 10 short of the right edge: in a view 375 wide it runs
        // from 265 to 365.
        me->menuPopover =
            make<PopoverMenuView>(CGRect{me->view()->bounds().size.width - 110, 54, 100, height}, me->collectionArray);
        // The page owns the popover and the popover owns this closure, so a strong reference to
        // the page here would form a cycle and neither would be freed.
        Weak<BBSArticleDetailsViewController> again = me;
        me->menuPopover->didSelectItem = [again](const Ref<PopoverMenuView>&, long index) {
            if (auto page = again.lock()) page->menuSelected(index);
        };
        auto navigation = me->navigationController();
        me->menuPopover->showInView(navigation ? navigation->view() : me->view());
    });
}

void BBSArticleDetailsViewController::menuSelected(long index) {
    if (menuPopover) menuPopover->dismissMenu();
    if (!threadModelData) return;
    auto me = self<BBSArticleDetailsViewController>();
    Weak<BBSArticleDetailsViewController> weak = me;
    const int64_t id = threadModelData->threadId;
    if (index == 0) {
        // Only one collect request runs at a time. Further taps are ignored until the success or
        // the failure handler clears the flag.
        if (isCollectionUsed) return;
        isCollectionUsed = true;
        BBSThreadAPI::requestcollectThreadOperteWithThreadId(
            id, threadModelData->isCollected ? 0 : 1,
            [weak, id](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                auto me = weak.lock();
                if (!me || !me->threadModelData) return;
                auto thread = me->threadModelData;
                me->isCollectionUsed = false;
                if (jsonLong(reply, "code") != BBSReplyCode::success)
                    return me->messageShow(thread->isCollected ? "取消收藏失败" : "收藏失败");
                const bool collected = !thread->isCollected;
                // The menu's titles are rebuilt at once, so the next opening of the menu offers
                // the opposite action.
                me->collectionArray = menuItemsFor(collected, thread->isOwner);
                me->messageShow(collected ? "收藏成功" : "取消收藏成功");
                // The listener is given the new state as an argument, because the model itself is
                // changed only after this call.
                if (auto listener = me->delegate.lock())
                    listener->articleDetailsViewController_threadId_isCollection_communityCollectionTopic(
                        me, id, collected, "communityCollectionTopic");
                thread->isCollected = collected;
            },
            [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                auto me = weak.lock();
                if (!me || !me->threadModelData) return;
                me->isCollectionUsed = false;
                // The model still holds the old state here, so a collected thread means that it
                // was the uncollecting that failed.
                me->messageShow(me->threadModelData->isCollected ? "取消收藏失败" : "收藏失败");
            });
    } else if (index == 1) {
        auto form = make<BBSGroupsUserReportViewController>();
        form->threadId = std::to_string(id);
        form->threadType = "1";
        if (auto navigation = navigationController()) navigation->pushViewController(form, true);
        // Marks that the page is left for another one, so viewWillAppear hides the reply box on
        // return.
        isPost = true;
    } else if (index == 2 && threadModelData->isOwner) {
        BBSConfirmAlert::ask(me, "是否删除帖子", nullptr, [weak] {
            if (auto page = weak.lock()) page->deleteThread(nullptr);
        });
    }
}

// Shared by the more menu, which passes a null button, and the moderator's bar, which passes the
// button it disabled. Both outcomes enable that button again; the page closes only on success.
void BBSArticleDetailsViewController::deleteThread(const Ref<UIButton>& button) {
    if (!threadModelData) return;
    Weak<BBSArticleDetailsViewController> weak = self<BBSArticleDetailsViewController>();
    BBSThreadAPI::threadOperteWithThreadId(
        threadModelData->threadId, 1, 1,
        [weak, button](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            auto me = weak.lock();
            if (!me) return;
            if (button) button->setEnabled(true);
            if (jsonLong(reply, "code") != BBSReplyCode::success) return me->messageShow("删除失败");
            me->showPromptViewWithContent("删除成功");
            // The list is told before the page is popped, while the page and its deleteIndexPath
            // are still there to hand over.
            if (auto listener = me->delegate.lock())
                listener->articleDetailsViewController_deleteTreadIndexPath(me, me->deleteIndexPath);
            if (auto navigation = me->navigationController()) navigation->popViewControllerAnimated(true);
        },
        [weak, button](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (button) button->setEnabled(true);
            me->messageShow("删除失败");
        });
}

// Type 0 features, 1 pins, 2 deletes and 3 opens the form that mutes the author. The first three
// disable their button until the work ends or is called off.
void BBSArticleDetailsViewController::articleContentView_buttonType_button_beforeThreadindexPath(
    const Ref<BBSArticleContentView>&, int type, const Ref<UIButton>& button, const NSIndexPath&) {
    if (!threadModelData || !button) return;
    auto me = self<BBSArticleDetailsViewController>();
    Weak<BBSArticleDetailsViewController> weak = me;
    if (type == 0 || type == 1) {
        button->setEnabled(false);
        const bool pin = type == 1;
        // The state is read once, at the tap. The reply uses its opposite, so the result shown is
        // the one the request asked for even if the model changed in between.
        const bool wasSet = pin ? threadModelData->isTop : threadModelData->isGood;
        // The closure below is copied into both handlers before any reply exists. Sharing the
        // string lets the reply handler write the server's text where every copy of the closure
        // can read it.
        auto message = std::make_shared<std::string>();
        auto failed = [weak, button, pin, message] {
            auto page = weak.lock();
            if (!page || !page->threadModelData) return;
            button->setEnabled(true);
            if (pin) return page->messageShow(*message);
            page->messageShow(page->threadModelData->isGood ? "取消加精失败" : "加精失败");
        };
        BBSThreadAPI::threadOperteWithThreadId(
            threadModelData->threadId, pin ? 3 : 2, wasSet ? 0 : 1,
            [weak, button, pin, wasSet, message, failed](const Json& reply, const Json&, const Ref<VXCNRequestParams>&,
                                                         const BBSNetwork::Failure&) {
                auto page = weak.lock();
                if (!page || !page->threadModelData) return;
                *message = jsonText(reply, "message");
                if (jsonLong(reply, "code") != BBSReplyCode::success) return failed();
                auto thread = page->threadModelData;
                const bool now = !wasSet;
                (pin ? thread->isTop : thread->isGood) = now;
                // The title names what the next tap will do, so a thread that has just been pinned
                // gets the title for unpinning.
                BBSArticleContentView::styleModeratorButton(button,
                                                            pin ? (now ? "取消置顶" : "置顶") : (now ? "取消加精" : "加精"), now);
                page->messageShow(pin ? (now ? "置顶成功" : "取消置顶成功") : (now ? "加精成功" : "取消加精成功"));
                button->setEnabled(true);
                if (auto listener = page->delegate.lock()) {
                    if (pin) listener->articleDetailsViewController_threadId_isTop(page, thread->threadId, now);
                    else listener->articleDetailsViewController_threadId_isGood(page, thread->threadId, now);
                }
            },
            [failed](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { failed(); });
    } else if (type == 2) {
        button->setEnabled(false);
        // The first closure gives the button back if the user declines. After a yes, deleteThread
        // takes the button over and enables it when the reply or failure comes.
        BBSConfirmAlert::ask(
            me, "是否删除帖子", [button] { button->setEnabled(true); },
            [weak, button] {
                if (auto page = weak.lock()) page->deleteThread(button);
            });
    } else if (type == 3) {
        articleManageButton = button;
        banedIndexPath = NSIndexPath{0, 2};
        auto form = make<BBSGroupForbidUserViewController>();
        form->forbidDelegate = std::static_pointer_cast<BBSForbidUserDelegate>(me);
        form->speechUserName = threadModelData->threadUserName.value_or("");
        form->forbidUserId = threadModelData->threadUserId;
        // The group id is optional text in the model and a number in the form; a missing or
        // unreadable one becomes 0.
        form->groupID = jsonAsLong(Json(threadModelData->threadForumGroupId.value_or(""))).value_or(0);
        if (auto navigation = navigationController()) navigation->pushViewController(form, true);
        isPost = true;
    }
}

void BBSArticleDetailsViewController::showBigImageViewWithImageArray_curentTag(const std::vector<std::string>& images,
                                                                               int64_t tag) {
    // The tag counts from 1 and the browser from 0: tag 3 opens picture 2, and a tag of 0 or less
    // opens the first. Unlike the pictures of the thread body, these addresses are passed on
    // without a size suffix.
    if (BBSPictureBrowsing::present(self<BBSArticleDetailsViewController>(), images, tag < 1 ? 0 : static_cast<long>(tag - 1)))
        isPost = true;
}
