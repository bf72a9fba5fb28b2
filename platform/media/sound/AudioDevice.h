#pragma once
// The desktop's sound output, where there is one and the setting "media.audioDevice" asks for
// it (the desktop window turns it on; tests and the headless client keep the null sink). Two
// shapes, one device: a stream plays a whole buffer of interleaved 16-bit samples from a point
// at a volume until it is stopped or runs out (the audio player); an output plays what its
// writer hands it as it comes (a decoder's or a call's sound). Both run on the sound library's
// own thread. Without a device (none, or it cannot be opened) neither is made and what plays
// goes to the null sink, as before.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace AudioDevice {

// Whether sound is to go to a device at all (the setting); a player asks before it spends
// work on sound nobody would hear.
bool wanted();

class Stream {
public:
    virtual ~Stream() = default;
};

// A stream playing `samples` (kept alive by the stream) from sample frame `fromFrame`; nullptr
// when no device plays here.
std::unique_ptr<Stream> play(std::shared_ptr<const std::vector<int16_t>> samples, int rate, int channels, size_t fromFrame,
                             float volume);

class Output {
public:
    virtual ~Output() = default;
    // Queues `count` interleaved samples behind those queued before; any thread.
    virtual void write(const int16_t* samples, size_t count) = 0;
    // Seconds of sound queued and not played yet.
    virtual double queuedSeconds() const = 0;
};

// An output at the rate and channel count (1 to 8); nullptr when no device plays here.
std::unique_ptr<Output> open(int rate, int channels);

// The device's own volume (0 to 1, the system's), applied to everything it plays on top of
// a stream's volume; any thread.
void setOutputVolume(float volume);
float outputVolume();

}  // namespace AudioDevice
