#pragma once
// Text operations of the platform's string type over UTF-8 std::string. Lengths, indexes and
// ranges count UTF-16 code units, as the platform's strings do: a CJK character is 1, an emoji
// outside the basic plane is 2. Bytes that are not UTF-8 count as one replacement character.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"

unsigned long NSString_length(std::string_view text);
// The code unit at `index`; 0 past the end.
char16_t NSString_characterAtIndex(std::string_view text, unsigned long index);

// Ranges are clipped to the text. A character of two code units that the range would cut in
// half is left out whole, so the result is always valid UTF-8.
std::string NSString_substringWithRange(std::string_view text, NSRange range);
std::string NSString_substringToIndex(std::string_view text, unsigned long index);
std::string NSString_substringFromIndex(std::string_view text, unsigned long index);

// The first occurrence of `search`; {NSNotFound, 0} when there is none or `search` is empty.
NSRange NSString_rangeOfString(std::string_view text, std::string_view search);

// Removes the set's characters from both ends.
std::string NSString_stringByTrimmingCharactersInSet(std::string_view text, const NSCharacterSet& set);

// Every character outside `allowed` becomes the escapes of its UTF-8 bytes ("%E4%B8%AD",
// upper-case hex). Bytes that are not UTF-8 are escaped one by one.
std::string NSString_stringByAddingPercentEncodingWithAllowedCharacters(std::string_view text, const NSCharacterSet& allowed);
// The same escapes, appended to `out` (a form escapes its fields into one string).
void NSString_appendPercentEncoding(std::string& out, std::string_view text, const NSCharacterSet& allowed);
// Undoes every escape; nothing when a "%" is not followed by two hex digits or the bytes are not
// UTF-8. "+" stays "+".
std::optional<std::string> NSString_stringByRemovingPercentEncoding(std::string_view text);
// The fields of a URL query ("a=1&b&c="), in order: split at "&", then at "=", each side
// percent-decoded as UTF-8. A part without a value, or whose value cannot be decoded, gives no
// value; an empty part, one with more than one "=" or one whose key cannot be decoded is skipped.
std::vector<std::pair<std::string, std::optional<std::string>>> NSString_queryFields(std::string_view query);

bool NSString_isValidUTF8(std::string_view text);

// Values as the platform numbers them.
enum NSStringEncoding : unsigned long {
    NSUTF8StringEncoding = 4,
    // UTF-16 in the host's order behind a byte-order mark; read back by its mark (big-endian
    // without one).
    NSUnicodeStringEncoding = 10,
    // GB 18030-2000, the platform's value for the Core Foundation encoding of that name.
    kCFStringEncodingGB_18030_2000 = 0x80000632,
};

// Nothing when the text (or the data) cannot be converted.
std::optional<Bytes> NSString_dataUsingEncoding(std::string_view text, NSStringEncoding encoding);
std::optional<std::string> NSString_initWithData(const Bytes& data, NSStringEncoding encoding);
