#pragma once
// Appending query fields to an address.

#include <string>

#include "platform/foundation/coding/JsonFwd.h"

namespace NSString_URLComposition {
// The receiver, "?" (or "&" when it already has a query) and key=value pairs joined by "&".
// Keys and values are percent-encoded (all but the unreserved characters), so a value holding
// "&", "=", "?" or "#" cannot add or change a field. An empty dictionary still appends the "?".
std::string urlStringWithParameters(const std::string& url, const Json& parameters);
}  // namespace NSString_URLComposition
