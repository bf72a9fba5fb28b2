#pragma once
// Json declared without nlohmann's full header, for headers that only pass values by
// reference: their includers do not pay for it. Code that reads or builds values includes
// platform/foundation/coding/Json.h.
#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;
