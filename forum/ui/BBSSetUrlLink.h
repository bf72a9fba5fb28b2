#pragma once
// Turns the first occurrence of a text, in any letter case, into a link with the given value.

#include <string>

#include "forum/ui/NSString+WidthOrHeight.h"

class BBSSetUrlLink {
public:
    static void setUserIdWithAttributString(const Ref<NSMutableAttributedString>& string, const std::string& textToFind,
                                            const std::string& userId) {
        NSMutableAttributedString_withLinkURL::setTextAsLink(string, textToFind, userId);
    }
};
