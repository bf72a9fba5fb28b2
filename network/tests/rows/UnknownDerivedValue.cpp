// Must not compile: a row naming a derived value the engine does not know.
#include "network/api/APIEndpoint.h"

using namespace api_detail;
constexpr auto kBadRow = endpoint<"user_id, city=@cityName">("/teacher/showDetail2");
