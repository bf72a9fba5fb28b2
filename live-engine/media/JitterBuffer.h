#pragma once
// Per-stream audio packet buffer: orders packets by sequence number and releases them after
// the playout delay, reporting the gaps the decoder must conceal.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct JitterPacket {
    uint16_t sequence = 0;
    uint32_t timestamp = 0;
    uint8_t payloadType = 0;
    std::vector<uint8_t> payload;
    int64_t arrivalMs = 0;
};

struct JitterBufferStatistics {
    uint64_t packetsReceived = 0;
    uint64_t packetsLost = 0;
    uint64_t packetsLate = 0;
    uint64_t packetsDuplicate = 0;
    uint64_t packetsDiscarded = 0;
    int currentBufferMs = 0;
    int targetDelayMs = 0;
};

class JitterBuffer {
public:
    JitterBuffer(int clockRate, size_t capacity);
    void setInitialDelay(int ms) { initialMs_ = ms < 0 ? 0 : ms; }
    void setMinimumDelay(int ms) { minimumMs_ = ms < 0 ? 0 : ms; }
    void setMaximumDelay(int ms) { maximumMs_ = ms < 0 ? 0 : ms; }
    void setClockRate(int rate) {
        if (rate > 0) clockRate_ = rate;
    }
    // False when the packet is a duplicate, already played out, or the buffer is full.
    bool insert(JitterPacket packet);
    // The next packet whose delay has passed; *missing counts lost packets before it.
    std::optional<JitterPacket> pop(int64_t nowMs, int* missing);
    int currentBufferMs() const;
    int targetDelayMs() const;
    JitterBufferStatistics statistics() const;
    size_t size() const { return packets_.size(); }

private:
    int64_t unwrap(uint16_t sequence);

    int clockRate_;
    size_t capacity_;
    int initialMs_ = 0, minimumMs_ = 0, maximumMs_ = 2000;
    std::map<int64_t, JitterPacket> packets_;
    bool haveHighest_ = false;
    int64_t highest_ = 0;
    bool started_ = false;
    int64_t nextToPlay_ = 0;
    JitterBufferStatistics stats_;
};
