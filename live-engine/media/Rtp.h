#pragma once
// RTP and RTCP packets: parse and build, with the RTCP APP requests of the media server,
// reduced-size receiver reports, generic NACK and picture loss indication.
#include <cstddef>
#include <cstdint>
#include <vector>

// RTP payload types of the engine's media (values are on the wire).
enum RtpPayloadType : int {
    kRtpPayloadNone = 0,  // a tag of another codec: dropped
    kRtpPayloadSpeexNarrow = 83,
    kRtpPayloadSpeex = 84,
    kRtpPayloadAac = 121,
    kRtpPayloadH264Ingest = 126,
    kRtpPayloadH264 = 127,
};

// A 16-bit sequence number placed on the extended line nearest to `highest`, so a wrap counts forward.
inline int64_t rtpUnwrapSequence(int64_t highest, uint16_t s) {
    int64_t candidate = (highest & ~int64_t(0xFFFF)) | s;
    if (candidate - highest > 32768) candidate -= 65536;
    else if (highest - candidate > 32768) candidate += 65536;
    return candidate;
}

struct RtpHeader {
    uint8_t payloadType = 0;
    bool marker = false;
    uint16_t sequence = 0;
    uint32_t timestamp = 0;
    uint32_t ssrc = 0;
    size_t headerLength = 0;
    const uint8_t* payload = nullptr;
    size_t payloadLength = 0;
};

// Checks version, CSRC count, header extension and padding against the datagram's length.
bool RtpParse(const uint8_t* data, size_t length, RtpHeader* header);
std::vector<uint8_t> RtpBuild(uint8_t payloadType, bool marker, uint16_t sequence, uint32_t timestamp, uint32_t ssrc,
                              const uint8_t* payload, size_t length);

enum RtcpType : uint8_t {
    kRtcpSr = 200,
    kRtcpRr = 201,
    kRtcpSdes = 202,
    kRtcpBye = 203,
    kRtcpApp = 204,
    kRtcpRtpfb = 205,
    kRtcpPsfb = 206
};

// Length >= 4, version 2 and an RTCP packet type in byte 1.
bool RtcpLooksLike(const uint8_t* data, size_t length);

struct RtcpApp {
    uint8_t subtype = 0;
    uint32_t ssrc = 0;
    uint32_t name = 0;
    const uint8_t* data = nullptr;
    size_t dataLength = 0;
};
std::vector<uint8_t> RtcpBuildApp(uint8_t subtype, uint32_t ssrc, uint32_t name, const uint8_t* data, size_t length);
bool RtcpParseApp(const uint8_t* data, size_t length, RtcpApp* app);

struct RtcpReportBlock {
    uint32_t ssrc = 0;
    uint8_t fractionLost = 0;
    int32_t cumulativeLost = 0;
    uint32_t extendedHighestSequence = 0;
    uint32_t jitter = 0;
    uint32_t lastSr = 0;
    uint32_t delaySinceLastSr = 0;
};
// Reduced-size RTCP: a receiver report alone, without SDES.
std::vector<uint8_t> RtcpBuildReceiverReport(uint32_t senderSsrc, const RtcpReportBlock* block);
std::vector<uint8_t> RtcpBuildNack(uint32_t senderSsrc, uint32_t mediaSsrc, const std::vector<uint16_t>& lost);
std::vector<uint8_t> RtcpBuildPli(uint32_t senderSsrc, uint32_t mediaSsrc);

// One packet of a compound: type, count field, sender SSRC and the whole packet.
struct RtcpPacketView {
    uint8_t type = 0;
    uint8_t count = 0;
    uint32_t ssrc = 0;
    const uint8_t* data = nullptr;
    size_t length = 0;
};
// Splits a compound packet; false when any length field runs past the datagram.
bool RtcpSplit(const uint8_t* data, size_t length, std::vector<RtcpPacketView>* packets);
std::vector<uint16_t> RtcpParseNack(const RtcpPacketView& packet);
// The sender information of a sender report: NTP time stamp and the RTP timestamp taken with it.
bool RtcpParseSenderInfo(const RtcpPacketView& packet, uint32_t* ntpSeconds, uint32_t* ntpFraction, uint32_t* rtpTimestamp);
