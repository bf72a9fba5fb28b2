#pragma once
// Property lists in the platform's XML (or binary) format, as Json values: dictionaries,
// arrays, texts, integers, reals and booleans map one to one. Json has no data or date
// type, so those two travel in a tagged form, used by every store of the platform:
//   data  ⇄ {"$data": "<Base64>"}
//   date  ⇄ {"$date": <seconds since 1970>}
// A Json null has no property-list form: a value holding one is not written. Dates in the
// XML format keep whole seconds (the format's ISO 8601 text has no fraction).

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

enum NSPropertyListFormat : unsigned long {
    NSPropertyListXMLFormat_v1_0 = 100,
    NSPropertyListBinaryFormat_v1_0 = 200,
};

class NSPropertyListSerialization {
public:
    static std::optional<Bytes> dataWithPropertyList(const Json& plist,
                                                     NSPropertyListFormat format = NSPropertyListXMLFormat_v1_0);
    // Either format; nullopt for anything that is no well-formed property list.
    static std::optional<Json> propertyListWithData(const Bytes& data, NSPropertyListFormat* format = nullptr);

    // arrayWithContentsOfFile: / dictionaryWithContentsOfFile: and writeToFile:atomically:.
    static std::optional<Json> propertyListWithContentsOfFile(const std::string& path);
    [[nodiscard]] static bool writePropertyList(const Json& plist, const std::string& path, bool atomically = true);

    // The tagged forms above.
    static Json jsonFromData(const Bytes& data);
    static std::optional<Bytes> dataFromJson(const Json& value);
    static Json jsonFromDate(const NSDate& date);
    static std::optional<NSDate> dateFromJson(const Json& value);
};
