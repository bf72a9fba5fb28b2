// The FLV byte stream cut into tags, pushed in two pieces, and metadata read from every tag.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "live-engine/network/librtmp/log.h"
#include "live-engine/network/download/FlvParser.h"

namespace {
struct Owner : FlvParserOwner {
    void onFlvTag(const FlvTag& tag) override {
        FlvMetaInfo info;
        ParserMetainfo(tag, &info);
        uint32_t length = 0;
        FlvParser::tagBody(tag, &length);
    }
    void report(int) override {}
};
}  // namespace

// The client's log lines would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RTMP_TraceSetOutput([](int, const char*, va_list) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto owner = std::make_shared<Owner>();
    auto parser = FlvParser::create(owner);
    parser->start();
    const size_t half = size / 2;
    parser->push(IOBuffer(std::string(reinterpret_cast<const char*>(data), half)));
    parser->push(IOBuffer(std::string(reinterpret_cast<const char*>(data) + half, size - half)));
    parser->stop();
    return 0;
}
