#pragma once
// Plays one local voice clip through the loudspeaker and puts the audio session's category
// back as it found it when playing ends. Progress comes ten times a second; the end report
// says whether the clip played to its end (text none) or could not be decoded (its reason).

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/media/AVAudioPlayer.h"

class NSURL;
class VXCFTimer;

class VXAudioPlayer : public NSObject, public AVAudioPlayerDelegate {
public:
    ~VXAudioPlayer() override;

    std::function<void(const std::optional<std::string>& text, bool finished)> callback;
    std::function<void(double currentTime, double duration)> proressCallback;

    // False when the URL is missing or the file cannot be opened.
    bool startPlayWithUrl(const Ref<NSURL>& url);
    // Safe at any time.
    void stopPlay();
    bool isPlayerWithUrl(const Ref<NSURL>& url) const;

    Ref<AVAudioPlayer> avPlayer;
    bool playStatu = false;
    bool isActive = false;
    std::string originAudioCategory;

    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;
    void audioPlayerDecodeErrorDidOccur_error(const Ref<AVAudioPlayer>& player, const Ref<NSError>& error) override;

private:
    void progressTick();
    Ref<VXCFTimer> timer_;
};
