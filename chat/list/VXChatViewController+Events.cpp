// The message list's handling of the cells' named events: avatars open the sender's page,
// pictures the browser, retry resends, voice plays, cards and links open their pages, and a
// phone number is offered as a call.
#include "app/Base/UserDefaultTool.h"
#include "chat/audio/VXChatAudioPlayerHelper.h"
#include "chat/list/VXChatViewController.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "im/core/Models/IMMessageBody.h"
#include "im/core/Models/User.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/AppConfig.h"
#include "network/core/NetTool.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/webkit/UIWebView.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Does nothing when there is no page to show or the list is not inside a navigation controller, so
// callers pass a maker's result on unchecked.
void pushChatPage(UIViewController& list, const Ref<UIViewController>& page) {
    if (!page) return;
    if (auto nav = list.navigationController()) nav->pushViewController(page, true);
}
}  // namespace

// Needs a message, which the event handler below checks. The sender's role decides the page: roles
// 6 and 2 open web addresses, role 0 asks the server for one, and other roles open nothing.
void VXChatViewController::headTapAction(const Ref<IMMessage>& message) {
    auto sender = message->getSenderUser();
    // The user object's id is preferred, and the message's own sender field stands in when no user
    // is attached.
    const long senderId = sender ? sender->userId : message->sender;
    auto me = UserDefaultTool::shareInstance()->getUserInfoDic();
    // A tap on one's own avatar is ignored. The stored number is text, so the id is converted for
    // the comparison.
    if (me && me->number && *me->number == std::to_string(senderId)) return;
    const std::string number = std::to_string(message->sender);
    const std::string mobile = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    switch (message->senderRole) {
        case 6:
            view()->endEditing(true);
            pushChatPage(*this, kBaseWebViewController.make(mobile + "/i/" + number, std::nullopt, false));
            break;
        case 2:
            view()->endEditing(true);
            pushChatPage(*this, kBaseWebViewController.make(mobile + "/x/" + std::to_string(senderId), std::nullopt, false));
            break;
        case 0: {
            view()->endEditing(true);
            // The reply may arrive after the list has closed, so the callbacks hold it weakly and
            // then do nothing.
            Weak<VXChatViewController> weak = weakSelf<VXChatViewController>();
            // The fallback shared by both callbacks: it opens the native page when the request
            // fails, the reply is not a success or the address in it is empty.
            auto nativePage = [weak, number] {
                if (auto list = weak.lock()) pushChatPage(*list, kTeacherDetailsAViewController.make(number, 0L));
            };
            APIClient::networkGetTeacherDetailUrlWithTeacherNum(
                Json(number),
                [weak, nativePage](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                    auto list = weak.lock();
                    if (!list) return;
                    const std::string url = reply && reply->code == ResponseCodeSuccess
                                                ? jsonText(reply->result, "teacher_detail_url")
                                                : std::string();
                    if (url.empty()) nativePage();
                    else VXSURLScheme::sendTotarget_handleWithUrl(list, url);
                },
                [nativePage](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { nativePage(); });
            break;
        }
        default: break;
    }
}

// Dispatches on the event's name; an unknown name falls through without effect. The object and the
// text are unpacked once at the top, and each branch checks the one it needs, since an event may
// carry only one of them.
void VXChatViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) {
    // The cast gives null when the object is missing or is no message.
    auto message = std::dynamic_pointer_cast<IMMessage>(userInfo.object);
    const std::string text = jsonString(userInfo.dictionary, kVXRouterEventUserInfoObject);
    if (eventName == kVXRouterEventChatCellHeadTapEventName) {
        if (message) headTapAction(message);
    } else if (eventName == kVXRouterEventImageBubbleTapEventName) {
        if (!message) return;
        // The keyboard goes away even if the picture then turns out to have no usable address.
        keyBoardHidden();
        // One picture: the message's own, when it has a usable address.
        auto url = IMMessage_ViewModel::imageURL(message);
        if (!url) return;
        if (auto browser = kVXPictueBrowser.make(std::vector<std::string>{*url}, std::vector<std::string>{*url}, 0UL))
            presentViewController(browser, true);
    } else if (eventName == kVXResendButtonTapEventName) {
        if (message) resend(message);
    } else if (eventName == kVXRouterEventAudioBubbleTapEventName) {
        if (!message) return;
        auto player = VXChatAudioPlayerHelper::sharedInstance();
        // The same tap toggles: a playing message is stopped, another one is marked as played and
        // started.
        if (IMMessage_ViewModel::isPlaying(message)) {
            player->stopPlayerWithMessage(message);
        } else {
            message->markPlayed();
            Weak<VXChatViewController> weak = weakSelf<VXChatViewController>();
            // Called back later, so the list is held weakly. An error is shown, and with or
            // without one the table is reloaded so that the cell drops its playing look.
            player->startPlayerWithMessage(message, [weak](const Ref<NSError>& error) {
                auto me = weak.lock();
                if (!me) return;
                if (error) HUDView::showMessage(error->localizedDescription, nullptr, false, 2.0);
                if (me->tableView) me->tableView->reloadData();
            });
        }
        // Redraws at once after the start or stop, without waiting for the player's callback.
        if (tableView) tableView->reloadData();
    } else if (eventName == kRouterEventChatCellBubbleCardEventName) {
        // Null both for a missing message and for a body of another kind, so the check below
        // covers the two cases.
        auto card = message ? std::dynamic_pointer_cast<IMCardMessageBody>(message->messageBody) : nullptr;
        if (!card) return;
        // Type 1 opens the native page by the card's number and ignores its address; other types
        // open the address, and without one the tap does nothing.
        if (card->type == 1) {
            auto page = kTeacherDetailsAViewController.make(card->number, 0L);
            // Has to be set before the push, because the navigation controller reads it while
            // pushing.
            if (page) page->hidesBottomBarWhenPushed = true;
            pushChatPage(*this, page);
        } else if (!card->url.empty()) {
            pushChatPage(*this, kBaseWebViewController.make(card->url, std::nullopt, false));
        }
    } else if (eventName == kVXRouterEventLinkName) {
        if (!text.empty()) pushChatPage(*this, kBaseWebViewController.make(text, std::nullopt, false));
    } else if (eventName == kVXRouterEventPhoneCall) {
        // Without a number the load would go to a bare "tel:" address.
        if (text.empty()) return;
        // Made once, never shown: the platform offers the call for a tel: load.
        if (!phoneCallWebView) {
            phoneCallWebView = make<UIWebView>(CGRectZero);
        }
        // The web view is kept beyond this call, as the load goes on after the handler returns;
        // later calls reuse it.
        phoneCallWebView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + text)));
    }
}
