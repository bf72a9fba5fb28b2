/*
 * Reads and writes RTP and RTCP packets in network byte order, keeping nothing between calls. The
 * parsers return pointers into the caller's datagram, so that buffer must outlive the RtpHeader,
 * RtcpApp or RtcpPacketView filled from it. The RTCP builders write a zero length field first and
 * have setLength() fill it in once the body is complete. A received compound goes through
 * RtcpSplit(), whose views are what RtcpParseNack() and RtcpParseSenderInfo() take.
 */
#include "live-engine/media/Rtp.h"

namespace {
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
void put32(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x >> 24));
    v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}
void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}
// The RTCP length field counts 32-bit words less one, so the packet must already be a multiple of
// four bytes: a receiver report with one block is 32 bytes and gets 7.
void setLength(std::vector<uint8_t>& v, size_t start) {
    size_t words = (v.size() - start) / 4 - 1;
    v[start + 2] = uint8_t(words >> 8);
    v[start + 3] = uint8_t(words);
}
}  // namespace

bool RtpParse(const uint8_t* d, size_t n, RtpHeader* h) {
    if (n < 12 || (d[0] >> 6) != 2) return false;
    // Each CSRC adds four bytes: a count of 2 makes the header 20 bytes long.
    size_t header = 12 + size_t(d[0] & 0x0F) * 4;
    if (header > n) return false;
    if (d[0] & 0x10) {
        if (header + 4 > n) return false;
        header += 4 + size_t(be16(d + header + 2)) * 4;
        if (header > n) return false;
    }
    size_t padding = 0;
    if (d[0] & 0x20) {
        // The last byte counts the padding bytes, itself included, so zero cannot be valid.
        padding = d[n - 1];
        if (padding == 0 || header + padding > n) return false;
    }
    h->marker = d[1] & 0x80;
    h->payloadType = d[1] & 0x7F;
    h->sequence = be16(d + 2);
    h->timestamp = be32(d + 4);
    h->ssrc = be32(d + 8);
    h->headerLength = header;
    h->payload = d + header;
    h->payloadLength = n - header - padding;
    return true;
}

std::vector<uint8_t> RtpBuild(uint8_t pt, bool marker, uint16_t seq, uint32_t ts, uint32_t ssrc, const uint8_t* payload,
                              size_t length) {
    std::vector<uint8_t> v;
    v.reserve(12 + length);
    v.push_back(0x80);
    v.push_back(uint8_t((marker ? 0x80 : 0) | (pt & 0x7F)));
    put16(v, seq);
    put32(v, ts);
    put32(v, ssrc);
    if (length) v.insert(v.end(), payload, payload + length);
    return v;
}

bool RtcpLooksLike(const uint8_t* d, size_t n) {
    if (n < 4 || (d[0] >> 6) != 2) return false;
    const uint8_t t = d[1];
    // In an RTP packet this byte is the marker bit and payload type. The engine's own types with
    // the marker set, such as 211 for 83 or 255 for 127, fall outside these values; types 72 to 79
    // would not.
    return t == 192 || t == 195 || (t >= 200 && t <= 207);
}

std::vector<uint8_t> RtcpBuildApp(uint8_t subtype, uint32_t ssrc, uint32_t name, const uint8_t* data, size_t length) {
    std::vector<uint8_t> v;
    v.push_back(uint8_t(0x80 | (subtype & 0x1F)));
    v.push_back(kRtcpApp);
    put16(v, 0);
    put32(v, ssrc);
    put32(v, name);
    // Five bytes of data are filled up with zeros to eight. The padding bit stays clear, so
    // RtcpParseApp() reports a dataLength of eight.
    if (length) v.insert(v.end(), data, data + length);
    while (v.size() % 4) v.push_back(0);
    setLength(v, 0);
    return v;
}

bool RtcpParseApp(const uint8_t* d, size_t n, RtcpApp* app) {
    if (n < 12 || (d[0] >> 6) != 2 || d[1] != kRtcpApp) return false;
    size_t len = (size_t(be16(d + 2)) + 1) * 4;
    if (len > n || len < 12) return false;
    app->subtype = d[0] & 0x1F;
    app->ssrc = be32(d + 4);
    app->name = be32(d + 8);
    app->data = d + 12;
    app->dataLength = len - 12;
    return true;
}

