/*
 * Holds packets in a map keyed by unwrapped sequence number, so the head is the oldest in whatever
 * order they arrived. insert() files or refuses a packet and pop() hands out the head once it has
 * aged enough. nextToPlay_ links the two: each pop moves it past the packet taken, and insert()
 * then counts lower numbers as late. No lock is taken here, so callers must not overlap their
 * calls.
 */
#include "live-engine/media/JitterBuffer.h"

#include "live-engine/media/Rtp.h"

JitterBuffer::JitterBuffer(int clockRate, size_t capacity) : clockRate_(clockRate > 0 ? clockRate : 8000), capacity_(capacity) {}

int64_t JitterBuffer::unwrap(uint16_t s) {
    if (!haveHighest_) {
        haveHighest_ = true;
        highest_ = s;
        return s;
    }
    // Across a wrap, 0 after 65535 becomes 65536 and sorts behind it. An older packet leaves
    // highest_ as it is.
    const int64_t candidate = rtpUnwrapSequence(highest_, s);
    if (candidate > highest_) highest_ = candidate;
    return candidate;
}

bool JitterBuffer::insert(JitterPacket p) {
    const int64_t seq = unwrap(p.sequence);
    stats_.packetsReceived++;
    if (started_ && seq < nextToPlay_) {
        stats_.packetsLate++;
        return false;
    }
    if (packets_.count(seq)) {
        stats_.packetsDuplicate++;
        return false;
    }
    if (packets_.size() >= capacity_) {
        stats_.packetsDiscarded++;
        return false;
    }
    packets_.emplace(seq, std::move(p));
    return true;
}

int JitterBuffer::targetDelayMs() const {
    // The initial delay counts just until the first packet is popped; the maximum caps either
    // value.
    int target = started_ ? minimumMs_ : (initialMs_ > minimumMs_ ? initialMs_ : minimumMs_);
    return target > maximumMs_ ? maximumMs_ : target;
}

std::optional<JitterPacket> JitterBuffer::pop(int64_t nowMs, int* missing) {
    *missing = 0;
    if (packets_.empty()) return std::nullopt;
    auto head = packets_.begin();
    const bool overfull = currentBufferMs() > maximumMs_;
    if (!overfull && nowMs - head->second.arrivalMs < targetDelayMs()) return std::nullopt;
    if (started_ && head->first > nextToPlay_) {
        // With nextToPlay_ at 10 and a head of 70, the statistics count 60 lost but the caller is
        // told 50.
        const int64_t gap = head->first - nextToPlay_;
        *missing = gap > 50 ? 50 : int(gap);
        stats_.packetsLost += uint64_t(gap);
    }
    started_ = true;
    nextToPlay_ = head->first + 1;
    JitterPacket p = std::move(head->second);
    packets_.erase(head);
    return p;
}

int JitterBuffer::currentBufferMs() const {
    if (packets_.size() < 2) return packets_.empty() ? 0 : 20;
    const uint32_t span = packets_.rbegin()->second.timestamp - packets_.begin()->second.timestamp;
    return int(uint64_t(span) * 1000 / uint64_t(clockRate_));
}

JitterBufferStatistics JitterBuffer::statistics() const {
    JitterBufferStatistics s = stats_;
    s.currentBufferMs = currentBufferMs();
    s.targetDelayMs = targetDelayMs();
    return s;
}
