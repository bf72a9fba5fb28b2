#pragma once
// H.264 decoding through libavcodec.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "live-engine/media/VideoFrame.h"

class H264Decoder {
public:
    enum { kOk = 0, kUninitialized = -7 };
    H264Decoder();
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    int InitDecode();
    // Annex-B bytes of one access unit; a picture, when one comes out, goes to the callback.
    // Undecodable input answers kOk without a picture.
    int Decode(const uint8_t* data, size_t length, uint32_t timestamp);
    void RegisterDecodeCompleteCallback(std::function<void(const I420Frame&)> callback) { callback_ = std::move(callback); }
    int Release();
    int Reset();

private:
    struct State;
    std::unique_ptr<State> state_;
    std::function<void(const I420Frame&)> callback_;
    I420Frame output_;
};
