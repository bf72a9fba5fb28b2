// RTP packets (length-prefixed in the input) through parsing and H.264 depacketizing, and the
// RTCP parsers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "live-engine/media/H264Depacketizer.h"
#include "live-engine/media/Rtp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    H264Depacketizer d;
    size_t frames = 0;
    d.onFrame = [&](EncodedFrame& f) { frames += f.data.size() > 0; };
    size_t pos = 0;
    while (pos + 2 <= size) {
        const size_t n = size_t(data[pos]) << 8 | data[pos + 1];
        pos += 2;
        if (n > size - pos) break;
        RtpHeader h;
        if (RtpParse(data + pos, n, &h)) d.push(h.payload, h.payloadLength, h.sequence, h.timestamp, h.marker);
        std::vector<RtcpPacketView> views;
        if (RtcpSplit(data + pos, n, &views))
            for (const auto& v : views) RtcpParseNack(v);
        RtcpApp app;
        RtcpParseApp(data + pos, n, &app);
        pos += n;
    }
    d.flush();
    return 0;
}
