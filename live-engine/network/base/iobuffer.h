#pragma once
// A chunk of received bytes with a read position, as the play object hands it to the parser.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class IOBuffer {
public:
    IOBuffer() = default;
    explicit IOBuffer(const std::string& bytes);
    size_t size() const { return end_ - readPosition_; }
    const uint8_t* data() const { return data_ ? data_.get() + readPosition_ : nullptr; }
    // count must not exceed size(); more is a programming error.
    void consume(size_t count);
    size_t readPosition() const { return readPosition_; }
    size_t end() const { return end_; }

private:
    size_t readPosition_ = 0;
    size_t end_ = 0;
    std::shared_ptr<uint8_t[]> data_;
    size_t capacity_ = 0;
};

// Big-endian fields of the FLV tag parser into host integers.
namespace ByteOrder {
extern bool littleEndianHost;
size_t copyByte(const uint8_t* source, uint8_t* destination);
size_t copyField(const uint8_t* source, void* destination, size_t width, size_t n);
}  // namespace ByteOrder
