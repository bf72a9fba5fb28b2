// Must not compile: a call giving three arguments to a row that takes two.
#include "network/api/APIEndpoint.h"

using namespace api_detail;
constexpr auto kRow = endpoint<"teacher_id, week">("/teacher/weekWork");

void call(const Json& a, const Json& b, const Json& c) { send(kRow, {a, b, c}, nullptr, nullptr); }
