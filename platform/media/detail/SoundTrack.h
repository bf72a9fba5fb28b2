#pragma once
// The sound of a playing video: its audio track decoded from a point on, on a thread of its
// own, into the desktop's sound output, a little ahead of the ear. A player makes one when it
// starts playing at a point and drops it when it pauses, seeks or changes item, so the sound
// follows the player's clock. Without a sound output there is none (and no decoding).

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class SoundTrack {
public:
    // Nothing when no sound output is wanted here.
    static std::unique_ptr<SoundTrack> play(const std::string& url, double fromSeconds, float volume);
    // Stops at once (a slow read is broken off).
    ~SoundTrack();
    SoundTrack(const SoundTrack&) = delete;
    SoundTrack& operator=(const SoundTrack&) = delete;
    void setVolume(float volume) { volume_ = volume; }
    // Whether the sound went to the output and how much of it (sample frames), for tests.
    bool reachedOutput() const { return reachedOutput_; }
    size_t framesWritten() const { return framesWritten_; }
    bool finished() const { return finished_; }

private:
    SoundTrack(float volume) : volume_(volume) {}
    std::atomic<bool> cancelled_{false};
    std::atomic<float> volume_;
    std::atomic<bool> reachedOutput_{false};
    std::atomic<size_t> framesWritten_{0};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
