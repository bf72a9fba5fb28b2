#pragma once
// Decodes a whole audio file (MP3, AAC, WAV, CAF, … whatever FFmpeg reads) to 16-bit PCM.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

namespace AudioDecoder {
struct Decoded {
    std::vector<int16_t> samples;  // interleaved
    int rate = 0;
    int channels = 0;
    // Where decoding broke off with an error (seconds of good audio before it), if it did.
    std::optional<double> errorAt;
    std::string errorText;
    double duration() const { return rate && channels ? double(samples.size()) / channels / rate : 0; }
};
// Nothing, with `error` set, when the input is not audio or holds no decodable sound.
std::optional<Decoded> decodeFile(const std::string& path, std::string* error);
std::optional<Decoded> decodeData(const Bytes& data, std::string* error);

// Decodes the sound of `url` (a file or an HTTP address) from `fromSeconds` on, as it reads:
// `started` hears the rate and channels first (false: nothing more is done), then `sink` each
// stretch of interleaved samples until it answers false, the sound ends or `cancelled` turns
// true (a slow read stops soon after). False, with `error`, when there is no sound to decode.
using Sink = std::function<bool(const int16_t* samples, size_t count)>;
bool stream(const std::string& url, double fromSeconds, const std::atomic<bool>& cancelled,
            const std::function<bool(int rate, int channels)>& started, const Sink& sink, std::string* error);
}  // namespace AudioDecoder
