#pragma once
// The desktop's sound output, where there is one and the setting "media.audioDevice" asks for
// it (the desktop window turns it on; tests and the headless client keep the null sink): a
// stream plays interleaved 16-bit samples from a point at a volume, on the sound library's own
// thread, until it is stopped or runs out. Without a device (none, or it cannot be opened) a
// stream is not made and what plays goes to the null sink, as before.

#include <cstdint>
#include <memory>
#include <vector>

namespace AudioDevice {

class Stream {
public:
    virtual ~Stream() = default;
};

// A stream playing `samples` (kept alive by the stream) from sample frame `fromFrame`; nullptr
// when no device plays here.
std::unique_ptr<Stream> play(std::shared_ptr<const std::vector<int16_t>> samples, int rate, int channels,
                             size_t fromFrame, float volume);

}  // namespace AudioDevice
