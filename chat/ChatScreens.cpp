#include "chat/ChatScreens.h"

#include "chat/ChatViewController.h"
#include "ui/base/ScreenKeys.h"

void registerChatScreens() {
    kChatViewController.registerMaker([](int64_t userId, int64_t userRole, int64_t groupId) -> Ref<UIViewController> {
        auto chat = ChatViewController::withIds(userId, userRole, groupId);
        chat->hidesBottomBarWhenPushed = true;
        return chat;
    });
}
