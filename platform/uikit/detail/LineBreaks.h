#pragma once
// Where text may wrap, by the Unicode line-breaking rules (ICU): after spaces, between CJK
// characters, never before closing punctuation such as "，" or "。" nor after opening
// punctuation. Both the plain-text and the attributed-text layout break lines here.

#include <string>
#include <vector>

namespace uikit_detail {
// One flag per UTF-16 offset 0...size: whether a line may start at that offset (0 and size
// are always true; an offset inside a surrogate pair never is).
std::vector<bool> lineBreakOpportunities(const std::u16string& text);
}  // namespace uikit_detail
