#pragma once
// The libraries' one way to the platform log.

#include <string>

namespace detail {
void platformLog(const std::string& message);
}
