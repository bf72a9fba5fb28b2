#pragma once
// Where a media stream sends its RTP and RTCP.
#include <cstddef>
#include <cstdint>

class Transport {
public:
    virtual ~Transport() = default;
    virtual bool SendRtp(const uint8_t* packet, size_t length) = 0;
    virtual bool SendRtcp(const uint8_t* packet, size_t length) = 0;
};
