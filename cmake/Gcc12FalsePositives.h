#pragma once
// Included first in optimised GCC 12 builds, for two of that compiler's known false positives
// inside the standard library's own inlined code (both gone in GCC 13):
//  - `"text" + std::string&&` warns in std::string's copy (-Wrestrict, -Wstringop-overflow,
//    -Warray-bounds on char_traits::copy);
//  - moving a std::variant whose alternatives include std::string warns that the storage of an
//    alternative it does not hold may be uninitialised (-Wmaybe-uninitialized);
//  - inserting a range at the end of a std::vector warns of reading from a region of size 0
//    in the inlined copy (-Wstringop-overread on std::copy).
// The pragmas cover the text of these standard headers only, so a warning located in our own
// code still shows.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#include <string>
#include <variant>
#include <vector>
#pragma GCC diagnostic pop
#endif
