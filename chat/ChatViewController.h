#pragma once
// The chat screen the app pushes to talk with one user or one group: its own bar with the
// peer's title and buttons, the message list below it, and around the list what depends on the
// peer: the permission check of teacher chats (the institution assistant's bar and the
// forbidden input), the customer-service greeting, and the end of a visitor's temporary chat.

#include <optional>
#include <string>

#include "chat/list/VXChatViewController.h"
#include "chat/OpenChat.h"
#include "chat/model/VXChatInfo.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/popups/BarAnimatonControl.h"

class ChatViewController : public BaseViewController, public IMUserInfoChangedDelegate, public OpenChat {
public:
    static constexpr const char* kOrgForbidText = "对该老师的咨询统一由老师助理为您处理，点击此处去咨询";
    static constexpr const char* kForbidInputText = "前去咨询老师助理 >";
    static constexpr CGFloat kOrgBarHeight = 36;

    explicit ChatViewController(const Ref<VXChatInfo>& chatInfo) : vxChatInfo(chatInfo) {}
    // The IM library's user (or group, for a group id above 0); no record gives no target.
    static Ref<ChatViewController> withIds(long userId, long userRole, long groupId);
    // initWithContact: a user, a group, a conversation or any other contact row.
    template <class Contact> static Ref<ChatViewController> withContact(const Contact& contact) {
        return make<ChatViewController>(VXChatInfo::withContact(contact));
    }

    const Ref<VXChatInfo> vxChatInfo;
    int64_t chatContactId() const override { return vxChatInfo ? vxChatInfo->getContactId() : 0; }
    Ref<VXChatViewController> vxChatVC;
    std::optional<std::string> textMessage;
    Json permitchatDic;  // the forbidding permission reply's result; null otherwise

    Ref<BarAnimatonControl> orgForbidAnimationControl();
    Ref<BarAnimatonControl> kefuBarAnimationControl();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppealedFistHangdle() override;
    void setUpView() override;
    void backAction(const Ref<NSObject>& sender) override;
    void didUserInfoChanged(const Ref<User>& user) override;

    void checkOrgPermitchatWithCallBack(std::function<void(bool)> callback);
    void gotoChatWithOrgKefu();
    void networkChanged(const NSNotification& note);
    bool isMySendMessage() const;

private:
    void updateTitle();
    void setupBarButtonItem();
    Ref<BarAnimatonControl> orgBar_, kefuBar_;
    Ref<NSObject> leaveAlertDelegate_;
};
