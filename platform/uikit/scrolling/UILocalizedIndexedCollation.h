#pragma once
// The indexed collation of the current language, for lists with a letter index at the right
// edge. For Chinese and English the sections are "A" to "Z" and "#": a string is filed under
// the letter of its first character with accents taken off, any other start under "#".

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class UILocalizedIndexedCollation : public NSObject {
public:
    static Ref<UILocalizedIndexedCollation> currentCollation();

    const std::vector<std::string>& sectionTitles() const { return titles_; }
    const std::vector<std::string>& sectionIndexTitles() const { return titles_; }
    long sectionForSectionIndexTitleAtIndex(long index) const { return index; }
    // sectionForObject:collationStringSelector: with the string the selector gives.
    long sectionForObject(const std::string& collationString) const;

    UILocalizedIndexedCollation();

private:
    std::vector<std::string> titles_;
};
