/*
 * Runs one chat screen around a fixed target, vxChatInfo, which may be null and which the methods
 * therefore test first. Loading sets the title, then builds the message list, the bar buttons and,
 * for role 7, the phone bar. A permission request may later forbid the input; its reply is kept in
 * permitchatDic, which both opens the way to the assistant's chat and stops further checks when
 * the network returns. Leaving is plain for signed-in users, while a visitor's chat with role 7 is
 * also cleared and logged out.
 */
#include "chat/ChatViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "im/core/Service/VXIMManager.h"
#include "network/NetworkNotifications.h"
#include "network/api/APIClient+Contacts.h"
#include "network/core/NetTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// The leave alert's answer: "确定" (the first other button) runs the closure.
class ChatLeaveAlertDelegate : public NSObject, public UIAlertViewDelegate {
public:
    explicit ChatLeaveAlertDelegate(std::function<void()> confirmed) : confirmed_(std::move(confirmed)) {}
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override {
        // Any other button, a null alert or an empty closure does nothing, so cancelling leaves
        // the chat as it was.
        if (alert && index == alert->firstOtherButtonIndex() && confirmed_) confirmed_();
    }

private:
    std::function<void()> confirmed_;
};

// Reads a number that may come as an integer or as text: 12 and "12" both give 12, "12ab" gives
// 12, and "abc", null, true or 3.5 give 0. Callers can't tell a real 0 from an unreadable value.
long jsonInteger(const Json& value) {
    if (value.is_number_integer()) return value.get<long>();
    if (value.is_string()) return std::strtol(value.get<std::string>().c_str(), nullptr, 10);
    return 0;
}
}  // namespace

// A group id above 0 decides alone: with groupId 5 and no such group the result has no target,
// even if userId and userRole would match a user.
Ref<ChatViewController> ChatViewController::withIds(long userId, long userRole, long groupId) {
    auto im = VXIMManager::shareInstance();
    Ref<VXChatInfo> target;
    if (groupId > 0) {
        if (auto group = im->getGroup(groupId)) return withContact(group);
    } else if (auto user = im->getUser(userId, userRole)) {
        return withContact(user);
    }
    // Still a valid controller, with a null target; callers get an empty screen and not a null
    // pointer.
    return make<ChatViewController>(target);
}

void ChatViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    updateTitle();
    setUpView();
    VXIMManager::shareInstance()->addUserInfoChangedDelegate(self<ChatViewController>());
    NSNotificationCenter::defaultCenter()->addObserver(self<ChatViewController>(), &ChatViewController::networkChanged,
                                                       QVLNetworkingReachabilityDidChangeNotification);
}

// Runs on load, on each appearance and on user news, so a changed name or remark shows without
// rebuilding the screen. The remark wins over the peer's own name.
void ChatViewController::updateTitle() {
    if (!vxChatInfo) {
        setTitle(std::string());
        return;
    }
    const std::string remark = vxChatInfo->getContactRemarkName();
    setTitle(remark.empty() ? vxChatInfo->getToName() : remark);
}

void ChatViewController::setUpView() {
    // Without a target the screen stays empty: no list, no buttons, no history.
    if (!vxChatInfo) return;
    vxChatVC = make<VXChatViewController>(vxChatInfo);
    // Handed over before the list's view is first asked for below, so the text is already there
    // when that view loads.
    vxChatVC->textMessage = textMessage;
    addChildViewController(vxChatVC);
    const CGRect bounds = view()->bounds();
    // The list starts under the navigation bar and gives up the same height, so its bottom edge
    // stays at the bottom of the screen's view.
    vxChatVC->view()->setFrame({0, kNavBarHeight, bounds.size.width, bounds.size.height - kNavBarHeight});
    view()->addSubview(vxChatVC->view());
    vxChatVC->didMoveToParentViewController(self<UIViewController>());
    // This controller owns the list and the list owns the block; a strong capture would keep both
    // alive for good.
    Weak<ChatViewController> weak = weakSelf<ChatViewController>();
    vxChatVC->forbidActionBlock = [weak](const Ref<NSObject>&) {
        if (auto me = weak.lock()) me->gotoChatWithOrgKefu();
    };
    setupBarButtonItem();
    if (vxChatInfo->getToRole() == 7) {
        // Must follow the creation of vxChatVC: the bar takes the list's view as its superview
        // when it is first built, and is then cached.
        auto bar = kefuBarAnimationControl();
        Weak<VXChatViewController> list = vxChatVC;
        bar->showWithAnimation(
            [list, bar] {
                auto l = list.lock();
                if (!l || !l->tableView) return;
                CGRect frame = l->tableView->frame();
                // Moves the top down by the bar's height and shortens the table by as much, so the
                // bottom edge stays put. With a 36 high bar, y 0 and height 600 become y 36 and
                // height 564.
                frame.origin.y += bar->frame().size.height;
                frame.size.height -= bar->frame().size.height;
                l->tableView->setFrame(frame);
            },
            nullptr, false);
    }
}

