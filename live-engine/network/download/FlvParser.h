#pragma once
// Cuts the FLV byte stream of a play into tags and reads the onMetaData values.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "live-engine/network/base/iobuffer.h"
#include "live-engine/network/kernel/qvl_kernel.h"

// FLV tag types and the codec ids of audio (high nibble) and video (low nibble) tags.
enum FlvTagType : uint8_t { FlvTagAudio = 8, FlvTagVideo = 9, FlvTagScript = 18 };
enum FlvCodecId : int { FlvCodecAvc = 7, FlvCodecAac = 10, FlvCodecSpeex = 11 };

// Why a play object gives up its connection: 1 to 3 are the kernel's statuses and reach the
// engine; the others restart the stream.
enum PlayReport : int {
    PlayReportConnectFailed = KernelStatusConnectFailed,
    PlayReportConnected = KernelStatusConnected,
    PlayReportTimedOut = KernelStatusTimedOut,
    PlayReportParserRejected = 4,
    PlayReportBadScriptTag = 5,
    PlayReportServerEnded = 6,
    PlayReportConnectionEnded = 7,
};

struct FlvTag {
    uint8_t type = 0;
    uint32_t dataSize = 0;
    uint32_t timestamp = 0;
    uint32_t streamId = 0;
    uint32_t previousTagSize = 0;
    std::shared_ptr<std::vector<uint8_t>> body;
    bool keyFrame = false;
    bool headerRead = false;
    bool complete = false;
};

struct FlvMetaInfo {
    double duration = 0, width = 0, height = 0, datarate = 0, framerate = 0, audiosamplerate = 0, audiosamplesize = 0,
           audiocodecid = 0, videocodecid = 0, filesize = 0, livetime = 0;
    uint8_t stereo = 1;
    uint8_t reserved[520] = {0};
};

// The parser's owner: the play object, or a test.
class FlvParserOwner {
public:
    virtual ~FlvParserOwner() = default;
    virtual void onFlvTag(const FlvTag& tag) = 0;
    virtual void report(int code) = 0;
};

class FLVTagParser {
public:
    // 0 failure, 1 progress, 2 more data needed.
    int parse(FlvTag& tag, uint32_t& consumed, const std::vector<uint8_t>& stream, size_t offset);
};

class FlvParser : public std::enable_shared_from_this<FlvParser> {
public:
    static std::shared_ptr<FlvParser> create(std::weak_ptr<FlvParserOwner> owner);
    void start();
    void stop();
    void push(const IOBuffer& chunk);
    bool started() const { return started_; }
    size_t buffered() const { return stream_.size() - readOffset_; }

    static std::shared_ptr<std::vector<uint8_t>> tagBody(const FlvTag& tag, uint32_t* length);

private:
    bool started_ = false;
    std::weak_ptr<FlvParserOwner> owner_;
    std::vector<uint8_t> stream_;
    size_t readOffset_ = 0;
    FlvTag current_;
    std::shared_ptr<FLVTagParser> tagParser_;
    std::deque<IOBuffer> incoming_;
    std::deque<FlvTag> parsed_;
};

int ParserMetainfo(const FlvTag& tag, FlvMetaInfo* info);
