// Datagrams from the media server through a subscribed UDP channel transport: RTP to the
// receiver, sender reports, RTCP APP answers to the subscription and delay echoes. Input: per
// datagram a 16-bit big-endian length and the bytes.
#include <cstddef>
#include <cstdint>

#include "live-engine/rtc_core/udp_transport/UdpChannelTransport.h"

namespace {
// Publisher id 5 gives remote SSRCs 5 (audio) and 0x80000005 (video).
constexpr uint32_t kRemoteId = 5;

struct Receiver : UdpMediaTransport {
    size_t bytes = 0;
    void DeliverAudioRtp(int32_t, const uint8_t*, size_t n, const char*, uint16_t) override { bytes += n; }
    void DeliverAudioRtcp(int32_t, const uint8_t*, size_t n, const char*, uint16_t) override { bytes += n; }
    void DeliverVideoRtp(int32_t, const uint8_t*, size_t n, const char*, uint16_t) override { bytes += n; }
    void DeliverVideoRtcp(int32_t, const uint8_t*, size_t n, const char*, uint16_t) override { bytes += n; }
};

void onEvent(void* user, int32_t, int32_t, int32_t) { ++*static_cast<int*>(user); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Receiver receiver;
    int events = 0;
    UdpChannelTransport transport(&receiver, onEvent, &events, 1);
    // Requests go to the discard port on loopback; only the answers below come back.
    transport.Subscribe("127.0.0.1", 5000, "127.0.0.1", 9, 77, kRemoteId, 2, 0, nullptr);
    size_t pos = 0;
    while (pos + 2 <= size) {
        const size_t n = size_t(data[pos]) << 8 | data[pos + 1];
        pos += 2;
        if (n > size - pos) break;
        transport.incoming(data + pos, n, "127.0.0.1", 9);
        pos += n;
    }
    const RTCStreamInfo info = transport.statistics();
    if (info.connectStatus > 2) __builtin_trap();
    return 0;
}
