/*
 * Plays one voice message at a time, from a local file or from the cache, downloading it first if
 * needed. message_ is the message being played or waited for, and callback_ is told how it ended:
 * a null error means a normal end or a stop. A start leads straight to playFile or through
 * downLoadAudioWithMessage, which starts the message again once its clip is stored.
 * downloadAudioDic_ keeps the same message from being fetched twice.
 */
#include "chat/audio/VXChatAudioPlayerHelper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "media/AudioLib/VXAudioPlayer.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "platform/foundation/NSURL.h"

namespace {
constexpr const char* kFileScheme = "file://";
// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
bool isFileAddress(const std::string& address) { return address.rfind(kFileScheme, 0) == 0; }
}  // namespace

Ref<VXChatAudioPlayerHelper> VXChatAudioPlayerHelper::sharedInstance() { return Singletons::shared<VXChatAudioPlayerHelper>(); }

std::string VXChatAudioPlayerHelper::downKeyStrWithMessage(const Ref<IMMessage>& message) {
    return message ? std::to_string(message->rowid) : std::string();
}

// The row id names the file: message 42 is kept as "42.mp3". The path is empty if the cache
// manager gives none.
std::string VXChatAudioPlayerHelper::localFilePathWithMessage(const Ref<IMMessage>& message) {
    return VXChatFileCacheManager::audioCachePathWithName(downKeyStrWithMessage(message) + ".mp3").value_or("");
}

Ref<VXAudioPlayer> VXChatAudioPlayerHelper::player() {
    if (player_) return player_;
    player_ = make<VXAudioPlayer>();
    // The player is owned by this object, so its callback holds the object weakly.
    Weak<VXChatAudioPlayerHelper> weak = self<VXChatAudioPlayerHelper>();
    player_->callback = [weak](const std::optional<std::string>& text, bool) {
        auto me = weak.lock();
        if (!me || !me->callback_) return;
        Ref<NSError> error = text && !text->empty() ? make<NSError>("VXChat", 100, *text) : nullptr;
        // Cleared before the callback runs, so a callback that starts the next message does not
        // have its new message_ wiped afterwards.
        me->message_ = nullptr;
        // Called through a copy, because the callback may start another message and thereby
        // replace callback_ while it is still running.
        auto callback = me->callback_;
        callback(error);
    };
    return player_;
}

void VXChatAudioPlayerHelper::playFile(const std::string& path) {
    if (player()->startPlayWithUrl(NSURL::fileURLWithPath(path))) return;
    // A clip the player cannot open is not kept: the next tap fetches it again.
    if (message_ && path == localFilePathWithMessage(message_)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        // The key has to go along with the file, or downLoadAudioWithMessage would refuse to fetch
        // the clip again.
        downloadAudioDic_.erase(downKeyStrWithMessage(message_));
    }
    message_ = nullptr;
    if (callback_) callback_(make<NSError>("VXChat", 100, "文件不存在"));
}

// Takes over from whatever was current: the earlier callback is replaced without being called. A
// null or non-voice message is ignored, and its callback is not called either.
void VXChatAudioPlayerHelper::startPlayerWithMessage(const Ref<IMMessage>& message, Callback callback) {
    if (!message || message->msg_t != IMMessageTypeVoice) return;
    callback_ = std::move(callback);
    message_ = message;
    const auto address = IMMessage_ViewModel::audioURL(message);
    if (address && isFileAddress(*address)) return playFile(address->substr(std::string(kFileScheme).size()));
    if (address) {
        const std::string local = localFilePathWithMessage(message);
        std::error_code error;
        if (std::filesystem::exists(local, error)) return playFile(local);
        return downLoadAudioWithMessage(message);
    }
    message_ = nullptr;
    if (callback_) callback_(make<NSError>("VXIM", 0, "文件不存在"));
}

// Can also be called on its own to fetch a clip ahead of time; as message_ is then not this
// message, the clip is stored but not played.
void VXChatAudioPlayerHelper::downLoadAudioWithMessage(const Ref<IMMessage>& message) {
    if (!message || message->msg_t != IMMessageTypeVoice) return;
    const std::string key = downKeyStrWithMessage(message);
    // A second tap during a download starts no second one; the running download reports to the
    // callback set last.
    if (downloadAudioDic_.count(key)) return;
    const auto address = IMMessage_ViewModel::audioURL(message);
    if (!address) return;
    downloadAudioDic_[key] = message;
    // The clip lands under a temporary name and takes its own only once it is whole.
    const std::string target = localFilePathWithMessage(message);
    const std::string partial = target + ".part";
    Weak<VXChatAudioPlayerHelper> weak = self<VXChatAudioPlayerHelper>();
    VXCNNetworkUtil::sharedInstance()->doDownloadResource(
        make<VXCNRequestParams>(*address, 0), partial,
        [weak, message, partial, target](const Json&, const Json&, const Ref<VXCNRequestParams>&) {
            std::error_code error;
            // Done before the checks below, so a finished clip is kept even if the user has moved
            // on to another message.
            std::filesystem::rename(partial, target, error);
            auto me = weak.lock();
            if (!me || me->message_ != message) return;
            // Starts over from the top, where the stored file is now found and played.
            me->startPlayerWithMessage(message, me->callback_);
        },
        [weak, message, key, partial](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            auto me = weak.lock();
            if (!me || me->message_ != message) return;
            me->downloadAudioDic_.erase(key);
            me->message_ = nullptr;
            if (me->callback_) me->callback_(error);
        },
        nullptr);
}

// Stops only the current message, so a late call for an earlier one can't interrupt its successor.
// It does not call callback_ itself, unlike stopPlayer.
void VXChatAudioPlayerHelper::stopPlayerWithMessage(const Ref<IMMessage>& message) {
    if (!message || message != message_) return;
    if (player_) player_->stopPlay();
    message_ = nullptr;
}

// Compares the object and not the row id, and is also true while the clip is still downloading.
bool VXChatAudioPlayerHelper::isPlayerWithMessage(const Ref<IMMessage>& message) const { return message && message == message_; }

void VXChatAudioPlayerHelper::stopPlayer() {
    if (player_) player_->stopPlay();
    message_ = nullptr;
    // A null error reports the stop in the same way as a clip that played to its end.
    if (callback_) callback_(nullptr);
}
