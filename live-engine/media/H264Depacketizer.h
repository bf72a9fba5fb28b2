#pragma once
// H.264 RTP payloads (single NAL unit, STAP-A, FU-A) into Annex-B access units, one per RTP
// timestamp. A payload that already carries start codes (a whole frame in one packet) passes
// as it is.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct EncodedFrame {
    std::vector<uint8_t> data;  // Annex-B
    uint32_t timestamp = 0;
    bool keyFrame = false;
};

class H264Depacketizer {
public:
    // Frames larger than this are dropped rather than grown without end.
    static constexpr size_t kMaxFrameBytes = 8u << 20;

    std::function<void(EncodedFrame&)> onFrame;
    // A frame was lost (sequence gap or malformed unit): the sender should send a key frame.
    std::function<void()> onPictureLoss;

    // False when the payload is malformed; the frame it belonged to is dropped.
    bool push(const uint8_t* payload, size_t length, uint16_t sequence, uint32_t timestamp, bool marker);
    void flush();
    uint64_t framesOut() const { return framesOut_; }
    uint64_t framesDropped() const { return framesDropped_; }

private:
    void appendNal(const uint8_t* nal, size_t length);
    void finish();

    EncodedFrame current_;
    bool haveFrame_ = false;
    bool broken_ = false;
    bool inFragment_ = false;
    bool haveSequence_ = false;
    uint16_t lastSequence_ = 0;
    uint64_t framesOut_ = 0;
    uint64_t framesDropped_ = 0;
};
