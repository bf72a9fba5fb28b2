#pragma once
// Decodes a whole audio file (MP3, AAC, WAV, CAF, … whatever FFmpeg reads) to 16-bit PCM.

#include <cstdint>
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
}  // namespace AudioDecoder
