#pragma once
// The live classroom's side of a web page screen: every web page carries one, made when the
// page registers its bridge handlers. The page's script drives the live engine through 22
// commands; the engine's messages come back as page events under the page's stream names.
// Per page: one engine, one video view holder and one stream table, ordered by one recursive
// page lock against the message dispatch. Engine calls happen on the main thread only.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class BaseWebViewController;
class LiveVideoView;
class RTCView;
class WebScriptBridge;
struct NSNotification;

class OnlineLiveBridge : public NSObject {
public:
    explicit OnlineLiveBridge(const Ref<BaseWebViewController>& page);
    ~OnlineLiveBridge() override;

    // The bridge of a page, made on first use; nothing for a page that has none.
    static Ref<OnlineLiveBridge> forPage(const Ref<BaseWebViewController>& page);
    static Ref<OnlineLiveBridge> existingForPage(const BaseWebViewController* page);
    // The extension every web page screen gets at start-up.
    static void install();
    // The command types, in registration order.
    static const std::vector<std::string>& commandTypes();

    // --- registration (the web page screen's own registration calls these)
    void addOnlineLiveJSListener(const Ref<WebScriptBridge>& bridge);
    void removeOnlineLiveJSListener(const Ref<WebScriptBridge>& bridge);

    // --- the commands
    void toNewOnlineWindow(const Json& payload);
    void toDefaultBrowser(const Json& payload);
    void toInitPlayer(const Json& payload);
    void toHideTitleBar(const Json&) {}
    void toShare(const Json& payload);
    void toGetStreamInfo(const Json& payload);
    void toSetAVBufferTime(const Json& payload);
    void toPlayAV(const Json& payload);
    void toPlayAVClose(const Json& payload);
    void toPlayAVRelease(const Json& payload) { toPlayAVClose(payload); }
    void toShowVideo(const Json& payload);
    void toHideVideo(const Json& payload);
    void toPublishAV(const Json& payload);
    void toPublishAVClose(const Json& payload);
    void toAttachAudio(const Json& payload);
    void toDetachAudio(const Json& payload);
    void toAttachVideo(const Json&) {}
    void toDetachVideo(const Json&) {}
    void toPublishAVRelease(const Json& payload) { toPublishAVClose(payload); }
    void toSetSwitchConfig(const Json& payload);
    void toOrientationChangeNotification(const Json& payload);
    void toSetOrientation(const Json& payload);

    // --- engine lifecycle
    void initPlayer();
    void uninitPlayer();
    void closeLive() { uninitPlayer(); }
    bool hasEngine() const { return engineBoxed_; }
    void* engine() const { return engine_; }
    static Ref<OnlineLiveBridge> getInstance();

    // --- stream table (each under the page lock)
    Json objectForKey(const std::string& key);
    void setObjectForKey(const Json& value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    // A copy of the table, null without an engine.
    Json liveIds();

    // --- engine messages and the audio session
    // The engine's callback: any thread; posts to the main thread without waiting.
    static void messageCallback(void* userData, int32_t message, int32_t param1, int32_t param2);
    void player_get_message_send_to_ui(int32_t message, int32_t param1, int32_t param2);
    void audioPlayback();
    void audioPlayAndRecord();
    void applicationWillResignActiveNotification(const NSNotification& notification);
    void applicationDidBecomeActiveNotification(const NSNotification& notification);
    void audioSessionInterruptionNotification(const NSNotification& notification);
    void handleKeyboardWillShow(const NSNotification& notification);
    void handleKeyboardDidHide(const NSNotification& notification);
    void resumeFromAudioInterrupt();

    // --- the video view
    void initPlayerView(CGRect rect);
    void uninitPlayerView();
    void handleSingleTap();
    void handleNewSingleTap();
    void handleLeftSwip();
    void handleRightSwip();
    void toNeedVideo(bool needed);
    void changeDeviceOrient(bool landscape);
    bool isRotate() const;
    void applicationDidChangeStatusBarOrientationNotification(const NSNotification& notification);
    void changePlayView(bool landscape);
    void hideNavBar(bool hide);
    Ref<LiveVideoView> videoView() const { return videoView_; }

    // --- page helpers
    void toScreenOn();
    void toScreenOff();
    void toWebViewScrollOn();
    void toWebViewScrollOff();
    void toWebViewSlideSwipeOn();
    void toWebViewSlideSwipeOff();

    Ref<BaseWebViewController> page() const { return page_.lock(); }

private:
    struct CallbackTarget {
        Weak<OnlineLiveBridge> bridge;
    };
    void sendEvent(const std::string& type, const Json& payload);
    // The play id of the table's video stream, when it has one.
    bool videoStreamPlayId(int32_t* playId);
    // The small window of the current corner in the current orientation's mode.
    CGRect smallRect(int32_t corner) const;
    void animateTo(CGRect rect, std::function<void()> completion);
    // An animated slide of the small window to the corner, then "videoSlide" with the side.
    void slideTo(int32_t corner, const char* side);
    // "videoSwipeOutComplete"; the page's acknowledgement stops the video after a while.
    void swipeOut(int isRight);
    void observeEngineNotifications();
    void publishMicrophone();

    Weak<BaseWebViewController> page_;
    std::recursive_mutex lock_;
    bool engineBoxed_ = false;
    void* engine_ = nullptr;
    std::unique_ptr<RTCView> rtcView_;
    Ref<LiveVideoView> videoView_;
    Json liveIds_;  // null while there is no engine
    std::unique_ptr<CallbackTarget> target_;
    bool orientationObserved_ = false;
};
