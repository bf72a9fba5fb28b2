#pragma once
// The address picker's text rules: the region of a point from its area records, the region row,
// the region prefix put before the detail text, and the picker's "lng,lat" coordinate text.

#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/location/CLLocation.h"

namespace LocationAddressFormat {
struct Region {
    std::string province, city, district, areaId;
};
// The records sorted by "level": the first is the province, the second the city, the third the
// district; the area id is that of the last record.
Region regionFromAreaList(const Json& records);
// "省 > 市 > 区", "省 > 市", "省" or "" as far as the parts are known.
std::string regionRowText(const Region& region);
// A municipality (province = city) gives province + district, or the province alone when the
// district is the same too; otherwise province, city and district.
std::string regionPrefix(const Region& region);
// The saved address: the prefix, then the detail text with one leading copy of the prefix
// removed (text that merely contains the prefix further on keeps it).
std::string addressWithRegionPrefix(const Region& region, const std::string& detail);
// Whether the detail text is empty or white space only.
bool isBlankAddress(const std::string& detail);
// "lng,lat" (longitude first) to a coordinate; nothing when it does not read as two numbers.
std::optional<CLLocationCoordinate2D> locationFromStr(const std::string& text);
}  // namespace LocationAddressFormat
