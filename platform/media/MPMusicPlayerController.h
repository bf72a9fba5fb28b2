#pragma once
// The system music player, as far as apps use it: the device's volume (0 to 1), one for the
// whole device. A new volume is clamped, turns the device's output to it (every sound played
// follows) and posts MPMusicPlayerControllerVolumeDidChangeNotification on the main queue.
#include "platform/foundation/NSObject.h"

inline constexpr const char* MPMusicPlayerControllerVolumeDidChangeNotification =
    "MPMusicPlayerControllerVolumeDidChangeNotification";

class MPMusicPlayerController : public NSObject {
public:
    static Ref<MPMusicPlayerController> applicationMusicPlayer();
    ~MPMusicPlayerController() override;

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    float volume_ = 1;
};
