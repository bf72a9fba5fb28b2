#include "platform/net/HTTPRequest.h"

#include <algorithm>
#include <cctype>

namespace {
// The unreserved characters are all ASCII, so every other byte (UTF-8 or not) is escaped on its
// own: one pass over the bytes, appending to the caller's text (a form is escaped into one string).
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void appendPercentEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            const char escaped[3] = {'%', hex[c >> 4], hex[c & 15]};
            out.append(escaped, 3);
        }
    }
}
}  // namespace

std::string HTTPPercentEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    appendPercentEscaped(out, text);
    return out;
}

std::string HTTPFormURLEncode(const HTTPFields& fields) {
    size_t size = 0;
    for (const auto& [name, value] : fields) size += name.size() + value.size() + 2;
    std::string out;
    out.reserve(size + size / 2);  // room for some escapes: one allocation for a plain form
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        appendPercentEscaped(out, name);
        out += '=';
        appendPercentEscaped(out, value);
    }
    return out;
}

std::string HTTPURLByAppendingQuery(const std::string& url, const HTTPFields& fields) {
    if (fields.empty()) return url;
    return url + (url.find('?') == std::string::npos ? "?" : "&") + HTTPFormURLEncode(fields);
}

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
    type = type.substr(0, type.find(';'));
    while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.pop_back();
    size_t start = 0;
    while (start < type.size() && std::isspace(static_cast<unsigned char>(type[start]))) ++start;
    type = type.substr(start);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}
