#pragma once
// Included first in optimised GCC 12 builds. GCC 12, optimising `"text" + std::string&&`, warns
// inside std::string's own inlined copy (-Wrestrict, -Wstringop-overflow, -Warray-bounds on
// char_traits::copy): its known false positive, fixed in GCC 13. The pragmas cover the text
// of the standard string headers only, so a warning located in our own code still shows.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"
#include <string>
#pragma GCC diagnostic pop
#endif
