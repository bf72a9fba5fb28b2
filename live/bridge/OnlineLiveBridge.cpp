/*
 * Connects the script of a web page to the live engine. The extension added by install() gives
 * each screen a bridge and registers the command table on it, and every command then arrives as a
 * JSON payload at one method. The engine is created by initPlayer or playAV, and uninitPlayer
 * undoes that setup in one place. In between, a stream table links the page's stream names to the
 * engine's play ids, so that later commands can name a stream. Settings such as the video size
 * mode and the microphone flag live in the shared OnlineLiveState, not in the bridge.
 */
#include "live/bridge/OnlineLiveBridge.h"

#include <cmath>
#include <cstring>
#include <map>

#include "live-engine/RTCEngine.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live/bridge/OnlineLiveBridgeSupport.h"
#include "live/bridge/OnlineLiveState.h"
#include "live/classroom/OnlineWebViewController.h"
#include "live/video/LiveVideoView.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/webkit/UIWebView.h"
#include "platform/webkit/WebScriptBridge.h"
#include "routing/BaseWebViewController.h"
#include "routing/OnlineRecordWebViewController.h"
#include "routing/bridge/WebPageServices.h"

namespace {

using Command = void (OnlineLiveBridge::*)(const Json&);
// Pairs the name the script calls with the member that runs it, so registering, unregistering and
// listing the commands all walk the same table and cannot drift apart.
struct LiveCommandRow {
    const char* type;
    Command method;
};
// The page's commands, in the order they are registered.
const LiveCommandRow kLiveCommands[] = {
    {"toNewOnlineWindow", &OnlineLiveBridge::toNewOnlineWindow},
    {"toDefaultBrowser", &OnlineLiveBridge::toDefaultBrowser},
    {"initPlayer", &OnlineLiveBridge::toInitPlayer},
    {"hideTitleBar", &OnlineLiveBridge::toHideTitleBar},
    {"toShare", &OnlineLiveBridge::toShare},
    {"getStreamInfo", &OnlineLiveBridge::toGetStreamInfo},
    {"setAVBufferTime", &OnlineLiveBridge::toSetAVBufferTime},
    {"playAV", &OnlineLiveBridge::toPlayAV},
    {"playAVClose", &OnlineLiveBridge::toPlayAVClose},
    {"playAVRelease", &OnlineLiveBridge::toPlayAVRelease},
    {"showVideo", &OnlineLiveBridge::toShowVideo},
    {"hideVideo", &OnlineLiveBridge::toHideVideo},
    {"publishAV", &OnlineLiveBridge::toPublishAV},
    {"publishAVClose", &OnlineLiveBridge::toPublishAVClose},
    {"attachAudio", &OnlineLiveBridge::toAttachAudio},
    {"detachAudio", &OnlineLiveBridge::toDetachAudio},
    {"attachVideo", &OnlineLiveBridge::toAttachVideo},
    {"detachVideo", &OnlineLiveBridge::toDetachVideo},
    {"publishAVRelease", &OnlineLiveBridge::toPublishAVRelease},
    {"setSwitchConfig", &OnlineLiveBridge::toSetSwitchConfig},
    {"orientationChangeNotification", &OnlineLiveBridge::toOrientationChangeNotification},
    {"setOrientation", &OnlineLiveBridge::toSetOrientation},
};
// Adding or removing a row stops the build here until the count is changed too.
static_assert(std::size(kLiveCommands) == 22, "the classroom offers 22 commands");

// One bridge per page, kept while the page lives; main thread only.
std::map<const BaseWebViewController*, Ref<OnlineLiveBridge>>& liveBridges() {
    // The map owns the bridges while each bridge holds its page weakly, so the two do not keep
    // each other alive. The raw page pointer serves only as a key and is not followed.
    static std::map<const BaseWebViewController*, Ref<OnlineLiveBridge>> bridges;
    return bridges;
}

// The match includes the question mark, so a lesson address without a query string does not count.
// A page without a url yields false before the string is read.
bool isLiveLesson(const Ref<BaseWebViewController>& page) {
    return page && page->url() && page->url()->find("/live/lesson?") != std::string::npos;
}

// Fills the three placeholders in order from the record that toPublishAV stored. A field that is
// null shows up as the text "(null)" and does not make the call fail.
std::string rtmpPublishURL(const Json& record) {
    return OnlineLiveValues::format("rtmp://%@:%@/zazuveru/%@", {jsonValue(record, "publishIp"), jsonValue(record, "publishPort"),
                                                                 jsonValue(record, "streamName")});
}

}  // namespace

