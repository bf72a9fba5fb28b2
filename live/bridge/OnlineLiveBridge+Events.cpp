// The other direction of the classroom bridge: engine messages become page events under the
// page's stream names; the audio session follows the microphone; every stream restarts after
// an audio interruption; the keyboard is reported to the page.

#include "live-engine/RTCEngine.h"
#include "live/bridge/OnlineLiveBridge.h"
#include "live/bridge/OnlineLiveBridgeSupport.h"
#include "live/bridge/OnlineLiveState.h"
#include "live/video/LiveVideoView.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/media/AVAudioSession.h"
#include "platform/uikit/UIApplication.h"
#include "routing/BaseWebViewController.h"

// userData is the CallbackTarget handed to the engine, which knows the bridge only weakly. A
// message for a bridge that has gone is dropped; otherwise the posted task holds the bridge until
// it has run. Calls from the main thread are posted too, so the message is handled after the
// caller has finished.
void OnlineLiveBridge::messageCallback(void* userData, int32_t message, int32_t param1, int32_t param2) {
    // Engine and drawing threads: only make the record and post it, without waiting.
    auto* target = static_cast<CallbackTarget*>(userData);
    if (!target) return;
    Ref<OnlineLiveBridge> owner = target->bridge.lock();
    if (!owner) return;
    dispatch_async(dispatch_get_main_queue(),
                   [owner, message, param1, param2] { owner->player_get_message_send_to_ui(message, param1, param2); });
}

// Runs on the main queue. param1 is the play id of the stream, and param2 is used only as the
// stall counter. Drawn frames are handled here and are not reported to the page.
void OnlineLiveBridge::player_get_message_send_to_ui(int32_t message, int32_t param1, int32_t param2) {
    auto state = OnlineLiveState::shareInstance();
    if (message == RTCEngineMessageFrameDrawn) {
        if (videoView_) videoView_->frameDrawn();
        if (!state->firstFramePending) return;
        // Cleared before the layout below, so only the first frame after the flag was set causes
        // it; later frames return above.
        state->firstFramePending = false;
        if (!videoView_) return;
        // Laying the view out again once its first frame is there makes the picture fill it.
        CGRect f = videoView_->frame();
        // A 160-point view goes to 159 and back to 160, so the renderer gets two real size
        // changes.
        initPlayerView(CGRectMake(f.origin.x, f.origin.y, f.size.width - 1, f.size.height));
        initPlayerView(f);
        return;
    }
    auto event = OnlineLiveValues::eventForMessage(message);
    if (!event) return;
    // The stream's name in the table of the page that owns the engine: its events go to it.
    std::optional<std::string> name;
    {
        // The lock covers only the search. The name is copied out, and the event is sent after the
        // lock is released.
        std::lock_guard lock(lock_);
        if (liveIds_.is_object())
            for (auto& [key, value] : liveIds_.items())
                if (OnlineLiveValues::isStreamEntry(value) && OnlineLiveValues::int32(value, "playId") == param1) {
                    name = key;
                    break;
                }
    }
    // A message can arrive after its stream has left the table; it then has no name to be reported
    // under and is dropped.
    if (!name) return;
    Json payload = {{"streamName", *name}};
    if (message == RTCEngineMessageStalled) payload["blockCounter"] = param2;
    sendEvent(*event, payload);
}

void OnlineLiveBridge::audioPlayback() { AVAudioSession::sharedInstance()->setCategory(AVAudioSessionCategoryPlayback); }

void OnlineLiveBridge::audioPlayAndRecord() {
    // Without this option the play-and-record category sends sound to the earpiece instead of the
    // speaker.
    AVAudioSession::sharedInstance()->setCategory(AVAudioSessionCategoryPlayAndRecord,
                                                  AVAudioSessionCategoryOptionDefaultToSpeaker);
}

void OnlineLiveBridge::applicationWillResignActiveNotification(const NSNotification&) {
    AVAudioSession::sharedInstance()->setActive(true);
    // The recording category is kept only while the microphone is attached, since plain playback
    // would cut the recording off.
    if (OnlineLiveState::shareInstance()->micAttached) audioPlayAndRecord();
    else audioPlayback();
    UIApplication::sharedApplication()->beginReceivingRemoteControlEvents();
}

