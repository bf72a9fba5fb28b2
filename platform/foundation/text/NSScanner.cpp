/*
 * Reads a text piece by piece from a position kept in bytes, while callers see the location in
 * UTF-16 code units. Each read first steps over the skipped characters and stores a new position
 * only on success, so a failed read leaves even those characters unread.
 */
#include "platform/foundation/text/NSScanner.h"

#include "platform/foundation/text/NSString.h"

namespace {

// The code point at byte `i` and its length in bytes; a byte that is not UTF-8 counts alone.
std::pair<char32_t, size_t> decode(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return {0xFFFD, 1};
    // The mask keeps the lead byte's payload: for "中" (E4 B8 AD) 0xE4 & 0x0F is 4, and the two
    // continuation bytes make it 0x4E2D.
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont >> 6) != 2) return {0xFFFD, 1};
        c = (c << 6) | (cont & 0x3F);
    }
    return {c, n};
}

}  // namespace

NSScanner::NSScanner(std::string text) : text_(std::move(text)) {}

size_t NSScanner::skipped(size_t from) const {
    if (!charactersToBeSkipped) return from;
    while (from < text_.size()) {
        auto [c, n] = decode(text_, from);
        if (!charactersToBeSkipped->characterIsMember(c)) break;
        from += n;
    }
    return from;
}

unsigned long NSScanner::scanLocation() const { return NSString_length(std::string_view(text_).substr(0, position_)); }

// A location past the end becomes the end, and one inside a surrogate pair moves back to the start
// of that character.
void NSScanner::setScanLocation(unsigned long location) { position_ = NSString_substringToIndex(text_, location).size(); }

bool NSScanner::isAtEnd() const { return skipped(position_) >= text_.size(); }

bool NSScanner::scanUpToString(const std::string& stop, std::string* into) {
    const size_t start = skipped(position_);
    if (start >= text_.size()) return false;
    // An empty stop text reads everything that is left.
    size_t end = stop.empty() ? std::string::npos : text_.find(stop, start);
    if (end == std::string::npos) end = text_.size();
    if (end == start) return false;
    if (into) *into = text_.substr(start, end - start);
    position_ = end;
    return true;
}

bool NSScanner::scanString(const std::string& text, std::string* into) {
    const size_t start = skipped(position_);
    if (text.empty() || text_.compare(start, text.size(), text) != 0) return false;
    if (into) *into = text;
    position_ = start + text.size();
    return true;
}
