#include "live-engine/media/RtpReorderBuffer.h"

#include <algorithm>

#include "live-engine/media/Rtp.h"

int64_t RtpReorderBuffer::unwrap(uint16_t s) { return rtpUnwrapSequence(highest_, s); }

void RtpReorderBuffer::insert(Packet p, int64_t nowMs, std::vector<Packet>* ready, std::vector<uint16_t>* nack) {
    const size_t asked = nack->size();
    int64_t seq = p.sequence;
    if (!started_) {
        started_ = true;
        highest_ = next_ = seq;
    } else {
        seq = unwrap(p.sequence);
        if (seq - highest_ > kMaxGap || next_ - seq > kMaxGap) {
            // The sender restarted or jumped: what is held cannot be completed any more.
            stats_.packetsLost += missing_.size();
            for (auto& [s, held] : packets_) ready->push_back(std::move(held));
            packets_.clear();
            missing_.clear();
            highest_ = next_ = seq;
        }
    }
    if (seq < next_ || packets_.count(seq)) {
        stats_.packetsLate++;
        return;
    }
    if (missing_.erase(seq)) stats_.packetsRecovered++;
    if (seq > highest_) {
        for (int64_t s = highest_ + 1; s < seq; ++s) {
            if (s < next_) continue;
            Missing& m = missing_[s];
            m.firstMs = m.lastRequestMs = nowMs;
            if (waitMs_ > 0) {
                m.requests = 1;
                nack->push_back(uint16_t(s));
            }
        }
        highest_ = seq;
    }
    packets_.emplace(seq, std::move(p));
    release(nowMs, ready);
    // Ask again for what is still missing once a request has had time to be answered.
    const int64_t retryMs = std::max(20, waitMs_ / kMaxRequests);
    for (auto& [s, m] : missing_)
        if (waitMs_ > 0 && m.requests < kMaxRequests && nowMs - m.lastRequestMs >= retryMs) {
            m.requests++;
            m.lastRequestMs = nowMs;
            nack->push_back(uint16_t(s));
        }
    stats_.nackRequests += nack->size() - asked;
}

void RtpReorderBuffer::release(int64_t nowMs, std::vector<Packet>* ready) {
    for (;;) {
        auto head = packets_.find(next_);
        if (head != packets_.end()) {
            ready->push_back(std::move(head->second));
            packets_.erase(head);
            ++next_;
            continue;
        }
        if (packets_.empty()) return;
        // next_ is missing: wait for it unless it has been waited for long enough or too much
        // is piling up behind it.
        auto gap = missing_.find(next_);
        const bool expired = gap == missing_.end() || nowMs - gap->second.firstMs >= waitMs_;
        if (!expired && packets_.size() < capacity_) return;
        const int64_t resume = packets_.begin()->first;
        for (auto it = missing_.begin(); it != missing_.end() && it->first < resume;) {
            stats_.packetsLost++;
            it = missing_.erase(it);
        }
        next_ = resume;
    }
}
