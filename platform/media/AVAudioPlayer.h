#pragma once
// An audio player over a whole decoded file (MP3, AAC, WAV, CAF through FFmpeg). It "plays"
// against the platform clock: current time moves with the clock while playing, and the end
// of the file (or of the last loop) comes after its real duration, so tests on the manual
// clock see exact times. What it plays goes to the desktop's sound output where the setting
// "media.audioDevice" asks for it and there is one, else to a null sink; it is also written to
// the WAV file named by the setting "media.audioOutputFile" when the player stops or finishes.

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

class AVAudioPlayer;
class NSURL;
namespace AudioDevice {
class Stream;
}

class AVAudioPlayerDelegate {
public:
    virtual ~AVAudioPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>&, bool /*flag*/) {}
    virtual void audioPlayerDecodeErrorDidOccur_error(const Ref<AVAudioPlayer>&, const Ref<NSError>&) {}
    virtual void audioPlayerBeginInterruption(const Ref<AVAudioPlayer>&) {}
    virtual void audioPlayerEndInterruption(const Ref<AVAudioPlayer>&) {}
};

class AVAudioPlayer : public NSObject {
public:
    // Nil with an error (NSOSStatusErrorDomain) when the file is missing or not audio.
    static Ref<AVAudioPlayer> initWithContentsOfURL(const Ref<NSURL>& url, Ref<NSError>* error = nullptr);
    static Ref<AVAudioPlayer> initWithData(const Bytes& data, Ref<NSError>* error = nullptr);
    ~AVAudioPlayer() override;

    Weak<AVAudioPlayerDelegate> delegate;
    // -1 loops until stopped; n plays n + 1 times.
    long numberOfLoops = 0;
    bool meteringEnabled = false;

    bool prepareToPlay();
    bool play();
    void pause();
    // Stops and undoes prepareToPlay; the position stays where it was.
    void stop();
    bool isPlaying() const { return playing_; }
    double currentTime() const;
    void setCurrentTime(double seconds);
    double duration() const;
    unsigned long numberOfChannels() const;
    float volume() const { return volume_; }
    void setVolume(float volume);
    Ref<NSURL> url() const { return url_; }

    // Levels in decibels of full scale (-160 … 0) of the 0.1 s played before the current
    // time, as of the last updateMeters.
    void updateMeters();
    float averagePowerForChannel(unsigned long channel) const;
    float peakPowerForChannel(unsigned long channel) const;

    struct Content;  // the decoded samples
    explicit AVAudioPlayer(std::shared_ptr<const Content> content);

private:
    friend class AVAudioSession;
    void schedule();
    void reachedEnd();
    void flushToSink(double from, double to);
    // The sound output plays on from `from` seconds (nothing without a device).
    void startOutput(double from);
    std::unique_ptr<AudioDevice::Stream> output_;
    void interrupted();

    std::shared_ptr<const Content> content_;
    Ref<NSURL> url_;
    bool playing_ = false;
    bool prepared_ = false;
    double position_ = 0;   // seconds, as of startedAt_
    double startedAt_ = 0;  // platform clock when play last started
    long loopsLeft_ = 0;
    float volume_ = 1;
    uint64_t generation_ = 0;  // invalidates a scheduled end
    std::vector<float> average_, peak_;
};
