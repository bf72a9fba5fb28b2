/*
 * Translates between the page's JSON and the engine's plain values. Towards the engine it reads
 * numbers and builds stream addresses and play flags; towards the page it names engine messages
 * and packs stream statistics into JSON. The functions keep no state, and missing input leads to a
 * default such as 0 or an empty string, not to an error.
 */
#include "live/bridge/OnlineLiveBridgeSupport.h"

#include <cstring>

#include "live-engine/RTCEngine.h"

namespace OnlineLiveValues {

// A value that is missing or cannot be read as a number gives 0, the same as an explicit 0. A
// caller that must tell them apart tests for the key first, as toInitPlayer does for "single".
int32_t int32Of(const Json& value) { return static_cast<int32_t>(jsonAsLong(value).value_or(0)); }

int32_t int32(const Json& payload, const std::string& key) { return int32Of(jsonValue(payload, key)); }

float float32(const Json& payload, const std::string& key) {
    return static_cast<float>(jsonAsDouble(jsonValue(payload, key)).value_or(0));
}

// Strings come out without quotes, as an address needs them, while arrays and objects come out as
// JSON text. Null becomes "(null)", which is also how Foundation prints nil for %@.
std::string text(const Json& value) {
    if (value.is_null()) return "(null)";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return jsonAsText(value).value_or("");
    return value.dump();
}

// Each %@ takes the next value: "%@:%@" with "a" and 80 gives "a:80". Once the values run out,
// further placeholders are copied as they stand. Inserted text is not scanned again, so a %@
// inside a value has no effect.
std::string format(const std::string& pattern, std::initializer_list<Json> values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%@") == 0 && next != values.end()) {
            out += text(*next++);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// A given url wins over the separate parts. Otherwise linkType decides, and a missing one reads as
// 0 and selects rtmp. The rtp form carries no stream name, and any other type gives an empty
// string.
std::string playURL(const Json& payload) {
    const Json& url = jsonValue(payload, "url");
    if (!url.is_null()) return text(url);
    const Json& ip = jsonValue(payload, "playIp");
    const Json& port = jsonValue(payload, "playPort");
    switch (int32(payload, "linkType")) {
        case 1: return format("rtp://%@:%@", {ip, port});
        case 0: return format("rtmp://%@:%@/zazuveru/%@", {ip, port, jsonValue(payload, "streamName")});
        default: return "";
    }
}

// A missing value reads as 0 and gives 3, the result that toPlayAV treats as video. Values other
// than 0 and 1 give 0.
int32_t playFlags(const Json& audioOnly) {
    switch (int32Of(audioOnly)) {
        case 1: return 1;
        case 0: return 3;
        default: return 0;
    }
}

// The playId test also turns away the table's two special entries: the video name is a string, and
// the publish record is an object without a playId.
bool isStreamEntry(const Json& value) { return value.is_object() && value.contains("playId"); }

// Messages without a page event give nullopt, which the caller must check before sending anything.
std::optional<std::string> eventForMessage(int32_t message) {
    switch (message) {
        case RTCEngineMessageConnected: return "avConnectSucc";
        case RTCEngineMessageConnectFailed: return "avConnectFail";
        case RTCEngineMessagePlaybackStarted: return "avPlaySucc";
        case RTCEngineMessageNotPlaying: return "avPlayFail";
        case RTCEngineMessageStalled: return "avPlayLag";
        case RTCEngineMessageStallSwitch: return "avPlaySwitch";
        default: return std::nullopt;
    }
}

Json streamInfoElement(const RTCStreamInfo& info, const std::string& name, const Json& watchId) {
    // Counters go out as signed numbers, so one above 2147483647 turns negative: 4294967295
    // becomes -1.
    auto i32 = [](uint32_t v) { return static_cast<int32_t>(v); };
    // The extra zero byte ends the string even when the address fills the whole field.
    char ip[sizeof info.connectIp + 1] = {};
    std::memcpy(ip, info.connectIp, sizeof info.connectIp);
    // The two buffer lengths are divided by 1000.0 and keep their fraction, so 1500 is sent as
    // 1.5; the other numbers are sent as whole numbers.
    Json stream = {{"currentBytesPerSecond", i32(info.currentBytesPerSecond)},
                   {"droppedFrames", i32(info.droppedFrames)},
                   {"maxBytesPerSecond", i32(info.maxBytesPerSecond)},
                   {"bufferTimeMax", i32(info.bufferTimeMax)},
                   {"liveDelay", i32(info.liveDelay)},
                   {"videoBufferLength", info.videoBufferLength / 1000.0},
                   {"videoBufferByteLength", i32(info.videoBufferByteLength)},
                   {"videoBytesPerSecond", i32(info.videoBytesPerSecond)},
                   {"videoLossRate", i32(info.videoLossRate)},
                   {"videoCodec", i32(info.videoCodec)},
                   {"audioBufferLength", info.audioBufferLength / 1000.0},
                   {"audioBufferByteLength", i32(info.audioBufferByteLength)},
                   {"audioBytesPerSecond", i32(info.audioBytesPerSecond)},
                   {"audioLossRate", i32(info.audioLossRate)},
                   {"audioCodec", i32(info.audioCodec)},
                   {"name", name}};
    Json element = {{"connectStatus", i32(info.connectStatus)},
                    {"connectIp", std::string(ip)},
                    {"totalBytes", i32(info.totalBytes)},
                    {"dropBytes", i32(info.dropBytes)},
                    {"upKbits", i32(info.upKbits)},
                    {"audioTotalBytes", i32(info.audioTotalBytes)},
                    {"audioDropBytes", i32(info.audioDropBytes)},
                    {"audioUpKbits", i32(info.audioUpKbits)},
                    {"videoTotalBytes", i32(info.videoTotalBytes)},
                    {"videoDropBytes", i32(info.videoDropBytes)},
                    {"videoUpKbits", i32(info.videoUpKbits)}};
    // The page's own watchId is returned unchanged, and the key is left out when the request had
    // none.
    if (!watchId.is_null()) element["watchId"] = watchId;
    element["stream"] = stream;
    return element;
}

}  // namespace OnlineLiveValues
