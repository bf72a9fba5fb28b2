/*
 * Holds received bytes behind a read position and turns big-endian fields into host integers.
 */
#include "live-engine/network/base/iobuffer.h"

#include <cassert>
#include <cstring>

IOBuffer::IOBuffer(const std::string& bytes) : end_(bytes.size()), capacity_(bytes.size()) {
    if (capacity_) {
        data_.reset(new uint8_t[capacity_]);
        memcpy(data_.get(), bytes.data(), capacity_);
    }
}

void IOBuffer::consume(size_t count) {
    assert(count <= size() && "count <= size()");
    readPosition_ += count;
    // An emptied buffer goes back to position 0.
    if (readPosition_ >= end_) readPosition_ = end_ = 0;
}

namespace ByteOrder {
bool littleEndianHost = false;

size_t copyByte(const uint8_t* source, uint8_t* destination) {
    *destination = *source;
    return 1;
}

// Needs littleEndianHost set, which FlvParser::start does. Bytes 00 01 02 give 258, and the unused
// high bytes become 0.
size_t copyField(const uint8_t* source, void* destination, size_t width, size_t n) {
    if (!littleEndianHost) return n;
    auto* d = static_cast<uint8_t*>(destination);
    for (size_t i = 0; i < n && i < width; ++i) d[i] = source[n - 1 - i];
    for (size_t i = n; i < width; ++i) d[i] = 0;
    return n;
}
}  // namespace ByteOrder
