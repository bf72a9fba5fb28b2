// RTP / RTCP packets, H.264 depacketizing, the RTMP bridge's tag conversions, loss figures,
// the jitter buffer, Speex rates, the AAC encoder read back by ffprobe and the renderer's geometry and colour formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <vector>

#include "live-engine/RTCEngineCore.h"
#include "live-engine/media/AudioCodecs.h"
#include "live-engine/media/AudioDevice.h"
#include "live-engine/media/H264Depacketizer.h"
#include "live-engine/media/JitterBuffer.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "live-engine/platforms/ios/RTCVideoRender.h"
#include "live-engine/tests/LivePeers.h"
#include "platform/media/sound/testing/DiskSoundOutput.h"
#include "platform/testing/PlatformTest.h"

namespace {
using Bytes = std::vector<uint8_t>;

// payloadLength is compared only for rows with ok set; the refused rows carry a 0 there that
// nothing reads.
struct RtpCase {
    const char* what;
    Bytes data;
    bool ok;
    size_t payloadLength;
};

TEST(Rtp, ParseTable) {
    // 0x80 is version 2 with no padding, extension or CSRC. 0xFF is the marker bit plus payload
    // type 127, followed by sequence 1, timestamp 2, SSRC 3 and two payload bytes.
    Bytes base = {0x80, 0xFF, 0x00, 0x01, 0, 0, 0, 2, 0, 0, 0, 3, 0xAA, 0xBB};
    Bytes csrc = base;
    csrc[0] = 0x81;  // one CSRC: 4 more header bytes
    // The packet is now 16 bytes, exactly the 12 fixed ones plus one CSRC of 4, so it must parse
    // with an empty payload.
    csrc.insert(csrc.end(), {0xCC, 0xDD});
    // 0x8F announces 15 CSRCs, which would need 12 + 60 = 72 bytes, but only 14 are there.
    Bytes csrcShort = {0x8F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    // Bit 0x10 announces an extension whose length counts 32-bit words after its own 4-byte
    // header: 12 + 4 + 4 = 20, leaving one payload byte of the 21.
    Bytes ext = {0x90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBE, 0xDE, 0x00, 0x01, 1, 2, 3, 4, 9};
    // Nine words would be 36 extension bytes, while only two follow the extension header.
    Bytes extLong = {0x90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBE, 0xDE, 0x00, 0x09, 1, 2};
    // Bit 0x20 announces padding, and the last byte counts the padding including itself: 3 bytes
    // after the header minus 2 leave a payload of 1.
    Bytes pad = {0xA0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 2};
    Bytes padLong = {0xA0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 40};
    Bytes v1 = base;
    // The version sits in the top two bits, so 0x40 reads as version 1.
    v1[0] = 0x40;
    const RtpCase cases[] = {{"plain", base, true, 2},
                             {"one csrc", csrc, true, 0},
                             {"csrc past end", csrcShort, false, 0},
                             {"extension", ext, true, 1},
                             {"extension past end", extLong, false, 0},
                             {"padding", pad, true, 1},
                             {"padding past end", padLong, false, 0},
                             {"version 1", v1, false, 0},
                             {"short", Bytes(11, 0x80), false, 0}};
    for (const auto& c : cases) {
        RtpHeader h;
        EXPECT_EQ(RtpParse(c.data.data(), c.data.size(), &h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(h.payloadLength, c.payloadLength) << c.what;
        }
    }
    RtpHeader h;
    ASSERT_TRUE(RtpParse(base.data(), base.size(), &h));
    EXPECT_TRUE(h.marker);
    EXPECT_EQ(h.payloadType, 127);
    EXPECT_EQ(h.sequence, 1);
    EXPECT_EQ(h.timestamp, 2u);
    EXPECT_EQ(h.ssrc, 3u);
}

TEST(Rtcp, AppNackPliAndReducedSizeReports) {
    const uint8_t data[16] = {1, 2, 3, 4};
    Bytes app = RtcpBuildApp(2, 0x1234, 1, data, 16);
    // 12 bytes of header, SSRC and name plus 16 of data make 28. The length field counts 32-bit
    // words minus one, so 28 / 4 - 1 = 6, and the 60 set further down claims 244 bytes.
    ASSERT_EQ(app.size(), 28u);
    // The top two bits hold version 2 and the low five bits the subtype, here also 2.
    EXPECT_EQ(app[0], 0x82);
    EXPECT_EQ(app[1], 204);
    EXPECT_EQ(app[3], 6);  // words minus one
    RtcpApp parsed;
    ASSERT_TRUE(RtcpParseApp(app.data(), app.size(), &parsed));
    EXPECT_EQ(parsed.subtype, 2);
    EXPECT_EQ(parsed.ssrc, 0x1234u);
    EXPECT_EQ(parsed.name, 1u);
    EXPECT_EQ(parsed.dataLength, 16u);
    app[3] = 60;  // length beyond the datagram
    EXPECT_FALSE(RtcpParseApp(app.data(), app.size(), &parsed));

    // An RFC 4585 NACK entry is one sequence number plus a mask for the next 16. 101 and 103 fit
    // behind 100, while 200 is too far away and needs an entry of its own; parsing has to restore
    // the whole list.
    Bytes nack = RtcpBuildNack(1, 2, {100, 101, 103, 200});
    std::vector<RtcpPacketView> views;
    ASSERT_TRUE(RtcpSplit(nack.data(), nack.size(), &views));
    EXPECT_EQ(RtcpParseNack(views[0]), (std::vector<uint16_t>{100, 101, 103, 200}));
    Bytes pli = RtcpBuildPli(1, 2);
    // A PLI has no body beyond the common header and the two SSRCs: 4 + 4 + 4 bytes.
    EXPECT_EQ(pli.size(), 12u);
    EXPECT_EQ(pli[1], 206);
    // Without a report block only the header and the sender's SSRC remain, which is the
    // reduced-size form.
    Bytes rr = RtcpBuildReceiverReport(9, nullptr);
    EXPECT_EQ(rr.size(), 8u);
    EXPECT_TRUE(RtcpLooksLike(rr.data(), rr.size()));
    Bytes compound = rr;
    compound.insert(compound.end(), pli.begin(), pli.end());
    ASSERT_TRUE(RtcpSplit(compound.data(), compound.size(), &views));
    // views still held the NACK from the earlier split, so a count of two also shows that a split
    // replaces the old contents.
    EXPECT_EQ(views.size(), 2u);
    // The PLI at the end still declares 12 bytes but only 10 are left, and that makes the whole
    // compound fail, not just its last packet.
    compound.resize(compound.size() - 2);
    EXPECT_FALSE(RtcpSplit(compound.data(), compound.size(), &views));
}

TEST(H264Depacketizer, SingleStapFuAndBrokenFrames) {
    H264Depacketizer d;
    std::vector<EncodedFrame> frames;
    int losses = 0;
    // The frame is copied here, since the callback only gets a reference to it.
    d.onFrame = [&](EncodedFrame& f) { frames.push_back(f); };
    d.onPictureLoss = [&] { ++losses; };
    const Bytes idr = {0x65, 1, 2, 3};
    // The arguments after the size are the sequence number, the RTP timestamp and the marker bit.
    // A set marker ends the picture, so this single packet yields a frame at once, with a 4-byte
    // start code in front.
    d.push(idr.data(), idr.size(), 1, 90, true);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data, (Bytes{0, 0, 0, 1, 0x65, 1, 2, 3}));
    EXPECT_TRUE(frames[0].keyFrame);
    // 0x18 is NAL type 24, a STAP-A: each unit inside follows its 16-bit length, and each gets its
    // own start code in the output.
    const Bytes stap = {0x18, 0, 2, 0x67, 9, 0, 2, 0x68, 8};
    d.push(stap.data(), stap.size(), 2, 180, true);
    EXPECT_EQ(frames[1].data, (Bytes{0, 0, 0, 1, 0x67, 9, 0, 0, 0, 1, 0x68, 8}));
    // 0x7C is an FU-A indicator (type 28). The second byte carries start (0x80) or end (0x40) and
    // the real type 1. The unit's header is rebuilt from both: 0x7C & 0xE0 gives 0x60, and with
    // type 1 that is 0x61.
    const Bytes fu1 = {0x7C, 0x81, 1, 2}, fu2 = {0x7C, 0x41, 3};
    d.push(fu1.data(), fu1.size(), 3, 270, false);
    d.push(fu2.data(), fu2.size(), 4, 270, true);
    EXPECT_EQ(frames[2].data, (Bytes{0, 0, 0, 1, 0x61, 1, 2, 3}));
    // A gap inside a frame, an FU-A without start, a STAP-A running past its packet.
    d.push(fu1.data(), fu1.size(), 5, 360, false);
    // Sequence 6 is missing between the two fragments, so the unit cannot be completed even though
    // start and end both arrived.
    d.push(fu2.data(), fu2.size(), 7, 360, true);
    EXPECT_FALSE(d.push(fu2.data(), fu2.size(), 8, 450, true));
    // The unit length says 9 but a single byte follows it.
    const Bytes badStap = {0x18, 0, 9, 0x67};
    EXPECT_FALSE(d.push(badStap.data(), badStap.size(), 9, 540, true));
    EXPECT_EQ(frames.size(), 3u);
    // Each of the three broken inputs reports one picture loss, and none of them adds a frame to
    // the three good ones.
    EXPECT_EQ(losses, 3);
}

TEST(RtmpBridge, AudioTagsToRtp) {
    RTCPacketizer p;
    p.kind = 1;
    // The high four bits of the first byte are the FLV sound format: 0xB is Speex, 0xA is AAC and
    // 0x2 is MP3. The one tag byte is dropped, so 43 bytes become 12 of RTP header plus 42 of
    // payload.
    Bytes speex(43, 0x11);
    speex[0] = 0xB2;
    Bytes out = RTCPacketizeAudioTag(p, speex.data(), speex.size());
    EXPECT_EQ(out.size(), 54u);
    EXPECT_EQ(out[1], 0x80 | 84);
    // One 20 ms Speex frame at 16 kHz is 320 samples, and the packetizer's clock moves on by that
    // much.
    EXPECT_EQ(p.timestamp, 320u);
    // Sequence headers are never audio, whatever the length of their configuration: the usual
    // 2 bytes, and the 5 that ffmpeg writes.
    for (const Bytes& header : {Bytes{0xAF, 0x00, 0x12, 0x10}, Bytes{0xAF, 0x00, 0x12, 0x10, 0x56, 0xE5, 0x00}, Bytes{0xAF}})
        EXPECT_TRUE(RTCPacketizeAudioTag(p, header.data(), header.size()).empty());
    // A skipped sequence header must not move the clock, or the sound after it would be shifted in
    // time.
    EXPECT_EQ(p.timestamp, 320u);
    // AAC has two tag bytes in front, the format and the packet type (1 for raw data), so 100
    // bytes give 98 of payload and 12 of header.
    Bytes aac(100, 0x21);
    aac[0] = 0xAF;
    aac[1] = 0x01;
    EXPECT_EQ(RTCPacketizeAudioTag(p, aac.data(), aac.size()).size(), 110u);
    // MP3 is neither of the two formats the bridge carries, so the tag yields no packet.
    Bytes mp3 = {0x2F, 1, 2, 3, 4, 5};
    EXPECT_TRUE(RTCPacketizeAudioTag(p, mp3.data(), mp3.size()).empty());
    Bytes huge(1600, 0);
    huge[0] = 0xB2;
    EXPECT_TRUE(RTCPacketizeAudioTag(p, huge.data(), huge.size()).empty());  // above the capacity
}

// Builds a video tag with an AVC configuration: five tag bytes (key frame with AVC, packet type 0,
// composition time), then version, profile, compatibility, level, the length size, and one SPS and
// one PPS, each behind a 16-bit count. The SPS length therefore lies at bytes 11 and 12, which the
// overrun case below relies on.
Bytes avcSequenceHeader(const Bytes& sps, const Bytes& pps) {
    Bytes b = {0x17, 0x00, 0, 0, 0, 0x01, 0x64, 0x00, 0x1F, 0xFF, 0xE1, uint8_t(sps.size() >> 8), uint8_t(sps.size())};
    b.insert(b.end(), sps.begin(), sps.end());
    b.insert(b.end(), {0x01, uint8_t(pps.size() >> 8), uint8_t(pps.size())});
    b.insert(b.end(), pps.begin(), pps.end());
    return b;
}

TEST(RtmpBridge, VideoTagsToAnnexBFrames) {
    RTCPacketizer p;
    p.kind = 2;
    const Bytes sps = {0x67, 0xAA}, pps = {0x68, 0xBB};
    Bytes header = avcSequenceHeader(sps, pps);
    // The sequence header is only stored in the packetizer and sends nothing. It has to come
    // before the pictures that need its parameter sets.
    EXPECT_TRUE(RTCPacketizeVideoTag(p, header.data(), header.size(), 0).empty());
    // SEI then IDR: the SEI is dropped and the IDR follows the parameter sets.
    Bytes tag = {0x17, 0x01, 0, 0, 0, 0, 0, 0, 2, 0x06, 0x05, 0, 0, 0, 3, 0x65, 0x01, 0x02};
    Bytes out = RTCPacketizeVideoTag(p, tag.data(), tag.size(), 40);
    ASSERT_GT(out.size(), 12u);
    // The first 12 bytes are the RTP header. The payload starts directly with the first unit's
    // bytes, and start codes stand only between units.
    EXPECT_EQ(Bytes(out.begin() + 12, out.end()), (Bytes{0x67, 0xAA, 0, 0, 0, 1, 0x68, 0xBB, 0, 0, 0, 1, 0x65, 0x01, 0x02}));
    Bytes again = RTCPacketizeVideoTag(p, tag.data(), tag.size(), 40);
    // Both tags carry time 40, yet the clock ends at 41: a repeated time is pushed forward by one
    // so that the two pictures stay distinct.
    EXPECT_EQ(p.timestamp, 41u);
    // An IDR picture of many slices, each behind its own parameter sets, must not overrun.
    Bytes big = {0x17, 0x01, 0, 0, 0};
    for (int i = 0; i < 200; ++i) big.insert(big.end(), {0, 0, 0, 2, 0x65, uint8_t(i)});
    // Stored together, the two sets take 300 + 4 + 300 = 604 bytes, the extra 4 being the start
    // code between them.
    Bytes longSps(300, 0x67), longPps(300, 0x68);
    Bytes header2 = avcSequenceHeader(longSps, longPps);
    RTCPacketizeVideoTag(p, header2.data(), header2.size(), 100);
    out = RTCPacketizeVideoTag(p, big.data(), big.size(), 120);
    // Each slice costs a start code, the 604 bytes of parameter sets, another start code and its
    // own 2 bytes: 614. For 200 slices that is 122800, plus the RTP header and minus the start
    // code the first unit goes without: 122808.
    EXPECT_EQ(out.size(), 12u + 200 * (4 + 604 + 4 + 2) - 4);
    // A unit running past the tag ends the scan; earlier units are still sent.
    Bytes cut = {0x27, 0x01, 0, 0, 0, 0, 0, 0, 2, 0x41, 0x09, 0, 0, 0, 50, 0x41};
    out = RTCPacketizeVideoTag(p, cut.data(), cut.size(), 160);
    EXPECT_EQ(Bytes(out.begin() + 12, out.end()), (Bytes{0x41, 0x09}));
    // Malformed sequence headers leave the stored parameter sets alone.
    Bytes shortHeader = {0x17, 0x00, 0, 0, 0, 1, 2};
    EXPECT_TRUE(RTCPacketizeVideoTag(p, shortHeader.data(), shortHeader.size(), 0).empty());
    Bytes overrun = avcSequenceHeader(sps, pps);
    overrun[12] = 0x40;  // SPS length past the end
    RTCPacketizeVideoTag(p, overrun.data(), overrun.size(), 0);
    // Still the 604 bytes of the long sets: a refused header must not replace or clear what was
    // stored, or later key frames would go out without usable sets.
    EXPECT_EQ(p.parameterSets.size(), 604u);
}

TEST(UdpChannelTransportFigures, LossAndSequenceExtension) {
    std::set<int64_t> s;
    // Each 16-bit number is extended relative to those already in the set, so 0 after 65535
    // becomes 65536 instead of falling back to the start.
    for (uint16_t q : {65534, 65535, 0, 1}) s.insert(UdpChannelTransport::ExtendSequence(s, q));
    EXPECT_EQ(s, (std::set<int64_t>{65534, 65535, 65536, 65537}));
    EXPECT_EQ(UdpChannelTransport::LossPercent(s), 0u);
    // From 10 to 14 five packets were due and two came, so 3 of 5 are lost. An empty set counts as
    // total loss, not as none.
    EXPECT_EQ(UdpChannelTransport::LossPercent({10, 14}), 60u);
    EXPECT_EQ(UdpChannelTransport::LossPercent({}), 100u);
    // The top bit tells a user's video SSRC from the audio one, so each can be computed from the
    // other.
    EXPECT_EQ(UdpChannelTransport::AudioSsrc(0x80000007), 7u);
    EXPECT_EQ(UdpChannelTransport::VideoSsrc(7), 0x80000007u);
}

TEST(JitterBuffer, OrdersHoldsAndCountsLoss) {
    // The clock rate is 16000 and the capacity four packets. With 320 ticks per sequence number,
    // neighbouring packets are 20 ms apart.
    JitterBuffer jb(16000, 4);
    auto packet = [](uint16_t seq, int64_t at) {
        JitterPacket p;
        p.sequence = seq;
        p.timestamp = uint32_t(seq) * 320;
        p.arrivalMs = at;
        return p;
    };
    jb.setMinimumDelay(40);
    EXPECT_TRUE(jb.insert(packet(11, 0)));
    // Sequence 10 arrives after 11 but must come out first, as order goes by sequence and not by
    // arrival.
    EXPECT_TRUE(jb.insert(packet(10, 0)));
    EXPECT_FALSE(jb.insert(packet(10, 0)));  // duplicate
    int missing = 0;
    EXPECT_FALSE(jb.pop(39, &missing).has_value());  // still within the playout delay
    EXPECT_EQ(jb.pop(40, &missing)->sequence, 10);
    EXPECT_EQ(jb.pop(40, &missing)->sequence, 11);
    EXPECT_TRUE(jb.insert(packet(14, 50)));
    EXPECT_EQ(jb.pop(100, &missing)->sequence, 14);
    // After 11 the next packet out is 14, so 12 and 13 are reported missing at that moment.
    EXPECT_EQ(missing, 2);
    EXPECT_FALSE(jb.insert(packet(12, 100)));  // already played out
    // Four packets fill the buffer, so 30 is refused whatever its number. The gap from 15 to 19 is
    // not yet in packetsLost because nothing has been popped across it.
    for (uint16_t q = 20; q < 24; ++q) jb.insert(packet(q, 100));
    EXPECT_FALSE(jb.insert(packet(30, 100)));  // full
    const JitterBufferStatistics st = jb.statistics();
    EXPECT_EQ(st.packetsLost, 2u);
    EXPECT_EQ(st.packetsLate, 1u);
    EXPECT_EQ(st.packetsDuplicate, 1u);
    // The buffered span runs from the first to the last timestamp: (23 - 20) * 320 = 960 ticks,
    // which is 60 ms at 16 kHz.
    EXPECT_EQ(st.currentBufferMs, 60);
}

TEST(AudioCodecs, TableFactoryAndSpeexRates) {
    EXPECT_EQ(AudioDecoderSampleRate(29), 48000);
    // 30 is an id without a decoder, answered with -1 rather than a default rate.
    EXPECT_EQ(AudioDecoderSampleRate(30), -1);
    EXPECT_EQ(CreateSpeechEncoder("opus-x", 16000), nullptr);
    struct Case {
        int rate;
        size_t frame;
    };
    for (const Case c : {Case{16000, 320}, Case{8000, 160}}) {
        // The two spellings check that the codec name is matched without regard to case.
        auto enc = CreateSpeechEncoder(c.rate == 16000 ? "SPEEX" : "speex", c.rate);
        ASSERT_NE(enc, nullptr);
        // A block is 10 ms while a Speex frame is 20 ms, so the first call only buffers. The
        // second returns the packet, stamped with the time of the first block.
        std::vector<int16_t> block(size_t(c.rate / 100), 1000);
        AudioEncoder::Result first = enc->encode(0, block.data(), block.size());
        EXPECT_TRUE(first.bytes.empty());
        AudioEncoder::Result second = enc->encode(uint32_t(block.size()), block.data(), block.size());
        ASSERT_FALSE(second.bytes.empty());
        EXPECT_EQ(second.timestamp, 0u);
        // Narrowband decodes as narrowband: the frame length says which mode ran.
        auto dec = CreateSpeexDecoder(c.rate);
        std::vector<int16_t> pcm;
        EXPECT_EQ(dec->decode(second.bytes.data(), second.bytes.size(), &pcm), int(c.frame));
        EXPECT_EQ(pcm.size(), c.frame);
        // Concealment makes whole frames, so asking for two lost packets gives twice the frame
        // length.
        EXPECT_EQ(dec->conceal(2, &pcm), int(2 * c.frame));
    }
    auto aac = CreateAacDecoder(nullptr, 0);
    ASSERT_NE(aac, nullptr);
    std::vector<int16_t> pcm;
    const uint8_t garbage[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(aac->decode(garbage, 5, &pcm), -1);
}

// Derives from the live fixture for its temporary folder and ffprobe helpers; nginx is not started
// here.
class AacEncoderTest : public LivePeerTest {};

// The encoder's access units in ADTS frames (AAC-LC, 48000 Hz, stereo), a file ffprobe reads.
std::string adtsFile(const std::vector<Bytes>& units) {
    std::string out;
    for (const Bytes& u : units) {
        // The ADTS length includes its own 7-byte header.
        const size_t length = u.size() + 7;
        // The 13-bit length is split over three bytes: top 2 bits, middle 8, low 3. A 200-byte
        // unit has length 207, giving 0, 25 and 7. 0xF1 means no checksum, 1 is AAC-LC, 3 the
        // index of 48000 Hz and 2 the channel count.
        const uint8_t header[7] = {0xFF,
                                   0xF1,
                                   uint8_t(1 << 6 | 3 << 2),
                                   uint8_t(2 << 6 | length >> 11),
                                   uint8_t(length >> 3),
                                   uint8_t((length & 7) << 5 | 0x1F),
                                   0xFC};
        out.append(reinterpret_cast<const char*>(header), sizeof header);
        out.append(u.begin(), u.end());
    }
    return out;
}

TEST_F(AacEncoderTest, SineFromWavIsReadBackByFfprobe) {
    const AudioCodecInfo* row = AudioCodecByName("aac", 48000);
    ASSERT_NE(row, nullptr);
    AudioCodecInfo mono = *row;
    // The encoder accepts the table's stereo layout only, so the same row changed to one channel
    // is refused.
    mono.channels = 1;
    EXPECT_EQ(CreateAacEncoder(mono), nullptr);

    std::vector<int16_t> tone(48000 * 2);
    // Samples are interleaved, and the integer division i / 2 gives left and right the same
    // instant and so the same value.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i / 2) / 48000));
    const std::string wav = tempDir() + "/sine.wav";
    ASSERT_TRUE(WriteWavFile(wav, tone, 48000, 2));
    std::vector<int16_t> samples;
    int rate = 0, channels = 0;
    ASSERT_TRUE(ReadWavFile(wav, &samples, &rate, &channels));

    auto encoder = CreateSpeechEncoder("AAC", 48000);
    ASSERT_NE(encoder, nullptr);
    EXPECT_EQ(encoder->sampleRate(), 48000);
    EXPECT_EQ(encoder->channels(), 2);
    EXPECT_EQ(encoder->maxEncodedBytes(), 420u);
    std::vector<Bytes> units;
    std::vector<uint32_t> stamps;
    size_t fedBeforeFirst = 0;     // samples per channel in when the first frame came out
    const size_t block = 480 * 2;  // 10 ms of stereo
    for (size_t at = 0; at + block <= samples.size(); at += block) {
        // Timestamps count samples per channel, so the index into the interleaved data is halved.
        AudioEncoder::Result r = encoder->encode(uint32_t(at / 2), samples.data() + at, block);
        if (r.bytes.empty()) continue;
        if (units.empty()) fedBeforeFirst = (at + block) / 2;
        EXPECT_EQ(r.payloadType, 121);
        EXPECT_LE(r.bytes.size(), encoder->maxEncodedBytes());
        units.push_back(r.bytes);
        stamps.push_back(r.timestamp);
    }
    // The first unit appears once two AAC frames of 1024 samples are in. Input comes in steps of
    // 480, so that is after the fifth block, at 2400, inside the allowed window.
    EXPECT_GE(fedBeforeFirst, 2048u);
    EXPECT_LT(fedBeforeFirst, 2048u + 480);
    ASSERT_GE(stamps.size(), 2u);
    EXPECT_EQ(stamps[0], 0u);
    EXPECT_EQ(stamps[1], 1024u);

    const std::string aac = tempDir() + "/sine.aac";
    {
        // The inner scope closes the file, which flushes it before ffprobe opens it.
        std::ofstream f(aac, std::ios::binary);
        f << adtsFile(units);
    }
    uint64_t decoded = 0;
    int probedRate = 0;
    ASSERT_TRUE(probeAudioSamples(aac, &decoded, &probedRate));
    EXPECT_EQ(probedRate, 48000);
    EXPECT_EQ(decoded, units.size() * 1024);
    EXPECT_EQ(probeAudioCodec(aac, &probedRate), "aac");
    // What ffmpeg decodes is the tone, not silence or noise: its level is the input's (8000
    // peak, about 5657 RMS), within the codec's loss.
    const std::string pcm = RunAndCapture({"ffmpeg", "-v", "error", "-i", aac, "-f", "s16le", "-ac", "1", "-"});
    ASSERT_GT(pcm.size(), 48000u);
    double sum = 0;
    const auto* v = reinterpret_cast<const int16_t*>(pcm.data());
    const size_t n = pcm.size() / 2;
    // Only the middle half is measured, which keeps the encoder's start-up delay and the fade at
    // the end out of the level. That is why the sum is divided by n / 2.
    for (size_t i = n / 4; i < n * 3 / 4; ++i) sum += double(v[i]) * v[i];
    EXPECT_NEAR(std::sqrt(sum / double(n / 2)), 5657, 1000);
}

TEST(Render, OutputRectangleAndCoordinates) {
    struct Case {
        RenderRect view;
        int fw, fh, mode;
        RenderRect out;
    };
    // Mode 0 keeps the picture's shape: 640x480 in a 320-wide view is 240 high, and (320 - 240) /
    // 2 = 40 puts it in the middle. Mode 1 fills the view. In mode 3 the 224 rows are centred as
    // well: 20 + (300 - 224) / 2 = 58.
    const Case cases[] = {{{0, 0, 320, 320}, 640, 480, 0, {0, 40, 320, 240}},
                          {{0, 0, 320, 320}, 480, 640, 0, {40, 0, 240, 320}},
                          {{0, 0, 320, 320}, 640, 480, 1, {0, 0, 320, 320}},
                          {{10, 20, 400, 300}, 100, 100, 3, {10, 58, 400, 224}}};
    for (const auto& c : cases) {
        RenderRect out;
        ASSERT_TRUE(RTCComputeOutputRect(c.view, c.fw, c.fh, c.mode, &out));
        EXPECT_EQ(out, c.out);
    }
    RenderRect out;
    EXPECT_FALSE(RTCComputeOutputRect({0, 0, 0, 320}, 640, 480, 0, &out));

    auto view = std::make_shared<QvlVideoRenderIosView>(320, 320);
    ASSERT_TRUE(view->createContext());
    // Coordinates are fractions of the view, so 1.5 is out of range and refused.
    EXPECT_EQ(view->setCoordinatesForZOrder(0, 0, 0, 1.5f, 1), -1);
    RTCVideoRenderIOS renderer;
    // Two 32-bit sizes are packed into one 64-bit value; both are 320, so this test does not
    // depend on which half is the width.
    renderer.setView(view, 0, int64_t(uint64_t(320) << 32 | 320));
    I420Frame frame;
    frame.width = 640;
    frame.height = 480;
    frame.strideY = 672;  // wider than the picture: read row by row
    frame.strideU = frame.strideV = 320;
    // Planes are sized by stride times rows, not by width. A renderer that ignored the 32 spare
    // bytes per row would shear the picture.
    frame.y.assign(672 * 480, 235);
    frame.u.assign(320 * 240, 128);
    frame.v.assign(320 * 240, 128);
    renderer.RenderFrame(frame, 0);
    EXPECT_EQ(renderer.outputRect(), (RenderRect{0, 40, 320, 240}));
    const std::vector<uint8_t> fb = view->framebuffer();
    // Each pixel takes 4 bytes. The picture covers rows 40 to 279, so row 20 lies in the bar and
    // row 160 in the picture.
    EXPECT_EQ(fb[(20 * 320 + 100) * 4], 0);     // above the picture: black bar
    EXPECT_EQ(fb[(160 * 320 + 100) * 4], 255);  // inside: white
    view->setLocked(true);
    renderer.RenderFrame(frame, 0);
    // A locked view draws nothing, so the count stays at the one frame from before. Making the
    // application active lets the next frame through.
    EXPECT_EQ(view->framesDrawn(), 1u);
    view->setApplicationActive(true);
    renderer.RenderFrame(frame, 0);
    EXPECT_EQ(view->framesDrawn(), 2u);
}

TEST(Render, YuvFormula) {
    uint8_t px[4];
    // Luma is limited range: 16 is black and 235 is white, with 128 as neutral chroma. The bounds
    // leave room for rounding.
    RTCConvertYuvPixel(16, 128, 128, px);
    EXPECT_LE(px[0], 1);
    RTCConvertYuvPixel(235, 128, 128, px);
    EXPECT_GE(px[1], 254);
    RTCConvertYuvPixel(81, 90, 240, px);  // red
    EXPECT_GT(px[0], 240);
    EXPECT_LT(px[1], 20);
    EXPECT_EQ(px[3], 255);
}
}  // namespace

namespace {
class PlayoutSpeakerTest : public PlatformTest {};

// With a sound output, what the playout device plays (the call's mixed sound) reaches it too.
TEST_F(PlayoutSpeakerTest, PlayedOutFramesReachTheSoundOutput) {
    DiskSoundOutput output(home() + "/speaker.raw");
    AudioPlayoutDevice device;
    // The constant 1234 marks the device's own frames, so they can be told from silence in what
    // the output recorded.
    ASSERT_TRUE(device.start([](std::vector<int16_t>& frame) { std::fill(frame.begin(), frame.end(), int16_t{1234}); }));
    auto played = output.played([](const std::vector<int16_t>& s) {
        // A tenth of a second of interleaved sound, counted over all channels.
        return std::count(s.begin(), s.end(), int16_t{1234}) >= kPlayoutRate / 10 * kPlayoutChannels;
    });
    device.stop();
    EXPECT_GE(std::count(played.begin(), played.end(), int16_t{1234}), kPlayoutRate / 10 * kPlayoutChannels)
        << "the sound output took too little of the call's sound";
    // Nothing but the frames and the silence the device plays while none is queued.
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](int16_t v) { return v != 0 && v != 1234; }), 0);
}
}  // namespace
