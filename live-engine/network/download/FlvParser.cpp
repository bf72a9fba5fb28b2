/*
 * Turns chunks of an FLV stream, cut at any byte, into whole tags and reads script tags. push
 * appends to one buffer and runs FLVTagParser over it, while current_ carries a half-read tag from
 * one push to the next. Finished tags are collected first and go to the owner after the parsing
 * loop. start has to come before push, since it also sets the flag that copyField needs.
 */
#include "live-engine/network/download/FlvParser.h"

#include <cstring>

#include "live-engine/network/librtmp/amf.h"
#include "live-engine/network/librtmp/log.h"

// Works in two steps, header and then body, and reports in consumed how far the caller has to move
// on. offset must not lie beyond the end of stream.
int FLVTagParser::parse(FlvTag& tag, uint32_t& consumed, const std::vector<uint8_t>& stream, size_t offset) {
    const size_t readable = stream.size() - offset;
    const uint8_t* p = stream.data() + offset;
    consumed = 0;
    if (!tag.headerRead) {
        // 15 bytes are the least a whole tag takes: 11 of header and the 4-byte size behind an
        // empty body. Only the 11 are consumed here.
        if (readable < 15) return 2;
        uint32_t v = 0;
        ByteOrder::copyByte(p, &tag.type);
        ByteOrder::copyField(p + 1, &v, 4, 3);
        tag.dataSize = v;
        ByteOrder::copyField(p + 4, &v, 4, 3);
        // The fourth byte is the top one: 00 00 10 followed by 01 gives 0x01000010.
        tag.timestamp = v | uint32_t(p[7]) << 24;
        ByteOrder::copyField(p + 8, &v, 4, 3);
        tag.streamId = v;
        tag.headerRead = true;
        consumed = 11;
        return 1;
    }
    // Body and trailing size are taken together, so a 100-byte body waits for 104 bytes.
    if (readable < size_t(tag.dataSize) + 4) return 2;
    tag.keyFrame = tag.type == 9 && tag.dataSize > 0 && (p[0] & 0xF0) == 0x10;
    uint32_t prev = 0;
    ByteOrder::copyField(p + tag.dataSize, &prev, 4, 4);
    tag.previousTagSize = prev;
    tag.body = std::make_shared<std::vector<uint8_t>>(p, p + tag.dataSize);
    consumed = tag.dataSize + 4;
    tag.complete = true;
    return 1;
}

std::shared_ptr<FlvParser> FlvParser::create(std::weak_ptr<FlvParserOwner> owner) {
    auto parser = std::make_shared<FlvParser>();
    // Held weakly, so the parser does not keep its owner alive.
    parser->owner_ = std::move(owner);
    return parser;
}

void FlvParser::start() {
    if (started_) return;
    ByteOrder::littleEndianHost = true;
    tagParser_ = std::make_shared<FLVTagParser>();
    started_ = true;
}

void FlvParser::stop() {
    if (!started_) return;
    incoming_.clear();
    parsed_.clear();
    stream_.clear();
    readOffset_ = 0;
    tagParser_.reset();
    started_ = false;
}

void FlvParser::push(const IOBuffer& chunk) {
    if (!started_) return;
    incoming_.push_back(chunk);
    for (auto& c : incoming_) stream_.insert(stream_.end(), c.data(), c.data() + c.size());
    incoming_.clear();
    for (;;) {
        if (!tagParser_) {
            if (auto owner = owner_.lock()) owner->report(PlayReportParserRejected);
            break;
        }
        uint32_t consumed = 0;
        int r = tagParser_->parse(current_, consumed, stream_, readOffset_);
        // The bytes and current_ stay, so the next chunk resumes at the same step.
        if (r == 2) break;
        if (r == 0) {
            if (auto owner = owner_.lock()) owner->report(PlayReportParserRejected);
            break;
        }
        readOffset_ += consumed;
        if (current_.complete) {
            parsed_.push_back(current_);
            current_ = FlvTag();
        }
    }
    // Consumed bytes are dropped once they are the larger part of the buffer.
    if (readOffset_ > 0 && readOffset_ * 2 >= stream_.size()) {
        stream_.erase(stream_.begin(), stream_.begin() + long(readOffset_));
        readOffset_ = 0;
    }
    // The tag is moved out before the call, so an owner that calls stop from onFlvTag clears the
    // queue without harm to the tag in hand, and the loop ends.
    while (!parsed_.empty()) {
        FlvTag tag = std::move(parsed_.front());
        parsed_.pop_front();
        if (auto owner = owner_.lock()) owner->onFlvTag(tag);
    }
}

// Hands out a copy, so changes to it do not reach the tag; an empty body gives null and length 0.
std::shared_ptr<std::vector<uint8_t>> FlvParser::tagBody(const FlvTag& tag, uint32_t* length) {
    if (!tag.body || tag.dataSize == 0) {
        *length = 0;
        return nullptr;
    }
    *length = uint32_t(tag.body->size());
    return std::make_shared<std::vector<uint8_t>>(*tag.body);
}

// Returns 0 only for an empty or undecodable body. A script tag other than onMetaData returns 1
// with the defaults in info.
int ParserMetainfo(const FlvTag& tag, FlvMetaInfo* info) {
    *info = FlvMetaInfo();
    if (!tag.body || tag.dataSize == 0) return 0;
    AmfObject obj;
    if (AMF_DecodeObject(&obj, tag.body->data(), int(tag.body->size()), false) < 0) {
        RTMP_Trace(RTMP_LOGERROR, "%s, error decoding meta data packet", "ParserMetainfo");
        return 0;
    }
    const AmfProperty& first = AMF_PropertyAt(obj, "", 0);
    if (first.type != AMF_STRING || first.string != "onMetaData") return 1;
    RTMP_Trace(RTMP_LOGINFO, "Metadata:");
    struct Field {
        const char* name;
        double FlvMetaInfo::*field;
    };
    static const Field kFields[] = {{"duration", &FlvMetaInfo::duration},
                                    {"width", &FlvMetaInfo::width},
                                    {"height", &FlvMetaInfo::height},
                                    {"datarate", &FlvMetaInfo::datarate},
                                    {"framerate", &FlvMetaInfo::framerate},
                                    {"videocodecid", &FlvMetaInfo::videocodecid},
                                    {"livetime", &FlvMetaInfo::livetime},
                                    {"audiosamplerate", &FlvMetaInfo::audiosamplerate},
                                    {"audiosamplesize", &FlvMetaInfo::audiosamplesize},
                                    {"audiocodecid", &FlvMetaInfo::audiocodecid},
                                    {"filesize", &FlvMetaInfo::filesize}};
    for (const auto& f : kFields) {
        const AmfProperty* p = AMF_FindProperty(obj, f.name);
        // Only numbers count; a value of another type leaves the field at 0.
        if (p && (p->type == AMF_NUMBER || p->type == AMF_BOOLEAN)) info->*f.field = p->number;
    }
    // Without the property the default of 1 stays; if present, only the number 1 counts as stereo,
    // so 2 or a string gives 0.
    if (const AmfProperty* p = AMF_FindProperty(obj, "stereo"))
        info->stereo = (p->type == AMF_NUMBER || p->type == AMF_BOOLEAN) && p->number == 1 ? 1 : 0;
    return 1;
}