// --- construction and registration ---------------------------------------------------------

OnlineLiveBridge::OnlineLiveBridge(const Ref<BaseWebViewController>& page) : page_(page) {}

// The engine has to go in this body: target_, whose address the engine holds as callback data, is
// destroyed only after the body ends.
OnlineLiveBridge::~OnlineLiveBridge() {
    // The engine is released on the main thread when the page closes; a bridge that still has
    // one (a page dropped without closing) releases it here.
    if (engineBoxed_) RTCEngine_Destroy(engine_);
    if (rtcView_ && rtcView_->videoView) rtcView_->videoView->setRenderCallback(nullptr, nullptr);
}

// The list is built from the table on the first call and kept for the life of the process, so the
// returned reference stays valid.
const std::vector<std::string>& OnlineLiveBridge::commandTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> out;
        for (auto& row : kLiveCommands) out.push_back(row.type);
        return out;
    }();
    return types;
}

Ref<OnlineLiveBridge> OnlineLiveBridge::forPage(const Ref<BaseWebViewController>& page) {
    if (!page) return nullptr;
    auto& bridges = liveBridges();
    auto it = bridges.find(page.get());
    // A new page can be allocated at the address of a destroyed one. The old bridge's weak page
    // has then expired and does not equal the new page, so the stale entry is replaced below and
    // not handed out.
    if (it != bridges.end() && it->second->page() == page) return it->second;
    auto bridge = make<OnlineLiveBridge>(page);
    bridges[page.get()] = bridge;
    return bridge;
}

Ref<OnlineLiveBridge> OnlineLiveBridge::existingForPage(const BaseWebViewController* page) {
    auto& bridges = liveBridges();
    auto it = bridges.find(page);
    return it == bridges.end() ? nullptr : it->second;
}

namespace {
// Works from a raw pointer because it can run while the page is being destroyed, when a strong
// reference can no longer be taken. The local reference keeps the bridge alive through the erase.
// A page that merely closes keeps its bridge, so it can be used again.
void closeLivePage(BaseWebViewController* screen) {
    auto live = OnlineLiveBridge::existingForPage(screen);
    if (!live) return;
    live->closeLive();
    // A page being destroyed takes its bridge along.
    if (!live->page()) liveBridges().erase(screen);
}
}  // namespace

void OnlineLiveBridge::install() {
    auto services = WebPageServices::shareInstance();
    using Close = void (*)(BaseWebViewController*);
    // A std::function gives back its target only when the stored type matches exactly, so this
    // search works because close holds a plain function pointer. If close were set to a lambda, a
    // second call to install() would not find it and would add the extension again.
    for (auto& extension : services->extensions)
        if (auto* fn = extension.close.target<Close>(); fn && *fn == &closeLivePage) return;  // once
    WebPageServices::Extension extension;
    // Registration creates the bridge through forPage, while removal below uses existingForPage,
    // so that a screen without a bridge does not get one just to have it torn down.
    extension.addHandlers = [](const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>& screen) {
        if (auto live = forPage(screen)) live->addOnlineLiveJSListener(bridge);
    };
    extension.removeHandlers = [](const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>& screen) {
        if (auto live = existingForPage(screen.get())) live->removeOnlineLiveJSListener(bridge);
    };
    extension.close = Close(&closeLivePage);
    services->extensions.push_back(std::move(extension));
}

