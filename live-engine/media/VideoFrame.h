#pragma once
// A decoded picture in I420.
#include <cstdint>
#include <vector>

struct I420Frame {
    int width = 0;
    int height = 0;
    int strideY = 0, strideU = 0, strideV = 0;
    std::vector<uint8_t> y, u, v;
    uint32_t timestamp = 0;
};