// Catches up on an interruption that ended while the application was not active: the attempt made
// then returned early and left audioInterrupted set.
void OnlineLiveBridge::applicationDidBecomeActiveNotification(const NSNotification&) { resumeFromAudioInterrupt(); }

void OnlineLiveBridge::audioSessionInterruptionNotification(const NSNotification& notification) {
    const long type = jsonLong(notification.userInfo, AVAudioSessionInterruptionTypeKey);
    if (type == AVAudioSessionInterruptionTypeBegan) {
        // Only noted here; the streams are restarted when the interruption ends. An end without
        // the should-resume option leaves the mark, so the next activation does the restart.
        OnlineLiveState::shareInstance()->audioInterrupted = true;
    } else if (type == AVAudioSessionInterruptionTypeEnded &&
               jsonLong(notification.userInfo, AVAudioSessionInterruptionOptionKey) ==
                   AVAudioSessionInterruptionOptionShouldResume) {
        resumeFromAudioInterrupt();
    }
}

// Stops the streams, publishes the microphone again if it was attached, then posts a not-playing
// message for each stream entry. Both the end of the interruption and the activation call this,
// and whichever comes first in the active state does the work.
void OnlineLiveBridge::resumeFromAudioInterrupt() {
    auto state = OnlineLiveState::shareInstance();
    if (UIApplication::sharedApplication()->applicationState() != UIApplicationStateActive || !state->audioInterrupted) return;
    // Cleared first, so the second of the two callers finds nothing to do.
    state->audioInterrupted = false;
    std::lock_guard lock(lock_);
    if (!liveIds_.is_object()) return;
    const Json streams = liveIds_;  // the keys as they are now
    for (auto& [key, value] : streams.items())
        if (OnlineLiveValues::isStreamEntry(value)) RTCEngine_StopAV(engine_, OnlineLiveValues::int32(value, "playId"));
    if (state->micAttached) {
        Json record = objectForKey("audioStreamName");
        if (record.is_object()) {
            const std::string url = OnlineLiveValues::format(
                "rtmp://%@:%@/zazuveru/%@",
                {jsonValue(record, "publishIp"), jsonValue(record, "publishPort"), jsonValue(record, "streamName")});
            auto name = jsonAsText(jsonValue(record, "streamName"));
            if (name) {
                Json entry = objectForKey(*name);
                if (OnlineLiveValues::isStreamEntry(entry)) {
                    // The old publication is detached and its entry removed before a new one is
                    // attached. If the name held id 7 and the engine now gives 9, the table ends
                    // with 9 under the same name.
                    RTCEngine_DetachAudio(engine_, OnlineLiveValues::int32(entry, "playId"));
                    removeObjectForKey(*name);
                }
            }
            const int32_t publishId = RTCEngine_AttachAudio(engine_, url.c_str(), 1);
            if (name) setObjectForKey(Json{{"playId", publishId}}, *name);
        }
    }
    const Json restarted = liveIds_;  // taken again, with the new publish id
    for (auto& [key, value] : restarted.items())
        if (OnlineLiveValues::isStreamEntry(value))
            messageCallback(target_.get(), RTCEngineMessageNotPlaying, OnlineLiveValues::int32(value, "playId"), 0);
}

void OnlineLiveBridge::handleKeyboardWillShow(const NSNotification&) {
    auto state = OnlineLiveState::shareInstance();
    // The flag pairs the events: repeated will-show notifications give one keyboardShow, and
    // keyboardHide is sent only after a show.
    if (state->keyboardShown) return;
    state->keyboardShown = true;
    sendEvent("keyboardShow", Json{{"show", 0}});
}

void OnlineLiveBridge::handleKeyboardDidHide(const NSNotification&) {
    auto state = OnlineLiveState::shareInstance();
    if (!state->keyboardShown) return;
    state->keyboardShown = false;
    sendEvent("keyboardHide", Json{{"hide", 0}});
}
