#pragma once
// The play information of one lesson: its video in each definition, its cover, the
// advertisement before it, and the identifiers and texts the player shows and reports. Every
// field keeps the value as the reply delivered it (a number stays a number); null is nil.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class NSURL;

// Definition types of the player: 0 none, 1 low ("标清"), 2 high ("高清"), 3 super ("超清").
enum VideoDefinitionType : unsigned long {
    VideoDefinitionTypeNone = 0,
    VideoDefinitionTypeLow = 1,
    VideoDefinitionTypeHigh = 2,
    VideoDefinitionTypeSuper = 3,
};

class VideoPlayerModel : public NSObject {
public:
    // From the server's play information (the `video_info` of a new video, or a replay's result).
    static Ref<VideoPlayerModel> initWithPlayInfoDictionary(const Json& dictionary);
    // From the outside video cloud's answer as the server decodes it.
    static Ref<VideoPlayerModel> initWithLeTVDictionary(const Json& dictionary);

    Json vid, videoCourseId, index, duration, title, videoName, playTime, addTime, lessonCount;
    Json beginUrlString, endUrlString;
    Json lowDefinition, highDefinition, superDefinition;
    Json lowVideoUrlString, highVideoUrlString, superVideoUrlString;
    Json screenShotUrlString;

    // The URL of that definition; nil for another type or a missing or malformed address.
    Ref<NSURL> getVideoUrlWithDefinitionType(unsigned long definitionType) const;
    // The lowest definition with an address, else 0.
    unsigned long getSupportDefinitionType() const;

    // A field as text: a string as it is, a number in decimal, nil as "".
    static std::string text(const Json& value);
};
