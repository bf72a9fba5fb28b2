// Holding video against the audio clock, and putting video packets back in order while the
// lost ones are asked for again: both on scripted times.
#include <gtest/gtest.h>

#include <vector>

#include "live-engine/media/AudioVideoSync.h"
#include "live-engine/media/Rtp.h"
#include "live-engine/media/RtpReorderBuffer.h"

namespace {
using Action = AudioVideoSync::Action;

// The sender took audio RTP 16000 and video RTP 90000 at its 50 s; locally, audio RTP 32000
// (sender 51 s) was heard at 2000 ms.
SenderClock videoClock(uint32_t rtp = 90000, int64_t ntpMs = 50000) { return {true, rtp, ntpMs, 90000}; }
// Audio runs at 16000 ticks a second, so from the report's RTP 16000 to the heard 32000 is one
// second: sender time 51000 ms was heard at heardAtMs.
AudioSyncState audioClock(int64_t heardAtMs = 2000) { return {{true, 16000, 50000, 16000}, {true, 32000, heardAtMs}}; }
// Video has 90 ticks a millisecond: sender time 51000 gives 90000 + 1000 * 90 = 180000. The sum
// stays signed 64-bit until the final cast, which wraps it into RTP's 32 bits.
uint32_t videoAt(int64_t senderMs) { return uint32_t(90000 + (senderMs - 50000) * 90); }

// One call of decide() and its expected answer. dueMs is on the same local clock as
// audioHeardAtMs, receiveMs and nowMs; againstAudio tells whether the audio clock or the target
// delay gave it.
struct SyncCase {
    const char* what;
    uint32_t frameRtp;
    SenderClock video;
    bool withAudio;
    int64_t audioHeardAtMs;
    int64_t receiveMs;
    int64_t nowMs;
    Action action;
    int64_t dueMs;
    bool againstAudio;
};

TEST(AudioVideoSync, HoldsRendersOrDropsAgainstTheAudioClock) {
    // Against audio, a frame is due at the heard time plus the difference in sender time, less the
    // 10 ms render delay: 51200 gives 2000 + 200 - 10 = 2190. Otherwise it is due at the receive
    // time plus the target delay, less the render delay: 1500 + 1000 - 10 = 2490. At 2000 ms a
    // frame due at 1590 is still rendered, while one due at 1489 is dropped. Across the wrap,
    // -9000 to 9000 is 18000 ticks, so 200 ms after 51000.
    const SyncCase cases[] = {
        {"in step with its audio", videoAt(51000), videoClock(), true, 2000, 1500, 2000, Action::Render, 1990, true},
        {"due within the render delay", videoAt(51005), videoClock(), true, 2000, 1500, 2000, Action::Render, 1995, true},
        {"ahead of its audio is held", videoAt(51200), videoClock(), true, 2000, 1500, 2000, Action::Hold, 2190, true},
        {"audio clock runs on between reports", videoAt(51300), videoClock(), true, 2000, 1500, 2300, Action::Render, 2290, true},
        {"behind but still shown", videoAt(50600), videoClock(), true, 2000, 1500, 2000, Action::Render, 1590, true},
        {"too far behind is dropped", videoAt(50499), videoClock(), true, 2000, 1500, 2000, Action::Drop, 1489, true},
        {"video timestamps across the wrap", 9000, videoClock(uint32_t(-9000), 51000), true, 2000, 1500, 2000, Action::Hold, 2190,
         true},
        {"no video report: target delay", videoAt(51000), SenderClock(), true, 2000, 1500, 2000, Action::Hold, 2490, false},
        {"no audio: target delay", videoAt(51000), videoClock(), false, 0, 900, 2000, Action::Render, 1890, false},
        {"audio stopped playing: target delay", videoAt(51000), videoClock(), true, 2000, 1500, 3001, Action::Render, 2490,
         false},
        {"mapping far off: target delay", videoAt(71000), videoClock(), true, 2000, 1500, 2000, Action::Hold, 2490, false},
    };
    const AudioVideoSync sync(/*renderDelayMs=*/10, /*targetDelayMs=*/1000);
    for (const auto& c : cases) {
        // A named local, because decide() takes the state by pointer; null stands for a stream
        // without audio.
        const AudioSyncState audio = audioClock(c.audioHeardAtMs);
        const auto d = sync.decide(c.frameRtp, c.video, c.withAudio ? &audio : nullptr, c.receiveMs, c.nowMs);
        EXPECT_EQ(int(d.action), int(c.action)) << c.what;
        EXPECT_EQ(d.dueMs, c.dueMs) << c.what;
        EXPECT_EQ(d.againstAudio, c.againstAudio) << c.what;
    }
}

TEST(AudioVideoSync, SenderReportTimesAndRates) {
    // 48 kHz audio: a timestamp 4800 behind the report is 100 ms earlier.
    const SenderClock aac{true, 100000, 7000, 48000};
    int64_t ms = 0;
    ASSERT_TRUE(aac.toNtpMs(95200, &ms));
    EXPECT_EQ(ms, 6900);
    // A default-made clock holds no sender report, so the conversion has to refuse.
    EXPECT_FALSE(SenderClock().toNtpMs(0, &ms));
    // The fraction counts in units of 1/2^32 second: 0x80000000 is half a second, so 3 s becomes
    // 3500 ms, with no shift of epoch.
    EXPECT_EQ(NtpToMs(3, 0x80000000u), 3500);

    // A compound of sender report and SDES, as senders send it.
    std::vector<uint8_t> sr = {0x80, 200, 0, 6, 0x80, 0,    0, 7, 0, 0, 0, 3, 0x40, 0,
                               0,    0,   0, 1, 0x5F, 0x90, 0, 0, 0, 9, 0, 0, 0,    1};
    // RTCP's length field counts 32-bit words less one: 6 above means 28 bytes, 1 here means 8.
    // The split relies on it to find where the second packet starts.
    const std::vector<uint8_t> sdes = {0x81, 202, 0, 1, 0x80, 0, 0, 7};
    sr.insert(sr.end(), sdes.begin(), sdes.end());
    std::vector<RtcpPacketView> packets;
    ASSERT_TRUE(RtcpSplit(sr.data(), sr.size(), &packets));
    uint32_t seconds = 0, fraction = 0, rtp = 0;
    ASSERT_TRUE(RtcpParseSenderInfo(packets[0], &seconds, &fraction, &rtp));
    // Seconds 3 and fraction 0x40000000, a quarter, make 3250 ms. The RTP bytes 0, 1, 0x5F, 0x90
    // make 65536 + 24464 = 90000.
    EXPECT_EQ(NtpToMs(seconds, fraction), 3250);
    EXPECT_EQ(rtp, 90000u);
    EXPECT_FALSE(RtcpParseSenderInfo(packets[1], &seconds, &fraction, &rtp));
    RtcpPacketView cut = packets[0];
    cut.length = 24;  // no room for the RTP timestamp
    EXPECT_FALSE(RtcpParseSenderInfo(cut, &seconds, &fraction, &rtp));
}

// One arriving packet and what that single insert must give back. Time moves on only through atMs.
struct Step {
    uint16_t sequence;
    int64_t atMs;
    std::vector<uint16_t> ready;  // what goes on to the depacketizer, in order
    std::vector<uint16_t> nack;   // what is asked for again
};

struct ReorderCase {
    const char* what;
    int waitMs;
    size_t capacity;
    std::vector<Step> steps;
    RtpReorderStatistics expected;
};

TEST(RtpReorderBuffer, AsksAgainWaitsAndGivesUp) {
    // The first packet of each case goes straight on and sets where the sequence starts. In the 90
    // ms case, packet 3 opens a gap and 2 is asked for at 0 and again at 30; the insert at 95 is
    // past the wait, so 3, 4 and 5 go on, and 2 arriving at 96 is late. With capacity 3, the third
    // held packet ends the wait. The jump to 3000 counts just packet 2 as lost, not the numbers
    // skipped.
    const ReorderCase cases[] = {
        {"in order", 100, 64, {{1, 0, {1}, {}}, {2, 0, {2}, {}}}, {}},
        {"a lost packet comes back",
         100,
         64,
         {{1, 0, {1}, {}}, {2, 0, {2}, {}}, {4, 0, {}, {3}}, {3, 5, {3, 4}, {}}},
         {1, 0, 0, 1}},
        {"asked again, then given up",
         90,
         64,
         {{1, 0, {1}, {}}, {3, 0, {}, {2}}, {4, 30, {}, {2}}, {5, 95, {3, 4, 5}, {}}, {2, 96, {}, {}}},
         {0, 1, 1, 2}},
        {"across the sequence wrap",
         100,
         64,
         {{65534, 0, {65534}, {}}, {65535, 0, {65535}, {}}, {1, 0, {}, {0}}, {0, 1, {0, 1}, {}}},
         {1, 0, 0, 1}},
        {"without waiting nothing is asked", 0, 64, {{1, 0, {1}, {}}, {3, 0, {3}, {}}, {2, 1, {}, {}}}, {0, 1, 1, 0}},
        {"duplicate", 100, 64, {{1, 0, {1}, {}}, {1, 0, {}, {}}}, {0, 0, 1, 0}},
        {"too much behind a gap",
         1000,
         3,
         {{1, 0, {1}, {}}, {3, 0, {}, {2}}, {4, 0, {}, {}}, {5, 0, {3, 4, 5}, {}}},
         {0, 1, 0, 1}},
        {"a jump starts over", 100, 64, {{1, 0, {1}, {}}, {3, 0, {}, {2}}, {3000, 0, {3, 3000}, {}}}, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        // A new buffer for each case, so neither the expected next sequence nor the statistics
        // carry over.
        RtpReorderBuffer buffer(c.capacity);
        buffer.setWaitMs(c.waitMs);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            RtpReorderBuffer::Packet p;
            p.sequence = step.sequence;
            // Both lists start empty at each step, so they show what this one insert produced.
            std::vector<RtpReorderBuffer::Packet> ready;
            std::vector<uint16_t> nack;
            buffer.insert(std::move(p), step.atMs, &ready, &nack);
            std::vector<uint16_t> out;
            for (const auto& r : ready) out.push_back(r.sequence);
            EXPECT_EQ(out, step.ready) << c.what << ", step " << i;
            EXPECT_EQ(nack, step.nack) << c.what << ", step " << i;
        }
        // Read after the last step, since the expected counts are totals for the whole case.
        const RtpReorderStatistics s = buffer.statistics();
        EXPECT_EQ(s.packetsRecovered, c.expected.packetsRecovered) << c.what;
        EXPECT_EQ(s.packetsLost, c.expected.packetsLost) << c.what;
        EXPECT_EQ(s.packetsLate, c.expected.packetsLate) << c.what;
        EXPECT_EQ(s.nackRequests, c.expected.nackRequests) << c.what;
    }
}

}  // namespace
