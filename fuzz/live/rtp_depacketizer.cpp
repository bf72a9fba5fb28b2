// RTP packets (length-prefixed in the input) through parsing, reordering with loss requests and
// H.264 depacketizing, as the video receive stream does, and the RTCP parsers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "live-engine/media/H264Depacketizer.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/media/RtpReorderBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    H264Depacketizer d;
    RtpReorderBuffer reorder(64);
    reorder.setWaitMs(size ? data[0] : 0);
    int64_t now = 0;
    size_t frames = 0;
    d.onFrame = [&](EncodedFrame& f) { frames += f.data.size() > 0; };
    size_t pos = 0;
    while (pos + 2 <= size) {
        const size_t n = size_t(data[pos]) << 8 | data[pos + 1];
        pos += 2;
        if (n > size - pos) break;
        RtpHeader h;
        if (RtpParse(data + pos, n, &h)) {
            RtpReorderBuffer::Packet p;
            p.sequence = h.sequence;
            p.timestamp = h.timestamp;
            p.marker = h.marker;
            p.payload.assign(h.payload, h.payload + h.payloadLength);
            std::vector<RtpReorderBuffer::Packet> ready;
            std::vector<uint16_t> nack;
            now += h.payloadType;  // the time between packets comes from the input too
            reorder.insert(std::move(p), now, &ready, &nack);
            for (auto& r : ready) d.push(r.payload.data(), r.payload.size(), r.sequence, r.timestamp, r.marker);
        }
        std::vector<RtcpPacketView> views;
        if (RtcpSplit(data + pos, n, &views))
            for (const auto& v : views) {
                RtcpParseNack(v);
                uint32_t seconds, fraction, rtp;
                RtcpParseSenderInfo(v, &seconds, &fraction, &rtp);
            }
        RtcpApp app;
        RtcpParseApp(data + pos, n, &app);
        pos += n;
    }
    d.flush();
    return 0;
}
