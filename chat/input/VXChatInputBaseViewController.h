#pragma once
// The base of the input bar and of its panels: the chat they write to and who hears of them.

#include "chat/model/VXChatInfo.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXChatInputProtocol {
public:
    virtual ~VXChatInputProtocol() = default;
    virtual void didChangeFrameToHeight(CGFloat height) { (void)height; }
    virtual void chatInputDidEndEdit() {}
    virtual void forbidButtonAction(const Ref<NSObject>& sender) { (void)sender; }
};

class VXChatInputBaseViewController : public UIViewController {
public:
    VXChatInputBaseViewController() = default;
    explicit VXChatInputBaseViewController(const Ref<VXChatInfo>& chatInfo) : chatInfo(chatInfo) {}

    const Ref<VXChatInfo> chatInfo;
    Weak<VXChatInputProtocol> delegate;
};
