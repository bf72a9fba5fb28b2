#pragma once
// The one road by which the chat screens send: builds the IM message for a text, picture,
// voice clip or emoji, addressed from the chat target, hands it to the IM library and tells
// every observer (the open message lists) that it is on its way. Observers are held weakly.

#include <string>
#include <vector>

#include "chat/model/VXChatInfo.h"
#include "im/core/Models/IMMessage.h"
#include "platform/uikit/CGGeometry.h"

class VXSendMessageProtocol {
public:
    virtual ~VXSendMessageProtocol() = default;
    virtual void willSendMessage(const Ref<IMMessage>& message) = 0;
};

class VXSendMessageHelper : public NSObject {
public:
    static Ref<VXSendMessageHelper> sharedInstance();

    // Registering an observer twice keeps it once.
    void addDelegate(const std::shared_ptr<VXSendMessageProtocol>& delegate);
    void notifySendMessage(const Ref<IMMessage>& message);

    static void sendMessage(const Ref<IMMessage>& message);
    static Ref<IMMessage> sendTextMessage(const std::string& text, const Ref<VXChatInfo>& chatInfo);
    // The picture already written under its name in the chat's image folder; its size in points.
    // Moves the recorded clip into the chat's voice folder and sends it; nothing when the clip
    // is gone or a clip of that name is already there (the file then stays where it was).
    static Ref<IMMessage> sendAudioMessage(const std::string& path, int64_t duration, const Ref<VXChatInfo>& chatInfo);
    static Ref<IMMessage> sendImageMessage(const std::string& path, CGSize imageSize, const Ref<VXChatInfo>& chatInfo);
    static Ref<IMMessage> sendEmojiMessage(const std::string& name, const std::string& content, const Ref<VXChatInfo>& chatInfo);

private:
    std::vector<std::weak_ptr<VXSendMessageProtocol>> weakTable_;
};
