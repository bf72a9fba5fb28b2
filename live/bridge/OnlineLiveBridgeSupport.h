#pragma once
// How the classroom's payloads are read and its replies made: numbers from JSON numbers or
// numeric text (anything else reads as 0), the platform's "%@" text of a value, the play URL
// and flags of "playAV", the events of the engine's messages and the statistics element.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"

struct RTCStreamInfo;

namespace OnlineLiveValues {
int32_t int32Of(const Json& value);
int32_t int32(const Json& payload, const std::string& key);
float float32(const Json& payload, const std::string& key);
// A value as "%@" prints it: texts unchanged, numbers in the platform's form, "(null)" when absent.
std::string text(const Json& value);
// The format with each "%@" replaced by the next value's text.
std::string format(const std::string& pattern, std::initializer_list<Json> values);
// "url" when present; else by "linkType": 1 an rtp:// address, 0 or absent an rtmp:// one,
// anything else the empty text.
std::string playURL(const Json& payload);
// "audioOnly" 1 → audio only (1); 0 or absent → audio and video (3); anything else → 0.
int32_t playFlags(const Json& audioOnly);
// A stream-table value that names a stream: a dictionary with a "playId".
bool isStreamEntry(const Json& value);
// The page event of an engine message about a stream; none for the other messages.
std::optional<std::string> eventForMessage(int32_t message);
// One element of the "getStreamInfoComplete" reply.
Json streamInfoElement(const RTCStreamInfo& info, const std::string& name, const Json& watchId);
}  // namespace OnlineLiveValues
