#pragma once
// rangeOfString:options:NSCaseInsensitiveSearch: the first occurrence of `search` in `text`
// under Unicode case folding, in UTF-16 code units of `text`; {NSNotFound, 0} when there is
// none or `search` is empty.

#include <string_view>

#include "platform/foundation/text/NSRange.h"

NSRange NSString_rangeOfStringCaseInsensitive(std::string_view text, std::string_view search);
