#pragma once
// The app's "CFBundleShortVersionString", else its "CFBundleVersion".

#include <optional>
#include <string>

namespace detail {
std::optional<std::string> bundleShortVersion();
}
