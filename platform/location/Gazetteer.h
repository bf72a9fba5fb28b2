#pragma once
// The places the map SDK stand-in knows: cities with their province, their districts and
// sample places with street and number, from resources/gazetteer.json. It answers the
// geocoding and search questions with no network: the place or district nearest a point,
// the best match of an address text, and names containing a keyword.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

struct GazetteerEntry {
    enum Level { City = 1, District = 2, Place = 3 };
    Level level = Place;
    std::string name;  // the city's, the district's or the place's
    std::string province, city, district, street, number;
    CLLocationCoordinate2D location;
    // Province, city (when it differs), district, street and number run together.
    std::string address() const;
};

class Gazetteer : public NSObject {
public:
    // Reads the shipped file on first use.
    static Ref<Gazetteer> shared();
    // Replaces the entries with a file's; false (entries kept) when it cannot be read.
    bool loadFile(const std::string& path);
    const std::vector<GazetteerEntry>& entries() const { return entries_; }

    // The place within kPlaceRadius of the point, else the district whose centre is nearest
    // within kDistrictRadius; none farther out (the sea, abroad).
    static constexpr double kPlaceRadius = 2000, kDistrictRadius = 30000;
    std::optional<GazetteerEntry> reverse(CLLocationCoordinate2D point) const;
    // The most specific entry named in the address (a place over a district over a city;
    // the longer name first), inside the given city when it names one the gazetteer knows,
    // and preferring entries whose city the address names too.
    std::optional<GazetteerEntry> geocode(const std::string& address, const std::string& city) const;
    // Places and districts whose name holds the keyword: the city's first, then the others;
    // at most `limit`.
    std::vector<GazetteerEntry> search(const std::string& keyword, const std::string& city, size_t limit,
                                       bool placesOnly = false) const;

    // The gazetteer city a city text names ("北京", "北京市", "北京市朝阳区"), or "".
    std::string cityNamedIn(const std::string& text) const;

    void didInit() override;

private:
    std::vector<GazetteerEntry> entries_;
};
