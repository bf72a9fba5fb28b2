/*
 * Holds the shared audio session: category, options, speaker override and active state. The output
 * port is not stored but worked out from these when asked. An interruption travels from here to
 * the listed players and then to notification observers. AudioSessionSetProperty writes to the
 * same shared object, so both interfaces affect one route.
 */
#include "platform/media/AVAudioSession.h"

#include <cstring>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/media/AVAudioPlayer.h"
#include "platform/media/detail/PlayingPlayers.h"

Ref<AVAudioSession> AVAudioSession::sharedInstance() { return Singletons::shared<AVAudioSession>(); }

bool AVAudioSession::setCategory(const std::string& category, Ref<NSError>* error) { return setCategory(category, 0, error); }

// An unknown category leaves the session as it was. The shorter overload passes options of 0,
// which clears earlier ones.
bool AVAudioSession::setCategory(const std::string& category, unsigned long options, Ref<NSError>* error) {
    static const char* known[] = {AVAudioSessionCategoryAmbient, AVAudioSessionCategorySoloAmbient,
                                  AVAudioSessionCategoryPlayback, AVAudioSessionCategoryRecord,
                                  AVAudioSessionCategoryPlayAndRecord};
    bool ok = false;
    for (const char* k : known) ok = ok || category == k;
    if (!ok) {
        if (error) *error = NSError::errorWithDomain("NSOSStatusErrorDomain", -50, "Unknown audio session category");
        return false;
    }
    // The speaker default set through AudioSessionSetProperty lasts until the category changes;
    // setting the same category again keeps it.
    if (category != category_) defaultToSpeaker_ = false;
    category_ = category;
    options_ = options;
    if (error) *error = nullptr;
    return true;
}

bool AVAudioSession::overrideOutputAudioPort(AVAudioSessionPortOverride portOverride, Ref<NSError>* error) {
    // Only a play-and-record session has an earpiece route to override.
    if (portOverride == AVAudioSessionPortOverrideSpeaker && category_ != AVAudioSessionCategoryPlayAndRecord &&
        category_ != AVAudioSessionCategoryPlayback) {
        if (error) *error = NSError::errorWithDomain("NSOSStatusErrorDomain", -50, "The route cannot be overridden");
        return false;
    }
    // Removing the override is accepted in any category.
    portOverride_ = portOverride;
    if (error) *error = nullptr;
    return true;
}

std::string AVAudioSession::currentOutputPort() const {
    // The earpiece needs a play-and-record category and no request for the speaker; any one of the
    // override, the option or the property is enough to switch.
    bool earpiece = category_ == AVAudioSessionCategoryPlayAndRecord && portOverride_ != AVAudioSessionPortOverrideSpeaker &&
                    !(options_ & AVAudioSessionCategoryOptionDefaultToSpeaker) && !defaultToSpeaker_;
    return earpiece ? "Receiver" : "Speaker";
}

bool AVAudioSession::setActive(bool active, Ref<NSError>* error) { return setActive(active, 0, error); }

bool AVAudioSession::setActive(bool active, unsigned long options, Ref<NSError>* error) {
    // A set activationError blocks activation but not deactivation, and active_ keeps its value.
    if (active && activationError) {
        if (error) *error = activationError;
        return false;
    }
    if (!active) notifiedOthers_ = options & AVAudioSessionSetActiveOptionNotifyOthersOnDeactivation;
    active_ = active;
    if (active) interrupted_ = false;
    if (error) *error = nullptr;
    return true;
}

void AVAudioSession::beginInterruption() {
    // Flags change before the players are told, so a delegate asking the session sees it inactive.
    // Observers hear of it after the players have paused.
    interrupted_ = true;
    active_ = false;
    for (auto& player : PlayingPlayers::all()) player->interrupted();
    NSNotificationCenter::defaultCenter()->postNotificationName(
        AVAudioSessionInterruptionNotification, self(),
        Json{{AVAudioSessionInterruptionTypeKey, AVAudioSessionInterruptionTypeBegan}});
}

void AVAudioSession::endInterruption(bool shouldResume) {
    // Nothing restarts here: active_ stays false and the players stay paused. The resume option is
    // a hint for observers, who call setActive and play themselves.
    interrupted_ = false;
    NSNotificationCenter::defaultCenter()->postNotificationName(
        AVAudioSessionInterruptionNotification, self(),
        Json{{AVAudioSessionInterruptionTypeKey, AVAudioSessionInterruptionTypeEnded},
             {AVAudioSessionInterruptionOptionKey, shouldResume ? AVAudioSessionInterruptionOptionShouldResume : 0ul}});
}

OSStatus AudioSessionSetProperty(AudioSessionPropertyID property, uint32_t size, const void* data) {
    auto session = AVAudioSession::sharedInstance();
    // The property is checked before the size, so an unsupported one gets its own error even with
    // bad data.
    if (property != kAudioSessionProperty_OverrideCategoryDefaultToSpeaker &&
        property != kAudioSessionProperty_OverrideAudioRoute)
        return kAudioSessionUnsupportedPropertyError;
    if (size != 4 || !data) return kAudioSessionBadPropertySizeError;
    uint32_t value;
    // Copied bytewise because `data` need not be aligned for a 32-bit read.
    memcpy(&value, data, 4);
    // Any nonzero value turns the speaker on, and zero undoes it.
    if (property == kAudioSessionProperty_OverrideCategoryDefaultToSpeaker) session->defaultToSpeaker_ = value != 0;
    else session->portOverride_ = value ? AVAudioSessionPortOverrideSpeaker : AVAudioSessionPortOverrideNone;
    return kAudioSessionNoError;
}
