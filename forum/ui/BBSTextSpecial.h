#pragma once
// One highlighted, touchable span of a text (a replier's name, the delete mark), with its range
// in the whole text in UTF-16 units.

#include <string>
#include <vector>

#include "platform/foundation/text/NSRange.h"

class BBSTextSpecial : public NSObject {
public:
    std::string text;
    NSRange range{0, 0};
    std::vector<Ref<BBSTextSpecial>> specialSegments;
};