std::vector<uint8_t> RtcpBuildReceiverReport(uint32_t sender, const RtcpReportBlock* b) {
    std::vector<uint8_t> v;
    v.push_back(uint8_t(0x80 | (b ? 1 : 0)));
    v.push_back(kRtcpRr);
    put16(v, 0);
    put32(v, sender);
    if (b) {
        put32(v, b->ssrc);
        // The field is 24 bits wide and the count is signed: -1 goes out as 0xFFFFFF.
        uint32_t lost = uint32_t(b->cumulativeLost) & 0xFFFFFF;
        put32(v, uint32_t(b->fractionLost) << 24 | lost);
        put32(v, b->extendedHighestSequence);
        put32(v, b->jitter);
        put32(v, b->lastSr);
        put32(v, b->delaySinceLastSr);
    }
    setLength(v, 0);
    return v;
}

std::vector<uint8_t> RtcpBuildNack(uint32_t sender, uint32_t media, const std::vector<uint16_t>& lost) {
    std::vector<uint8_t> v;
    v.push_back(0x80 | 1);
    v.push_back(kRtcpRtpfb);
    put16(v, 0);
    put32(v, sender);
    put32(v, media);
    size_t i = 0;
    while (i < lost.size()) {
        uint16_t pid = lost[i++];
        uint16_t blp = 0;
        // Bit k of the mask stands for pid + k + 1. Losses 100, 101 and 105 share one entry, pid
        // 100 with mask 0x0011, while 117 would start another. The 16-bit difference also joins
        // 65535 and 0; a list out of order still works but takes more entries.
        while (i < lost.size() && uint16_t(lost[i] - pid) >= 1 && uint16_t(lost[i] - pid) <= 16) {
            blp |= uint16_t(1u << (uint16_t(lost[i] - pid) - 1));
            ++i;
        }
        put16(v, pid);
        put16(v, blp);
    }
    setLength(v, 0);
    return v;
}

std::vector<uint8_t> RtcpBuildPli(uint32_t sender, uint32_t media) {
    std::vector<uint8_t> v;
    v.push_back(0x80 | 1);
    v.push_back(kRtcpPsfb);
    put16(v, 0);
    put32(v, sender);
    put32(v, media);
    setLength(v, 0);
    return v;
}

bool RtcpSplit(const uint8_t* d, size_t n, std::vector<RtcpPacketView>* out) {
    out->clear();
    size_t pos = 0;
    while (pos < n) {
        if (n - pos < 4 || (d[pos] >> 6) != 2) return false;
        size_t len = (size_t(be16(d + pos + 2)) + 1) * 4;
        // On failure the packets split off before this one stay in *out, so the result must be
        // checked first.
        if (len > n - pos) return false;
        RtcpPacketView p;
        p.type = d[pos + 1];
        p.count = d[pos] & 0x1F;
        p.ssrc = len >= 8 ? be32(d + pos + 4) : 0;
        p.data = d + pos;
        p.length = len;
        out->push_back(p);
        pos += len;
    }
    return !out->empty();
}

std::vector<uint16_t> RtcpParseNack(const RtcpPacketView& p) {
    std::vector<uint16_t> lost;
    if (p.type != kRtcpRtpfb || p.count != 1 || p.length < 12) return lost;
    for (size_t off = 12; off + 4 <= p.length; off += 4) {
        uint16_t pid = be16(p.data + off), blp = be16(p.data + off + 2);
        lost.push_back(pid);
        for (int b = 0; b < 16; ++b)
            if (blp & (1u << b)) lost.push_back(uint16_t(pid + b + 1));
    }
    return lost;
}

bool RtcpParseSenderInfo(const RtcpPacketView& p, uint32_t* ntpSeconds, uint32_t* ntpFraction, uint32_t* rtpTimestamp) {
    // 28 bytes cover the header, the SSRC and 20 bytes of sender information. The outputs are left
    // untouched on failure.
    if (p.type != kRtcpSr || p.length < 28) return false;
    *ntpSeconds = be32(p.data + 8);
    *ntpFraction = be32(p.data + 12);
    *rtpTimestamp = be32(p.data + 16);
    return true;
}