// Chooses the buttons by peer: a chat_t of 1 gets group details and the notice, any other chat
// gets the contact details, except role 7, which gets none. It reads vxChatInfo unchecked;
// setUpView calls it after its own null test.
void ChatViewController::setupBarButtonItem() {
    auto barButton = [](const char* image, const Ref<UIColor>& tint, CGSize size) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({{0, 0}, size});
        button->setImage(UIImage::imageNamed(image), UIControlStateNormal);
        button->setTintColor(tint);
        return button;
    };
    Weak<ChatViewController> weak = weakSelf<ChatViewController>();
    if (vxChatInfo->chat_t == 1) {
        auto members = barButton("ic_groups_gray_big", vx_grey_600(), {30, 44});
        members->accessibilityIdentifier = "chat.group-detail";
        members->addBlock(
            [weak](NSObject*) {
                // The button lives inside this screen, so its block holds the screen weakly and
                // does nothing once the screen is gone.
                auto me = weak.lock();
                if (!me) return;
                me->view()->endEditing(true);
                auto page = kGroupDetailViewController.make(std::to_string(me->vxChatInfo->getToId()));
                // A key can yield no page, and then nothing is pushed.
                if (!page) return;
                page->hidesBottomBarWhenPushed = true;
                if (auto nav = me->navigationController()) nav->pushViewController(page, true);
            },
            UIControlEventTouchUpInside);
        auto notice = barButton("ic_nav_announcement", vx_grey_600(), {30, 44});
        notice->accessibilityIdentifier = "chat.group-notice";
        notice->addBlock(
            [weak](NSObject*) {
                if (auto me = weak.lock(); me && me->vxChatVC) me->vxChatVC->showGroupNotice();
            },
            UIControlEventTouchUpInside);
        addRightBarButtonItems({make<UIBarButtonItem>(members), make<UIBarButtonItem>(notice)});
    } else if (vxChatInfo->getToRole() != 7) {
        auto more = barButton("ic_more_orange_n", vx_orange(), {30, 44});
        more->accessibilityIdentifier = "chat.more-contact";
        more->addBlock(
            [weak](NSObject*) {
                auto me = weak.lock();
                if (!me) return;
                me->view()->endEditing(true);
                auto page = kMyContactorsDetailViewController.make(me->vxChatInfo);
                if (!page) return;
                page->hidesBottomBarWhenPushed = true;
                if (auto nav = me->navigationController()) nav->pushViewController(page, true);
            },
            UIControlEventTouchUpInside);
        addRightBarButtonItem(make<UIBarButtonItem>(more));
    }
}