void OnlineLiveBridge::addOnlineLiveJSListener(const Ref<WebScriptBridge>& bridge) {
    auto page = this->page();
    if (!bridge || !page) return;
    auto me = self<OnlineLiveBridge>();
    // Registration can run more than once for a page, and the flag keeps the orientation observers
    // from being added twice. Pages that are not live lessons skip this step and keep their
    // navigation bar as it is, but still get all the commands.
    if (isLiveLesson(page) && !orientationObserved_) {
        hideNavBar(true);
        auto center = NSNotificationCenter::defaultCenter();
        center->addObserver(
            me, [](const NSNotification&) {}, UIApplicationWillChangeStatusBarOrientationNotification);
        center->addObserver(me, &OnlineLiveBridge::applicationDidChangeStatusBarOrientationNotification,
                            UIApplicationDidChangeStatusBarOrientationNotification);
        orientationObserved_ = true;
    }
    // The handlers hold the bridge weakly, so the script bridge does not extend its life. A
    // command that arrives after the bridge or its page has gone is dropped.
    Weak<OnlineLiveBridge> weak = me;
    for (auto& row : kLiveCommands) {
        Command method = row.method;
        bridge->registerHandler(row.type, [weak, method](const Ref<UIWebView>&, const Json& payload) {
            if (auto live = weak.lock(); live && live->page()) ((*live).*method)(payload);
        });
    }
}

// Undoes the registration, starting with the engine. The orientation observers are removed here
// and not in uninitPlayer because they belong to the registration: they are added even when no
// engine is ever made.
void OnlineLiveBridge::removeOnlineLiveJSListener(const Ref<WebScriptBridge>& bridge) {
    uninitPlayer();
    if (bridge)
        for (auto& row : kLiveCommands) bridge->unregisterHandler(row.type);
    if (orientationObserved_) {
        auto center = NSNotificationCenter::defaultCenter();
        center->removeObserver(this, UIApplicationWillChangeStatusBarOrientationNotification);
        center->removeObserver(this, UIApplicationDidChangeStatusBarOrientationNotification);
        orientationObserved_ = false;
    }
}

// Gives the bridge that became current in initPlayer, or null when there is none or it has been
// destroyed.
Ref<OnlineLiveBridge> OnlineLiveBridge::getInstance() { return OnlineLiveState::shareInstance()->currentLivePage.lock(); }

// --- stream table ------------------------------------------------------------------------

Json OnlineLiveBridge::objectForKey(const std::string& key) {
    std::lock_guard lock(lock_);
    return liveIds_.is_object() ? jsonValue(liveIds_, key) : Json();
}

// Without an engine the table is null and the value is silently dropped. A publishAV sent before
// the engine exists therefore leaves no record, and a later attachAudio finds nothing to publish.
void OnlineLiveBridge::setObjectForKey(const Json& value, const std::string& key) {
    std::lock_guard lock(lock_);
    if (liveIds_.is_object()) liveIds_[key] = value;
}

void OnlineLiveBridge::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(lock_);
    if (liveIds_.is_object()) liveIds_.erase(key);
}

Json OnlineLiveBridge::liveIds() {
    std::lock_guard lock(lock_);
    return liveIds_;
}

// --- engine lifecycle ----------------------------------------------------------------------

void OnlineLiveBridge::observeEngineNotifications() {
    // These five subscriptions last as long as the engine. uninitPlayer removes them by name, so a
    // notification added here must be added to its list as well.
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<OnlineLiveBridge>();
    center->addObserver(me, &OnlineLiveBridge::applicationWillResignActiveNotification,
                        UIApplicationWillResignActiveNotification);
    center->addObserver(me, &OnlineLiveBridge::applicationDidBecomeActiveNotification, UIApplicationDidBecomeActiveNotification);
    center->addObserver(me, &OnlineLiveBridge::audioSessionInterruptionNotification, AVAudioSessionInterruptionNotification);
    center->addObserver(me, &OnlineLiveBridge::handleKeyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &OnlineLiveBridge::handleKeyboardDidHide, UIKeyboardDidHideNotification);
}

