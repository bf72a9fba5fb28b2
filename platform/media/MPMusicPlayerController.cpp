/*
 * A change of volume goes into the field first, then to the audio device, and is posted last from
 * the main queue, so observers find the new value in place.
 */
#include "platform/media/MPMusicPlayerController.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/media/sound/AudioDevice.h"

Ref<MPMusicPlayerController> MPMusicPlayerController::applicationMusicPlayer() {
    return Singletons::shared<MPMusicPlayerController>();
}

// A fresh device (a test's) starts at full volume again.
MPMusicPlayerController::~MPMusicPlayerController() { AudioDevice::setOutputVolume(1); }

void MPMusicPlayerController::setVolume(float volume) {
    const float next = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping: 1.5 on a device already at 1 posts nothing.
    if (next == volume_) return;
    volume_ = next;
    AudioDevice::setOutputVolume(next);
    dispatch_async(dispatch_get_main_queue(), [] {
        NSNotificationCenter::defaultCenter()->postNotificationName(MPMusicPlayerControllerVolumeDidChangeNotification, nullptr);
    });
}
