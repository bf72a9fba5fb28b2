/*
 * Ties the chat screens' typed keys to the code that builds them, so a caller can make a chat or a
 * call screen from a key and plain arguments. The makers take effect only once registerChatScreens
 * has run, so it has to come before the first use of either key.
 */
#include "chat/ChatScreens.h"

#include "chat/ChatViewController.h"
#include "chat/call/ThreeSideCallViewController.h"
#include "ui/base/ScreenKeys.h"

void registerChatScreens() {
    kChatViewController.registerMaker(
        [](int64_t userId, int64_t userRole, int64_t groupId, ScreenArgs::ChatFields fields) -> Ref<UIViewController> {
            auto chat = ChatViewController::withIds(userId, userRole, groupId);
            chat->hidesBottomBarWhenPushed = true;
            // An absent text leaves the controller's own textMessage unset. It is set before the
            // screen is returned, because setUpView copies it to the message list.
            if (fields.textMessage) chat->textMessage = std::move(fields.textMessage);
            return chat;
        });
    // The green channel of the find-a-teacher applicants is "3001"; other callers give none.
    kThreeSideCallViewController.registerMaker([](ScreenArgs::Text name, ScreenArgs::Text avatar, ScreenArgs::Text number,
                                                  unsigned long callType, bool greenChannel,
                                                  ScreenArgs::ChatWith chatBlock) -> Ref<UIViewController> {
        // Absent texts become empty strings here, so the constructor gets plain values.
        auto call = make<ThreeSideCallViewController>(name.value_or(""), avatar.value_or(""), number.value_or(""), callType,
                                                      greenChannel ? "3001" : "");
        call->chatBlock = std::move(chatBlock);
        return call;
    });
}