// Can be called repeatedly: the engine, its observers and the page settings are set up only when
// there is no engine yet. Both toInitPlayer and toPlayAV call it, so a page may start playing
// without sending initPlayer first.
void OnlineLiveBridge::initPlayer() {
    std::lock_guard lock(lock_);
    if (!engineBoxed_) {
        observeEngineNotifications();
        toScreenOn();
        toWebViewScrollOff();
        toWebViewSlideSwipeOff();
        engine_ = RTCEngine_Create();
        engineBoxed_ = true;
        // The callback data is a small heap object with a weak reference. Its address stays fixed
        // while the engine uses it, and the engine does not keep the bridge alive.
        target_ = std::make_unique<CallbackTarget>(CallbackTarget{self<OnlineLiveBridge>()});
        RTCEngine_SetMessageCallback(engine_, &OnlineLiveBridge::messageCallback, target_.get());
        // Turning the table from null into an empty object is what lets setObjectForKey store
        // entries.
        liveIds_ = Json::object();
    }
    if (!rtcView_) rtcView_ = std::make_unique<RTCView>();
    auto state = OnlineLiveState::shareInstance();
    // The first page to get here stays current while its bridge lives; a second page does not take
    // its place.
    if (!state->currentLivePage.lock()) state->currentLivePage = self<OnlineLiveBridge>();
}

// Mirrors initPlayer. The early return makes repeated calls harmless, which matters because both
// closing the page and removing its handlers lead here.
void OnlineLiveBridge::uninitPlayer() {
    std::lock_guard lock(lock_);
    if (!engineBoxed_) return;
    // Destroying the engine joins its threads, so no callback runs after this line.
    RTCEngine_Destroy(engine_);
    engine_ = nullptr;
    engineBoxed_ = false;
    if (rtcView_) {
        if (rtcView_->videoView) rtcView_->videoView->setRenderCallback(nullptr, nullptr);
        // Two different resets: this one calls the holder's own method, the next one destroys the
        // holder.
        rtcView_->reset();
        rtcView_.reset();
    }
    // A null table makes later writes do nothing and lookups return null, so play ids of the
    // destroyed engine cannot be reused with the next one.
    liveIds_ = Json();
    auto state = OnlineLiveState::shareInstance();
    state->currentLivePage.reset();
    toScreenOff();
    toWebViewScrollOn();
    toWebViewSlideSwipeOn();
    auto center = NSNotificationCenter::defaultCenter();
    for (const char* name :
         {UIApplicationWillResignActiveNotification, UIApplicationDidBecomeActiveNotification,
          AVAudioSessionInterruptionNotification, UIKeyboardWillShowNotification, UIKeyboardDidHideNotification})
        center->removeObserver(this, name);
}

// --- commands ------------------------------------------------------------------------------

void OnlineLiveBridge::toNewOnlineWindow(const Json& payload) {
    auto page = this->page();
    if (!page) return;
    auto next = make<OnlineWebViewController>();
    next->setUrl(jsonAsText(jsonValue(payload, "url")));
    next->setName(jsonAsText(jsonValue(payload, "title")));
    // The new window's callback holds the opener strongly, so the opener still exists when the
    // result comes back and is passed to its script as "setPayload".
    Ref<BaseWebViewController> opener = page;
    next->paramBlock = [opener](const Json& result) { opener->sendScriptEvent("setPayload", result); };
    if (auto nav = page->navigationController()) nav->pushViewController(next, true);
}

void OnlineLiveBridge::toDefaultBrowser(const Json& payload) {
    // Only web addresses leave for the browser: a page cannot make the client open another
    // application's scheme.
    auto url = NSURL::URLWithString(jsonText(payload, "url"));
    if (!url) return;
    std::string scheme = url->scheme();
    // Schemes are case-insensitive, so "HTTPS" is lowered to "https" before the comparison. The
    // cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") {
        NSLog("live class: the browser opens web addresses only, not {}", url->absoluteString());
        return;
    }
    UIApplication::sharedApplication()->openURL(url);
}

