/*
 * Turns field lists into escaped query and form text, and looks up header fields in a reply.
 * Queries and form bodies go through the same encoder and character set, so a value is escaped
 * alike in both. The MIME type is derived from the joined header lookup.
 */
#include "platform/net/HTTPRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"

namespace {
const NSCharacterSet& unreservedCharacters() {
    static const NSCharacterSet unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return unreserved;
}
}  // namespace

std::string HTTPPercentEscape(const std::string& text) {
    return NSString_stringByAddingPercentEncodingWithAllowedCharacters(text, unreservedCharacters());
}

std::string HTTPFormURLEncode(const HTTPFields& fields) {
    size_t size = 0;
    for (const auto& [name, value] : fields) size += name.size() + value.size() + 2;
    std::string out;
    out.reserve(size + size / 2);  // room for some escapes: one allocation for a plain form
    // Once a pair is written, out holds at least its "=", so the emptiness test puts "&" before
    // every later pair, even after an empty name and value.
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        NSString_appendPercentEncoding(out, name, unreservedCharacters());
        out += '=';
        NSString_appendPercentEncoding(out, value, unreservedCharacters());
    }
    return out;
}

std::string HTTPURLByAppendingQuery(const std::string& url, const HTTPFields& fields) {
    if (fields.empty()) return url;
    // For a field y=2, "/a" becomes "/a?y=2" and "/a?x=1" becomes "/a?x=1&y=2".
    return url + (url.find('?') == std::string::npos ? "?" : "&") + HTTPFormURLEncode(fields);
}

// Sizes are compared first because std::equal reads b without knowing its end. The casts matter
// because std::tolower is undefined for negative char values.
bool HTTPHeaderNameEquals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string HTTPRequest::fullURL() const { return HTTPURLByAppendingQuery(url, query); }

std::string HTTPResponse::header(const std::string& name) const {
    std::string value;
    for (const auto& [n, v] : headers) {
        if (!HTTPHeaderNameEquals(n, name)) continue;
        if (!value.empty()) value += ", ";
        value += v;
    }
    return value;
}

std::string HTTPResponse::mimeType() const {
    std::string type = header("Content-Type");
    // "Text/HTML ; charset=utf-8" is cut to "Text/HTML ", then trimmed and lowered to "text/html".
    // Without a ";" the whole value is kept.
    type = type.substr(0, type.find(';'));
    while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.pop_back();
    size_t start = 0;
    while (start < type.size() && std::isspace(static_cast<unsigned char>(type[start]))) ++start;
    type = type.substr(start);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}
