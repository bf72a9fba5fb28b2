/*
 * Plays the sound of a video on a worker thread, which decodes the audio, applies the volume and
 * queues it to the output. The thread sleeps whenever enough is queued, so decoding keeps pace
 * with what is heard. Thread and owner share only atomics, and the destructor cancels and joins,
 * so the thread can use the object through a plain pointer.
 */
#include "platform/media/detail/SoundTrack.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/foundation/NSLog.h"
#include "platform/media/detail/AudioDecoder.h"
#include "platform/media/sound/AudioDevice.h"

namespace {
// Sound queued ahead of what is heard: enough to ride out a busy moment, short enough that a
// pause or a volume change is heard soon.
constexpr double kSoundAhead = 0.25;
}  // namespace

std::unique_ptr<SoundTrack> SoundTrack::play(const std::string& url, double fromSeconds, float volume) {
    if (url.empty() || !AudioDevice::wanted()) return nullptr;
    std::unique_ptr<SoundTrack> track(new SoundTrack(volume));
    SoundTrack* me = track.get();
    track->thread_ = std::thread([me, url, fromSeconds] {
        pthread_setname_np(pthread_self(), "SoundTrack");
        std::unique_ptr<AudioDevice::Output> output;
        std::vector<int16_t> scaled;
        int channels = 1;
        std::string error;
        bool read = AudioDecoder::stream(
            url, fromSeconds, me->cancelled_,
            [&](int rate, int count) {
                // Kept to turn sample counts into frames below: 2048 stereo samples are 1024
                // frames.
                channels = count;
                output = AudioDevice::open(rate, count);
                return output != nullptr;
            },
            [&](const int16_t* samples, size_t count) {
                // Read once per stretch, so a new volume applies from the next stretch on and is
                // heard after what is already queued.
                float gain = me->volume_;
                scaled.resize(count);
                // The clamp keeps a gain above 1 within 16 bits: 20000 at gain 2 becomes 32767
                // instead of overflowing the cast.
                for (size_t i = 0; i < count; ++i)
                    scaled[i] = static_cast<int16_t>(std::clamp(samples[i] * gain, -32768.0f, 32767.0f));
                output->write(scaled.data(), count);
                me->reachedOutput_ = true;
                me->framesWritten_ += count / size_t(channels);
                // Holds the decoder back until the queue has drained to the limit; checking for
                // cancellation here keeps the destructor from waiting that out.
                while (!me->cancelled_ && output->queuedSeconds() > kSoundAhead)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return !me->cancelled_.load();
            },
            &error);
        if (!read && !me->cancelled_) NSLog("audio: the video's sound does not play: {}", error);
        // What is queued plays out before the output closes, unless the player stopped it.
        while (output && !me->cancelled_ && output->queuedSeconds() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Set however the thread ends: after the last sound, a failure or a cancellation.
        me->finished_ = true;
    });
    return track;
}

SoundTrack::~SoundTrack() {
    // The flag must be set before the join, or the join would wait for the rest of the sound.
    cancelled_ = true;
    if (thread_.joinable()) thread_.join();
}