// A record page handles this command itself, and no engine is created here for it. For other pages
// initPlayer must come first, since the user id and switch settings below are passed to the
// engine.
void OnlineLiveBridge::toInitPlayer(const Json& payload) {
    if (auto record = std::dynamic_pointer_cast<OnlineRecordWebViewController>(page())) return record->toInitPlayer(payload);
    initPlayer();
    auto state = OnlineLiveState::shareInstance();
    // Width, height and ratio are overwritten on each call and become 0 when missing. "single" and
    // "userId" are tested for presence first, so leaving them out keeps the values already in the
    // shared state.
    state->portraitWidth = OnlineLiveValues::int32(payload, "width");
    state->portraitHeight = OnlineLiveValues::int32(payload, "height");
    state->windowRatio = OnlineLiveValues::float32(payload, "ratio");
    if (jsonHas(payload, "single")) state->singleMode = OnlineLiveValues::int32(payload, "single");
    if (jsonHas(payload, "userId")) {
        state->userId = OnlineLiveValues::int32(payload, "userId");
        RTCEngine_SetUserId(engine_, state->userId);
    }
    if (state->singleMode == 1) {
        state->videoSizeMode = OnlineLiveVideoLargePortrait;
        state->videoCorner = 5;
    }
    toSetSwitchConfig(payload);
}

void OnlineLiveBridge::toShare(const Json&) {
    if (auto page = this->page()) page->gotoShare(nullptr);
}

void OnlineLiveBridge::toSetSwitchConfig(const Json& payload) {
    RTCEngine_SetSwitchConfig(
        engine_, OnlineLiveValues::int32(payload, "firstSwitchLimit"), OnlineLiveValues::int32(payload, "firstSwitchOffset"),
        OnlineLiveValues::int32(payload, "playSwitchLimit"), OnlineLiveValues::int32(payload, "playSwitchOffset"));
}

void OnlineLiveBridge::toSetAVBufferTime(const Json& payload) {
    const float seconds = OnlineLiveValues::float32(payload, "buffer");
    // The page gives seconds and the engine takes whole milliseconds: 1.5 becomes 1500, and a
    // fraction of a millisecond is cut off. A missing value gives 0.
    const int64_t ms = static_cast<int64_t>(seconds * 1000.0f);
    RTCEngine_SetAVBufferTime(engine_, static_cast<int32_t>(ms));
}

// Starts a stream and files its play id under the stream name, which is how toPlayAVClose and
// toGetStreamInfo find it later. Without a name the stream still plays, but those commands cannot
// reach it.
void OnlineLiveBridge::toPlayAV(const Json& payload) {
    initPlayer();
    auto state = OnlineLiveState::shareInstance();
    const std::string url = OnlineLiveValues::playURL(payload);
    const Json& audioOnly = jsonValue(payload, "audioOnly");
    const int32_t flags = OnlineLiveValues::playFlags(audioOnly);
    if (flags == 3) state->firstFramePending = true;
    const Json& publishIp = jsonValue(payload, "publishIp");
    const std::string publishHost = publishIp.is_null() ? "" : jsonAsText(publishIp).value_or("");
    const int32_t playId = RTCEngine_PlayAV(engine_, url.c_str(), flags, OnlineLiveValues::int32(payload, "identifier"),
                                            publishHost.c_str(), OnlineLiveValues::int32(payload, "publishPort"));
    const auto name = jsonAsText(jsonValue(payload, "streamName"));
    // A missing "audioOnly" also reads as 0, so such a stream counts as video, in line with the
    // flags value 3 chosen above.
    if (OnlineLiveValues::int32Of(audioOnly) == 0) {
        state->videoPlayId = playId;
        CGRect rect;
        const bool modeOne = state->videoSizeMode == OnlineLiveVideoLargePortrait;
        const bool singleKnown = state->singleMode == 0 || state->singleMode == 1;
        // In large portrait mode the view is placed only when singleMode is 0 or 1; the other
        // modes skip that test. In either case rectForState must succeed, as it supplies the
        // rectangle.
        if ((!modeOne || singleKnown) && OnlineLiveGeometry::rectForState(*state, UIScreen::mainScreen()->bounds(), &rect))
            initPlayerView(rect);
        if (name) setObjectForKey(*name, "videoStreamName");
    }
    if (name) {
        Json entry = Json::object();
        if (!audioOnly.is_null()) entry["audioOnly"] = audioOnly;
        entry["playId"] = playId;
        setObjectForKey(entry, *name);
    }
    std::lock_guard lock(lock_);
    // The choice follows the microphone flag, so starting a stream while the microphone is being
    // published stays on the play-and-record path.
    if (state->micAttached) audioPlayAndRecord();
    else audioPlayback();
}

