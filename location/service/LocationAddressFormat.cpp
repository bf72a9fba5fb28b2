/*
 * Stateless conversions between area records, region names, address text and coordinates. Area
 * records are reduced to a Region, which is then shown as a row or put in front of a detail
 * address.
 */
#include "location/service/LocationAddressFormat.h"

#include <algorithm>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"

namespace LocationAddressFormat {

Region regionFromAreaList(const Json& records) {
    std::vector<Json> list;
    if (records.is_array())
        for (const Json& r : records) list.push_back(r);
    else if (records.is_object())
        for (auto it = records.begin(); it != records.end(); ++it) list.push_back(it.value());
    // Names are assigned by position after sorting, so records with levels 3, 1, 2 still give
    // province, city, district. Equal levels keep their input order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Json& a, const Json& b) { return jsonLong(a, "level") < jsonLong(b, "level"); });
    Region region;
    if (list.empty()) return region;
    region.province = jsonText(list[0], "name");
    if (list.size() > 1) region.city = jsonText(list[1], "name");
    if (list.size() > 2) region.district = jsonText(list[2], "name");
    // The id comes from the deepest record, whichever level the list reaches.
    region.areaId = jsonText(list.back(), "id");
    return region;
}

std::string regionRowText(const Region& r) {
    if (!r.province.empty() && !r.city.empty() && !r.district.empty()) return r.province + " > " + r.city + " > " + r.district;
    if (!r.province.empty() && !r.city.empty()) return r.province + " > " + r.city;
    return r.province;
}

// Repeated names are written once: 北京市, 北京市, 朝阳区 gives 北京市朝阳区.
std::string regionPrefix(const Region& r) {
    if (r.province == r.city) return r.province == r.district ? r.province : r.province + r.district;
    return r.province + r.city + r.district;
}

// A prefix already present is removed before being added, so applying this twice gives the same
// text as once.
std::string addressWithRegionPrefix(const Region& region, const std::string& detail) {
    std::string prefix = regionPrefix(region);
    std::string rest = detail;
    if (!prefix.empty() && rest.rfind(prefix, 0) == 0) rest.erase(0, prefix.size());
    return prefix + rest;
}

bool isBlankAddress(const std::string& detail) {
    return NSString_stringByTrimmingCharactersInSet(detail, NSCharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

// Longitude comes first: "121.5,31.2" gives latitude 31.2 and longitude 121.5. std::stod throws
// when a half doesn't start with a number, and the catch turns that into nullopt.
std::optional<CLLocationCoordinate2D> locationFromStr(const std::string& text) {
    auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        double lng = std::stod(text.substr(0, comma), &used);
        double lat = std::stod(text.substr(comma + 1));
        return CLLocationCoordinate2D{lat, lng};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace LocationAddressFormat
