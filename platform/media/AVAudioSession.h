#pragma once
// The audio session: category and options, the output route override, activation, and the
// interruption notifications. An interruption (a call, an alarm) is started and ended by a
// test or the driver: beginning one deactivates the session and pauses every playing player.

#include <cstdint>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* AVAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
inline constexpr const char* AVAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
inline constexpr const char* AVAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";
inline constexpr const char* AVAudioSessionCategoryRecord = "AVAudioSessionCategoryRecord";
inline constexpr const char* AVAudioSessionCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";

enum AVAudioSessionCategoryOptions : unsigned long {
    AVAudioSessionCategoryOptionMixWithOthers = 0x1,
    AVAudioSessionCategoryOptionDuckOthers = 0x2,
    AVAudioSessionCategoryOptionAllowBluetooth = 0x4,
    AVAudioSessionCategoryOptionDefaultToSpeaker = 0x8,
};

enum AVAudioSessionPortOverride : unsigned long {
    AVAudioSessionPortOverrideNone = 0,
    AVAudioSessionPortOverrideSpeaker = 0x73706b72,  // 'spkr'
};

enum AVAudioSessionSetActiveOptions : unsigned long {
    AVAudioSessionSetActiveOptionNotifyOthersOnDeactivation = 1,
};

inline constexpr const char* AVAudioSessionInterruptionNotification = "AVAudioSessionInterruptionNotification";
inline constexpr const char* AVAudioSessionInterruptionTypeKey = "AVAudioSessionInterruptionTypeKey";
inline constexpr const char* AVAudioSessionInterruptionOptionKey = "AVAudioSessionInterruptionOptionKey";
enum AVAudioSessionInterruptionType : unsigned long {
    AVAudioSessionInterruptionTypeEnded = 0,
    AVAudioSessionInterruptionTypeBegan = 1,
};
enum AVAudioSessionInterruptionOptions : unsigned long {
    AVAudioSessionInterruptionOptionShouldResume = 1,
};

// The old C interface's properties that the client still sets.
using OSStatus = int32_t;
using AudioSessionPropertyID = uint32_t;
enum : AudioSessionPropertyID {
    kAudioSessionProperty_OverrideAudioRoute = 0x6f767264,                // 'ovrd'
    kAudioSessionProperty_OverrideCategoryDefaultToSpeaker = 0x6373706b,  // 'cspk'
};
enum : OSStatus {
    kAudioSessionNoError = 0,
    kAudioSessionBadPropertySizeError = 0x2173697a,      // '!siz'
    kAudioSessionUnsupportedPropertyError = 0x70747923,  // 'pty#'
};
OSStatus AudioSessionSetProperty(AudioSessionPropertyID property, uint32_t size, const void* data);

class AVAudioSession : public NSObject {
public:
    static Ref<AVAudioSession> sharedInstance();

    bool setCategory(const std::string& category, Ref<NSError>* error = nullptr);
    bool setCategory(const std::string& category, unsigned long options, Ref<NSError>* error = nullptr);
    const std::string& category() const { return category_; }
    unsigned long categoryOptions() const { return options_; }

    bool overrideOutputAudioPort(AVAudioSessionPortOverride portOverride, Ref<NSError>* error = nullptr);
    AVAudioSessionPortOverride outputPortOverride() const { return portOverride_; }
    // Where sound goes now: "Speaker" or "Receiver" (the earpiece of a play-and-record
    // session without a speaker override).
    std::string currentOutputPort() const;

    bool setActive(bool active, Ref<NSError>* error = nullptr);
    bool setActive(bool active, unsigned long options, Ref<NSError>* error = nullptr);
    bool isActive() const { return active_; }
    // Whether the last deactivation told other apps' audio to resume.
    bool notifiedOthersOnDeactivation() const { return notifiedOthers_; }

    // --- the stand-in's controls
    // While set, activation fails with this error (another app holds the audio, say).
    Ref<NSError> activationError;
    // An interruption begins: the session is no longer active, playing players pause, and the
    // notification is posted with the began type.
    void beginInterruption();
    // It ends: the notification with the ended type (and the resume option when asked).
    void endInterruption(bool shouldResume);
    bool isInterrupted() const { return interrupted_; }

private:
    std::string category_ = AVAudioSessionCategorySoloAmbient;
    unsigned long options_ = 0;
    AVAudioSessionPortOverride portOverride_ = AVAudioSessionPortOverrideNone;
    bool defaultToSpeaker_ = false;  // the old interface's category override
    bool active_ = false;
    bool interrupted_ = false;
    bool notifiedOthers_ = false;
    friend OSStatus AudioSessionSetProperty(AudioSessionPropertyID, uint32_t, const void*);
};