// Removing the entry at the end makes a second close of the same name do nothing. This matters
// because playAVRelease runs the same method, so a page that sends close and then release stops
// the stream once.
void OnlineLiveBridge::toPlayAVClose(const Json& payload) {
    const auto name = jsonAsText(jsonValue(payload, "streamName"));
    if (!name) return;
    Json entry = objectForKey(*name);
    if (!OnlineLiveValues::isStreamEntry(entry)) return;
    RTCEngine_StopAV(engine_, OnlineLiveValues::int32(entry, "playId"));
    if (OnlineLiveValues::int32(entry, "audioOnly") == 0) {
        removeObjectForKey("videoStreamName");
        uninitPlayerView();
    }
    removeObjectForKey(*name);
}

// Only remembers where to publish; the address is put together and the microphone attached later,
// in publishMicrophone. This command therefore has to come before attachAudio.
void OnlineLiveBridge::toPublishAV(const Json& payload) {
    Json record = {{"publishIp", jsonValue(payload, "publishIp")},
                   {"publishPort", jsonValue(payload, "publishPort")},
                   {"streamName", jsonValue(payload, "streamName")}};
    RTCEngine_StartPublishAV(engine_);
    setObjectForKey(record, "audioStreamName");
}

void OnlineLiveBridge::toPublishAVClose(const Json&) {
    RTCEngine_StopPublishAV(engine_);
    removeObjectForKey("audioStreamName");
}

void OnlineLiveBridge::toAttachAudio(const Json&) {
    // Checked before asking, so the user sees no permission request when there is nothing to
    // publish to.
    if (!objectForKey("audioStreamName").is_object()) return;
    // The microphone goes out only with the user's permission; the answer comes on another
    // thread, the publish happens on the main one.
    Weak<OnlineLiveBridge> weak = self<OnlineLiveBridge>();
    PermissionProvider::forKind(PermissionKindMicrophone)->requestAccess("access", [weak](bool granted, const Json&) {
        dispatch_async(dispatch_get_main_queue(), [weak, granted] {
            auto live = weak.lock();
            if (!live) return;
            if (!granted) return NSLog("live class: the microphone is not allowed; nothing is published");
            live->publishMicrophone();
        });
    });
}

// Looks up the record and the engine again because the permission answer can come much later,
// after the page has ended publishing or closed.
void OnlineLiveBridge::publishMicrophone() {
    Json record = objectForKey("audioStreamName");
    if (!record.is_object() || !engineBoxed_) return;
    const std::string url = rtmpPublishURL(record);
    const int32_t publishId = RTCEngine_AttachAudio(engine_, url.c_str(), 1);
    // The publish id is stored in the same form as a play id, so toDetachAudio and toGetStreamInfo
    // can look it up by stream name.
    if (auto name = jsonAsText(jsonValue(record, "streamName"))) setObjectForKey(Json{{"playId", publishId}}, *name);
    std::lock_guard lock(lock_);
    OnlineLiveState::shareInstance()->micAttached = true;
    audioPlayAndRecord();
}

