#pragma once
// Puts the RTP packets of one video stream back into sequence order, asks the sender again for
// the missing ones (generic NACK) and, when a packet does not come back in time, gives up on it
// so the frames behind it can go on.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct RtpReorderStatistics {
    uint64_t packetsRecovered = 0;  // arrived after they had been asked for again
    uint64_t packetsLost = 0;       // given up on
    uint64_t packetsLate = 0;       // arrived after they had been given up on, or twice
    uint64_t nackRequests = 0;      // sequence numbers asked for, repeats included
};

class RtpReorderBuffer {
public:
    struct Packet {
        uint16_t sequence = 0;
        uint32_t timestamp = 0;
        bool marker = false;
        std::vector<uint8_t> payload;
    };
    // A stream that jumps further than this starts over rather than asking for the whole gap.
    static constexpr int64_t kMaxGap = 1000;
    static constexpr int kMaxRequests = 3;

    explicit RtpReorderBuffer(size_t capacity = 1024) : capacity_(capacity) {}
    // How long a missing packet is waited for; 0 skips gaps at once (and asks for nothing).
    void setWaitMs(int ms) { waitMs_ = ms < 0 ? 0 : ms; }
    int waitMs() const { return waitMs_; }
    // Packets now in order go to *ready; sequence numbers to ask for now go to *nack.
    void insert(Packet packet, int64_t nowMs, std::vector<Packet>* ready, std::vector<uint16_t>* nack);
    RtpReorderStatistics statistics() const { return stats_; }
    size_t buffered() const { return packets_.size(); }

private:
    struct Missing {
        int64_t firstMs = 0;
        int64_t lastRequestMs = 0;
        int requests = 0;
    };
    int64_t unwrap(uint16_t sequence);
    void release(int64_t nowMs, std::vector<Packet>* ready);

    size_t capacity_;
    int waitMs_ = 0;
    bool started_ = false;
    int64_t highest_ = 0;
    int64_t next_ = 0;
    std::map<int64_t, Packet> packets_;
    std::map<int64_t, Missing> missing_;
    RtpReorderStatistics stats_;
};
