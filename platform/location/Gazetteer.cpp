/*
 * Loads a tree of cities, districts and places into one flat list and answers each query by a
 * linear scan over it. Every entry carries the names of its parents, so a query needs no walk back
 * up the tree. Text queries compare names as UTF-8 bytes; geocoding and city lookup ignore a
 * trailing unit character, while the keyword search uses full names. Where candidates tie, file
 * order can decide, so the order of the JSON matters.
 */
#include "platform/location/Gazetteer.h"

#include <algorithm>
#include <fstream>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/Settings.h"

namespace {
// "北京市" → "北京", "朝阳区" → "朝阳": the name people write without the unit, kept only
// when two characters or more remain.
std::string shortName(const std::string& name) {
    static const char* units[] = {"市", "区", "县"};
    for (const char* unit : units) {
        std::string u = unit;
        // Sizes are bytes, and each of these characters takes 3 in UTF-8. "北京市" has 9, which meets
        // 3 + 6, and becomes "北京"; a two-character name has 6 and stays whole, since a single
        // character would match far too many texts.
        if (name.size() >= u.size() + 6 && name.compare(name.size() - u.size(), u.size(), u) == 0)
            return name.substr(0, name.size() - u.size());
    }
    return name;
}

bool names(const std::string& text, const std::string& name) {
    // An empty name must be refused first, because find("") succeeds in any text.
    return !name.empty() && text.find(shortName(name)) != std::string::npos;
}

CLLocationCoordinate2D coordinateOf(const Json& j) {
    const Json& l = jsonValue(j, "location");
    // Latitude comes first, then longitude. A missing or malformed pair gives the default
    // coordinate and the entry is still loaded.
    if (!l.is_array() || l.size() != 2 || !l[0].is_number() || !l[1].is_number()) return {};
    return {l[0].get<double>(), l[1].get<double>()};
}
}  // namespace

std::string GazetteerEntry::address() const {
    std::string out = province;
    // A municipality has the same province and city: "北京市" is written once, while "广东省" and "广州市"
    // both appear.
    if (city != province) out += city;
    return out + district + street + number;
}

Ref<Gazetteer> Gazetteer::shared() { return Singletons::shared<Gazetteer>(); }

void Gazetteer::didInit() { loadFile(Settings::resourcesPath() + "/gazetteer.json"); }

bool Gazetteer::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions off, broken JSON yields a discarded value, which fails the object test
    // below.
    Json root = Json::parse(in, nullptr, false);
    if (!root.is_object() || !jsonArray(root, "cities").is_array()) return false;
    // Filled aside and moved into entries_ only at the end, so a failed load leaves the old list
    // untouched.
    std::vector<GazetteerEntry> out;
    for (const auto& c : root["cities"]) {
        GazetteerEntry city{
            GazetteerEntry::City, jsonString(c, "city"), jsonString(c, "province"), jsonString(c, "city"), "", "", "",
            coordinateOf(c)};
        out.push_back(city);
        const Json& districts = jsonArray(c, "districts");
        if (!districts.is_array()) continue;
        for (const auto& d : districts) {
            // Copying the parent hands down province and city, and a place copied from its
            // district also gets the district; only the fields that differ are set afterwards.
            GazetteerEntry district = city;
            district.level = GazetteerEntry::District;
            district.name = district.district = jsonString(d, "name");
            district.location = coordinateOf(d);
            out.push_back(district);
            const Json& places = jsonArray(d, "places");
            if (!places.is_array()) continue;
            for (const auto& p : places) {
                GazetteerEntry place = district;
                place.level = GazetteerEntry::Place;
                place.name = jsonString(p, "name");
                place.street = jsonString(p, "street");
                place.number = jsonString(p, "number");
                place.location = coordinateOf(p);
                out.push_back(place);
            }
        }
    }
    entries_ = std::move(out);
    return true;
}

std::optional<GazetteerEntry> Gazetteer::reverse(CLLocationCoordinate2D point) const {
    const GazetteerEntry *place = nullptr, *district = nullptr;
    // Starting the best distances at the radii makes one comparison serve as both limit and
    // minimum. The limit itself still counts.
    double placeDistance = kPlaceRadius, districtDistance = kDistrictRadius;
    for (const auto& e : entries_) {
        double d = CLLocationDistanceBetween(point, e.location);
        if (e.level == GazetteerEntry::Place && d <= placeDistance) place = &e, placeDistance = d;
        if (e.level == GazetteerEntry::District && d <= districtDistance) district = &e, districtDistance = d;
    }
    // A place wins even when a district centre is closer: a place 1900 m away beats a centre 500 m
    // away.
    if (place) return *place;
    if (district) return *district;
    return std::nullopt;
}

std::string Gazetteer::cityNamedIn(const std::string& text) const {
    const GazetteerEntry* best = nullptr;
    for (const auto& e : entries_)
        if (e.level == GazetteerEntry::City && names(text, e.city) && (!best || e.city.size() > best->city.size())) best = &e;
    return best ? best->city : "";
}

std::optional<GazetteerEntry> Gazetteer::geocode(const std::string& address, const std::string& city) const {
    if (address.empty()) return std::nullopt;
    // An empty or unknown city gives "", which lifts the city restriction below.
    std::string inCity = cityNamedIn(city);
    const GazetteerEntry* best = nullptr;
    // Tuples compare left to right: city named in the address, then level, then length of the
    // short name. For "吉林省长春市朝阳区" with no city given, Beijing's 朝阳区 scores (false, 2, 6), the city
    // of Changchun (true, 1, 6) and its 朝阳区 (true, 2, 6), which wins.
    auto score = [&](const GazetteerEntry& e) {
        return std::make_tuple(names(address, e.city), static_cast<int>(e.level), shortName(e.name).size());
    };
    for (const auto& e : entries_) {
        if (!inCity.empty() && e.city != inCity) continue;
        if (!names(address, e.name)) continue;
        // Strictly greater, so the earliest entry in the file keeps a tie.
        if (!best || score(e) > score(*best)) best = &e;
    }
    if (best) return *best;
    return std::nullopt;
}

std::vector<GazetteerEntry> Gazetteer::search(const std::string& keyword, const std::string& city, size_t limit,
                                              bool placesOnly) const {
    std::vector<GazetteerEntry> inCity, others;
    if (keyword.empty()) return inCity;
    std::string named = cityNamedIn(city);
    for (const auto& e : entries_) {
        // Cities are never results. Streets are searched only when just places are wanted.
        if (e.level == GazetteerEntry::City || (placesOnly && e.level != GazetteerEntry::Place)) continue;
        if (e.name.find(keyword) == std::string::npos && (!placesOnly || e.street.find(keyword) == std::string::npos)) continue;
        (e.city == named ? inCity : others).push_back(e);
    }
    inCity.insert(inCity.end(), others.begin(), others.end());
    // Cut only after both lists are joined; stopping the scan early could lose matches of the
    // named city that stand later in the file.
    if (inCity.size() > limit) inCity.resize(limit);
    return inCity;
}