// Removes the entry with the publish id but leaves the "audioStreamName" record, so attachAudio
// can follow again without a new publishAV. Once toPublishAVClose has removed that record, this
// method returns at once.
void OnlineLiveBridge::toDetachAudio(const Json&) {
    Json record = objectForKey("audioStreamName");
    if (!record.is_object()) return;
    if (auto name = jsonAsText(jsonValue(record, "streamName"))) {
        Json entry = objectForKey(*name);
        if (OnlineLiveValues::isStreamEntry(entry)) RTCEngine_DetachAudio(engine_, OnlineLiveValues::int32(entry, "playId"));
        removeObjectForKey(*name);
    }
    std::lock_guard lock(lock_);
    OnlineLiveState::shareInstance()->micAttached = false;
    audioPlayback();
}

// Answers with one element for each requested stream that is in the table. Unknown names are left
// out, so the reply can be shorter than the request and the page has to match by name or watchId,
// not by position. With no match at all, no event is sent.
void OnlineLiveBridge::toGetStreamInfo(const Json& payload) {
    const Json& list = jsonValue(payload, "streamInfo");
    if (!list.is_array() || list.empty()) return;
    Json reply = Json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& element = list[i];
        const auto name = jsonAsText(jsonValue(element, "streamName"));
        Json entry = name ? objectForKey(*name) : Json();
        RTCStreamInfo info;
        bool taken = false;
        {
            std::lock_guard lock(lock_);
            if (OnlineLiveValues::isStreamEntry(entry)) {
                // Zeroed first, so any field the engine does not fill reads as 0 and not as
                // leftover stack memory.
                std::memset(&info, 0, sizeof info);
                RTCEngine_GetStreamInfo(engine_, OnlineLiveValues::int32(entry, "playId"), &info);
                taken = true;
            }
        }
        // An entry is looked up only when there is a name, so taken also guarantees that name can
        // be dereferenced here.
        if (taken) reply.push_back(OnlineLiveValues::streamInfoElement(info, *name, jsonValue(element, "watchId")));
    }
    if (!reply.empty()) sendEvent("getStreamInfoComplete", reply);
}

// --- page helpers ------------------------------------------------------------------------

void OnlineLiveBridge::sendEvent(const std::string& type, const Json& payload) {
    if (auto page = this->page()) page->sendScriptEvent(type, payload);
}

// Disabling the idle timer keeps the screen from dimming and locking during a lesson in which the
// user does not touch it. The setting belongs to the whole application, so it has to be turned
// back on afterwards.
void OnlineLiveBridge::toScreenOn() { UIApplication::sharedApplication()->idleTimerDisabled = true; }
void OnlineLiveBridge::toScreenOff() { UIApplication::sharedApplication()->idleTimerDisabled = false; }

void OnlineLiveBridge::toWebViewScrollOn() {
    if (auto page = this->page(); page && page->webView) page->webView->scrollView()->bounces = true;
}
// Only the bounce at the edges is turned off; the page can still scroll.
void OnlineLiveBridge::toWebViewScrollOff() {
    if (auto page = this->page(); page && page->webView) page->webView->scrollView()->bounces = false;
}

void OnlineLiveBridge::toWebViewSlideSwipeOn() {
    auto page = this->page();
    auto nav = page ? page->navigationController() : nullptr;
    if (auto pop = nav ? nav->interactivePopGestureRecognizer() : nullptr) pop->enabled = true;
}
// Turns off the edge swipe that would pop the page from its navigation stack in the middle of a
// lesson. A page outside a navigation controller has no such gesture, and the call does nothing.
void OnlineLiveBridge::toWebViewSlideSwipeOff() {
    auto page = this->page();
    auto nav = page ? page->navigationController() : nullptr;
    if (auto pop = nav ? nav->interactivePopGestureRecognizer() : nullptr) pop->enabled = false;
}
