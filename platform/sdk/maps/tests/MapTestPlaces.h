#pragma once
// Two cities the map tests measure, centre and fit between.

#include "platform/location/CLLocation.h"

inline constexpr CLLocationCoordinate2D kBeijing{39.9042, 116.4074}, kShanghai{31.2304, 121.4737};
