#pragma once
// The one voice player of the chat: plays a voice message's local clip, or downloads the
// clip into the chat's voice folder (once per message) and plays it if the message is still
// the one asked for; answers which message is playing.

#include <functional>
#include <map>
#include <string>

#include "im/core/Models/IMMessage.h"
#include "platform/foundation/NSError.h"

class VXAudioPlayer;

class VXChatAudioPlayerHelper : public NSObject {
public:
    using Callback = std::function<void(const Ref<NSError>&)>;
    static Ref<VXChatAudioPlayerHelper> sharedInstance();

    void startPlayerWithMessage(const Ref<IMMessage>& message, Callback callback);
    void stopPlayerWithMessage(const Ref<IMMessage>& message);
    bool isPlayerWithMessage(const Ref<IMMessage>& message) const;
    void stopPlayer();
    void downLoadAudioWithMessage(const Ref<IMMessage>& message);
    static std::string downKeyStrWithMessage(const Ref<IMMessage>& message);
    static std::string localFilePathWithMessage(const Ref<IMMessage>& message);

private:
    Ref<VXAudioPlayer> player();
    void playFile(const std::string& path);
    Ref<VXAudioPlayer> player_;
    Ref<IMMessage> message_;
    Callback callback_;
    std::map<std::string, Ref<IMMessage>> downloadAudioDic_;
};
