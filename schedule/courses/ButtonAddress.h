#pragma once
// Where a lesson button's "lng,lat" address points, for the screens that open its map (the
// timetable's courses and the live lessons).

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// The address as a (latitude, longitude), none unless both parts are numbers above 0.
inline std::optional<std::pair<double, double>> buttonAddressCoordinate(const std::optional<std::string>& address) {
    if (!address) return std::nullopt;
    const auto comma = address->find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::string lng = address->substr(0, comma), lat = address->substr(comma + 1);
    char* end = nullptr;
    const double longitude = std::strtod(lng.c_str(), &end);
    if (end == lng.c_str()) return std::nullopt;
    const double latitude = std::strtod(lat.c_str(), &end);
    if (end == lat.c_str()) return std::nullopt;
    if (longitude <= 0 || latitude <= 0) return std::nullopt;
    return std::pair{latitude, longitude};
}