void ChatViewController::viewWillAppealedFistHangdle() {
    if (!vxChatInfo) return;
    // The result needs no handling here, since the check itself shows the bar and blocks the
    // input.
    if (vxChatInfo->getContactType() == 0) checkOrgPermitchatWithCallBack([](bool) {});
    // The greeting is requested for signed-in users only, and both of its replies are ignored.
    if (!UserDefaultTool::shareInstance()->isAnonymous() && vxChatInfo->getToRole() == 7)
        APIClient::networkIMGetKefuGreetWithSuccess([](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {},
                                                    [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void ChatViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    updateTitle();
    // Ending a visitor's chat is the work of backAction, so the pop gesture is turned off for
    // visitors.
    if (UserDefaultTool::shareInstance()->isAnonymous()) enablePopGest(false);
}

// Asks whether the user may write to this peer; the callback gets true for allowed and false for
// forbidden. With no target or a role other than 0 it returns without a request and without
// calling the callback, so a caller must not wait for an answer in those cases.
void ChatViewController::checkOrgPermitchatWithCallBack(std::function<void(bool)> callback) {
    if (!vxChatInfo || vxChatInfo->getToRole() != 0) return;
    Weak<ChatViewController> weak = weakSelf<ChatViewController>();
    // The success and failure handlers share this one callback; whichever runs calls it.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(callback));
    APIClient::networkIMPermitchatWithUser_number(
        Json(std::to_string(vxChatInfo->getToId())), Json(std::to_string(vxChatInfo->getToRole())), 3,
        [weak, done](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            const bool answered =
                reply && reply->code == ResponseCodeSuccess && reply->result.is_object() && reply->result.contains("org_permit");
            // Only a successful reply with a readable org_permit of 0 forbids the chat. 1 or "1"
            // allows it, and so does a failed reply, a missing field or a screen that has already
            // gone. A field that is present but not a number, such as null, reads as 0 and
            // forbids.
            if (!me || !answered || jsonInteger(reply->result["org_permit"]) != 0) {
                if (*done) (*done)(true);
                return;
            }
            // Stored before the bar appears, because a tap on the bar reads the assistant's ids
            // from here. A filled value also keeps networkChanged from asking again.
            me->permitchatDic = reply->result;
            Weak<VXChatViewController> list = me->vxChatVC;
            me->orgForbidAnimationControl()->showContent(
                kOrgForbidText,
                [list] {
                    auto l = list.lock();
                    if (!l || !l->tableView) return;
                    // The same shift as for the phone bar, here with the fixed height: the table
                    // loses 36 at the top and keeps its bottom edge.
                    CGRect frame = l->tableView->frame();
                    frame.origin.y += kOrgBarHeight;
                    frame.size.height -= kOrgBarHeight;
                    l->tableView->setFrame(frame);
                },
                [] {});
            if (me->vxChatVC && me->vxChatVC->inputController) {
                me->vxChatVC->inputController->setForbidInput(true);
                me->vxChatVC->inputController->setForbidInputMsg(std::string(kForbidInputText));
            }
            if (*done) (*done)(false);
        },
        [done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A request that fails counts as permission, so a lost connection does not block the
            // input.
            if (*done) (*done)(true);
        });
}

// Builds the bar on the first call and returns the same one afterwards, so repeated checks reuse
// it. It sits in this screen's view, just under the navigation bar.
Ref<BarAnimatonControl> ChatViewController::orgForbidAnimationControl() {
    if (orgBar_) return orgBar_;
    orgBar_ = make<BarAnimatonControl>(CGRect{0, kNavBarHeight, UIScreen::mainScreen()->bounds().size.width, kOrgBarHeight},
                                       BarAnimatonControl::kAlignLeft);
    orgBar_->setBackgroundColor(vx_blue_200());
    orgBar_->setVxSuperView(view());
    // The bar is held by orgBar_, so its tap block must not hold the screen in return.
    Weak<ChatViewController> weak = weakSelf<ChatViewController>();
    orgBar_->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->gotoChatWithOrgKefu();
        },
        UIControlEventTouchUpInside);
    return orgBar_;
}

// Also built once and cached, but placed at the top of the list's view, hence y 0 where the other
// bar has kNavBarHeight.
Ref<BarAnimatonControl> ChatViewController::kefuBarAnimationControl() {
    if (kefuBar_) return kefuBar_;
    kefuBar_ = make<BarAnimatonControl>(CGRect{0, 0, UIScreen::mainScreen()->bounds().size.width, kOrgBarHeight},
                                        BarAnimatonControl::kAlignCentre);
    kefuBar_->arrawImageView()->setHidden(true);
    kefuBar_->setBackgroundColor(vx_orange_300());
    kefuBar_->setIconImage(UIImage::imageNamed("ic_mm_call_white_n"));
    std::string phone;
    const Json info = UserDefaultTool::shareInstance()->appInfo();
    // If the app info has no phone text, the label shows its words with no number after them.
    if (info.is_object() && info.contains("phone") && info["phone"].is_string()) phone = info["phone"].get<std::string>();
    // Spaces become dashes for display: "12 34 56" turns into "12-34-56".
    for (auto& c : phone)
        if (c == ' ') c = '-';
    kefuBar_->contentLabel()->setText("拨打客服电话 " + phone);
    if (vxChatVC) kefuBar_->setVxSuperView(vxChatVC->view());
    return kefuBar_;
}

// Works only after a forbidding reply that carries an "org" object; before that, or without a
// navigation controller, a tap has no effect.
void ChatViewController::gotoChatWithOrgKefu() {
    if (!permitchatDic.is_object() || !permitchatDic.contains("org") || !permitchatDic["org"].is_object()) return;
    const Json& org = permitchatDic["org"];
    // Group id 0 sends withIds down its user lookup. If that user has no record, the pushed chat
    // is an empty screen.
    auto chat = kChatViewController.make(jsonInteger(jsonValue(org, "user_number")), jsonInteger(jsonValue(org, "user_role")), 0);
    auto nav = navigationController();
    if (!chat || !nav) return;
    chat->hidesBottomBarWhenPushed = true;
    nav->pushViewController(chat, true);
}

void ChatViewController::networkChanged(const NSNotification& note) {
    if (!note.userInfo.is_object() || !note.userInfo.contains(QVLNetworkingReachabilityNotificationKeyStatus)) return;
    // Status 0 starts no check, and a status that can't be read also counts as 0.
    if (jsonInteger(note.userInfo[QVLNetworkingReachabilityNotificationKeyStatus]) == 0) return;
    // An allowed chat leaves permitchatDic null, so it is checked again at each later change to a
    // nonzero status; a forbidden one is not.
    if (permitchatDic.is_null() && vxChatInfo && vxChatInfo->getContactType() == 0) checkOrgPermitchatWithCallBack([](bool) {});
}

// Tells whether the visitor wrote anything in this chat, by comparing each row's sender with the
// stored visitor's number. Rows without a message are skipped, and without a visitor record the
// number compared is 0.
bool ChatViewController::isMySendMessage() const {
    if (!vxChatVC) return false;
    const Json visitor = UserDefaultTool::shareInstance()->getAnonymousUser();
    const long number = visitor.is_object() ? jsonInteger(jsonValue(visitor, "number")) : 0;
    for (const auto& row : vxChatVC->messageList)
        if (row.message && row.message->sender == number) return true;
    return false;
}

// Takes one of three ways: a plain return for anyone but a visitor talking to role 7, a question
// first if that visitor has written something, and otherwise an immediate end of the visit.
void ChatViewController::backAction(const Ref<NSObject>& sender) {
    auto store = UserDefaultTool::shareInstance();
    if (!store->isAnonymous() || !vxChatInfo || vxChatInfo->getToRole() != 7) {
        BaseViewController::backAction(sender);
        return;
    }
    // Captures nothing, so it can run later from the main queue without depending on this screen.
    auto endVisit = [] {
        auto im = VXIMManager::shareInstance();
        im->clearConversationAndMessage();
        im->logout();
    };
    if (vxChatVC && !vxChatVC->messageList.empty() && isMySendMessage()) {
        const Json visitor = store->getAnonymousUser();
        std::string name = visitor.is_object() && visitor.contains("name") && visitor["name"].is_string()
                               ? visitor["name"].get<std::string>()
                               : std::string();
        std::string leave = "用户XXX已经退出会话";
        // The placeholder is plain ASCII in the literal above, so it is found and its 3 bytes are
        // replaced: the name "Li" gives "用户Li已经退出会话". An empty name simply removes it.
        leave.replace(leave.find("XXX"), 3, name);
        view()->endEditing(true);
        auto me = self<ChatViewController>();
        auto info = vxChatInfo;
        auto answer = make<ChatLeaveAlertDelegate>([me, info, leave, endVisit, sender] {
            // The farewell goes out first. endVisit clears the messages and logs out, so it waits
            // 0.2 seconds and does not follow directly on the send, while the screen closes at
            // once.
            VXSendMessageHelper::sendTextMessage(leave, info);
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.2 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                           endVisit);
            me->BaseViewController::backAction(sender);
        });
        // The local reference ends with this method; the member keeps the delegate for the answer,
        // which comes later.
        leaveAlertDelegate_ = answer;
        auto alert = make<UIAlertView>("", "当前为临时会话，退出会结束会话并删除聊天内容",
                                       std::static_pointer_cast<UIAlertViewDelegate>(answer), std::string("取消"),
                                       std::vector<std::string>{"确定"});
        alert->show();
        // Nothing is closed yet; the screen leaves only if the closure runs.
        return;
    }
    // Nothing was written, so there is no farewell to send and nothing to confirm.
    endVisit();
    BaseViewController::backAction(sender);
}

void ChatViewController::didUserInfoChanged(const Ref<User>& user) {
    // The IM library hands out copies of its records: the target follows its own user's news.
    auto target = vxChatInfo ? vxChatInfo->chatToUser : nullptr;
    // Id and role must both match, since user 5 in role 0 and user 5 in role 2 are different
    // peers. If the news is the target object itself, there is nothing to copy.
    if (user && target && user != target && user->userId == target->userId && user->userRole == target->userRole)
        target->takeValuesFrom(*user);
    updateTitle();
}
