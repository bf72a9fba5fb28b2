#pragma once
// A scanner over a text: it reads from its location on, first skipping the characters of
// `charactersToBeSkipped` (white space and line breaks unless changed). The location counts
// UTF-16 code units, as the platform's strings do.

#include <optional>
#include <string>

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSObject.h"

class NSScanner : public NSObject {
public:
    explicit NSScanner(std::string text);
    static Ref<NSScanner> scannerWithString(const std::string& text) { return make<NSScanner>(text); }

    const std::string& string() const { return text_; }
    std::optional<NSCharacterSet> charactersToBeSkipped = NSCharacterSet::whitespaceAndNewlineCharacterSet();

    unsigned long scanLocation() const;
    void setScanLocation(unsigned long location);
    // True when only skipped characters remain.
    bool isAtEnd() const;

    // Reads up to, not including, the first occurrence of `stop` (or to the end). False, and the
    // location unchanged, when nothing could be read (the stop text is right here, or the end).
    bool scanUpToString(const std::string& stop, std::string* into);
    // Reads `text` when it stands at the location; false and nothing moved otherwise.
    bool scanString(const std::string& text, std::string* into);

private:
    size_t skipped(size_t from) const;  // byte offsets
    std::string text_;
    size_t position_ = 0;
};
