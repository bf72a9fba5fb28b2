// FLV audio and video tag bodies through the media bridge's conversion to RTP packets, the
// AVC decoder configuration record and NAL unit scanning included. Input: per tag a flag byte
// (bit 0 video, the other bits the timestamp step), a 16-bit big-endian length and the body.
#include <cstddef>
#include <cstdint>

#include "live-engine/RTCEngineCore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RTCPacketizer audio, video;
    audio.kind = kMediaAudio;
    video.kind = kMediaVideo;
    uint32_t timestamp = 0;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const bool isVideo = data[pos] & 1;
        timestamp += data[pos] >> 1;
        const size_t n = size_t(data[pos + 1]) << 8 | data[pos + 2];
        pos += 3;
        if (n > size - pos) break;
        const auto packet =
            isVideo ? RTCPacketizeVideoTag(video, data + pos, n, timestamp) : RTCPacketizeAudioTag(audio, data + pos, n);
        // What comes out is one RTP packet: version 2, the marker set, audio within capacity.
        if (!packet.empty() && (packet.size() < 12 || packet[0] != 0x80 || !(packet[1] & 0x80))) __builtin_trap();
        if (!isVideo && packet.size() > size_t(audio.capacity)) __builtin_trap();
        pos += n;
    }
    return 0;
}
