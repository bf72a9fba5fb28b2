#include "platform/foundation/NSURL.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include <curl/curl.h>

#include "platform/foundation/text/NSString.h"

namespace {
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Unreserved, reserved and escapes only; one "#" at most.
bool validCharacters(const std::string& text) {
    static const std::string_view other = "-._~:/?#[]@!$&'()*+,;=";
    bool sawHash = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
            i += 2;
            continue;
        }
        if (c == '#') {
            if (sawHash) return false;
            sawHash = true;
            continue;
        }
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && other.find(c) == std::string_view::npos) return false;
    }
    return true;
}

// RFC 3986 appendix B.
NSURL::Parts split(const std::string& text) {
    NSURL::Parts parts;
    size_t at = 0;
    size_t colon = text.find_first_of(":/?#");
    if (colon != std::string::npos && colon > 0 && text[colon] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        bool ok = true;
        for (size_t i = 1; i < colon; ++i) {
            char c = text[i];
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') ok = false;
        }
        if (ok) {
            parts.scheme = text.substr(0, colon);
            at = colon + 1;
        }
    }
    if (text.compare(at, 2, "//") == 0) {
        size_t end = text.find_first_of("/?#", at + 2);
        if (end == std::string::npos) end = text.size();
        parts.authority = text.substr(at + 2, end - at - 2);
        at = end;
    }
    size_t pathEnd = text.find_first_of("?#", at);
    if (pathEnd == std::string::npos) pathEnd = text.size();
    parts.path = text.substr(at, pathEnd - at);
    at = pathEnd;
    if (at < text.size() && text[at] == '?') {
        size_t end = text.find('#', at);
        if (end == std::string::npos) end = text.size();
        parts.query = text.substr(at + 1, end - at - 1);
        at = end;
    }
    if (at < text.size() && text[at] == '#') parts.fragment = text.substr(at + 1);
    return parts;
}

std::string compose(const NSURL::Parts& parts) {
    std::string out;
    if (!parts.scheme.empty()) out += parts.scheme + ":";
    if (parts.authority) out += "//" + *parts.authority;
    // A path of no authority that starts with "//" would read back as one (RFC 3986 §5.3).
    else if (parts.path.rfind("//", 0) == 0) out += "/.";
    out += parts.path;
    if (parts.query) out += "?" + *parts.query;
    if (parts.fragment) out += "#" + *parts.fragment;
    return out;
}

struct CurlUrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Host, port and user information, as libcurl's parser accepts them.
bool validAuthority(const NSURL::Parts& parts) {
    if (!parts.authority || parts.authority->empty()) return true;
    // A file URL's authority names the machine, which libcurl only takes as "localhost".
    if (parts.scheme == "file" || parts.scheme.empty()) return true;
    std::unique_ptr<CURLU, CurlUrlFree> url(curl_url());
    if (!url) return false;
    std::string probe = parts.scheme + "://" + *parts.authority + "/";
    return curl_url_set(url.get(), CURLUPART_URL, probe.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

// RFC 3986 §5.2.4.
std::string removeDotSegments(std::string input) {
    std::string output;
    while (!input.empty()) {
        if (input.rfind("../", 0) == 0) input.erase(0, 3);
        else if (input.rfind("./", 0) == 0) input.erase(0, 2);
        else if (input.rfind("/./", 0) == 0) input.erase(0, 2);
        else if (input == "/.") input = "/";
        else if (input.rfind("/../", 0) == 0 || input == "/..") {
            input = input == "/.." ? "/" : input.substr(3);
            size_t slash = output.rfind('/');
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") input.clear();
        else {
            size_t next = input.find('/', 1);
            if (next == std::string::npos) next = input.size();
            output += input.substr(0, next);
            input.erase(0, next);
        }
    }
    return output;
}

// RFC 3986 §5.2.2.
NSURL::Parts resolve(const NSURL::Parts& base, const NSURL::Parts& ref) {
    NSURL::Parts target;
    if (!ref.scheme.empty()) {
        target = ref;
        target.path = removeDotSegments(ref.path);
        return target;
    }
    if (ref.authority) {
        target.authority = ref.authority;
        target.path = removeDotSegments(ref.path);
        target.query = ref.query;
    } else {
        if (ref.path.empty()) {
            target.path = base.path;
            target.query = ref.query ? ref.query : base.query;
        } else {
            if (ref.path[0] == '/') {
                target.path = removeDotSegments(ref.path);
            } else if (base.authority && base.path.empty()) {
                target.path = removeDotSegments("/" + ref.path);
            } else {
                size_t slash = base.path.rfind('/');
                std::string merged = slash == std::string::npos ? ref.path : base.path.substr(0, slash + 1) + ref.path;
                target.path = removeDotSegments(merged);
            }
            target.query = ref.query;
        }
        target.authority = base.authority;
    }
    target.scheme = base.scheme;
    target.fragment = ref.fragment;
    return target;
}

std::string decodedOrRaw(const std::string& text) { return NSString_stringByRemovingPercentEncoding(text).value_or(text); }

// The host and port part of an authority: after the user information, port split off.
void splitAuthority(const std::string& authority, std::optional<std::string>& userinfo, std::string& host,
                    std::optional<std::string>& port) {
    std::string rest = authority;
    size_t at = rest.rfind('@');
    if (at != std::string::npos) {
        userinfo = rest.substr(0, at);
        rest = rest.substr(at + 1);
    }
    size_t colon = rest.rfind(':');
    size_t bracket = rest.rfind(']');
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        port = rest.substr(colon + 1);
        rest = rest.substr(0, colon);
    }
    host = rest;
}
}  // namespace

NSURL::NSURL(Parts parts, std::string absolute, std::string relative, Ref<NSURL> base)
    : scheme_(std::move(parts.scheme)),
      authority_(std::move(parts.authority)),
      path_(std::move(parts.path)),
      query_(std::move(parts.query)),
      fragment_(std::move(parts.fragment)),
      absolute_(std::move(absolute)),
      relative_(std::move(relative)),
      base_(std::move(base)) {}

Ref<NSURL> NSURL::URLWithString(const std::string& text) { return URLWithString(text, nullptr); }

Ref<NSURL> NSURL::URLWithString(const std::string& text, const Ref<NSURL>& baseURL) {
    if (!validCharacters(text) || (text.empty() && !baseURL)) return nullptr;
    Parts parts = split(text);
    if (!validAuthority(parts)) return nullptr;
    if (!baseURL) return make<NSURL>(parts, text, text, nullptr);
    Parts base = split(baseURL->absoluteString());
    Parts target = resolve(base, parts);
    // A reference's host is checked again under the scheme it takes from the base.
    if (!validAuthority(target)) return nullptr;
    return make<NSURL>(target, compose(target), text, baseURL);
}

Ref<NSURL> NSURL::fileURLWithPath(const std::string& path) {
    if (path.empty()) return nullptr;
    std::error_code ec;
    std::filesystem::path absolute = path[0] == '/' ? std::filesystem::path(path) : std::filesystem::absolute(path, ec);
    if (ec) return nullptr;
    std::string text = absolute.string();
    if (text.back() != '/' && std::filesystem::is_directory(absolute, ec)) text += '/';
    Parts parts{"file", std::string(),
                NSString_stringByAddingPercentEncodingWithAllowedCharacters(text, NSCharacterSet::URLPathAllowedCharacterSet()),
                std::nullopt, std::nullopt};
    std::string absoluteString = compose(parts);
    return make<NSURL>(parts, absoluteString, absoluteString, nullptr);
}

std::string NSURL::host() const {
    if (!authority_) return "";
    std::optional<std::string> userinfo, port;
    std::string host;
    splitAuthority(*authority_, userinfo, host, port);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

std::optional<long> NSURL::port() const {
    if (!authority_) return std::nullopt;
    std::optional<std::string> userinfo, port;
    std::string host;
    splitAuthority(*authority_, userinfo, host, port);
    if (!port || port->empty() || port->size() > 9) return std::nullopt;
    for (char c : *port)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(*port);
}

std::string NSURL::path() const {
    std::string decoded = decodedOrRaw(path_);
    if (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
    return decoded;
}

bool NSURL::isFileURL() const {
    std::string lower;
    for (char c : scheme_) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "file";
}

std::string NSURL::lastPathComponent() const {
    std::string p = path();
    if (p.empty() || p == "/") return p;
    return p.substr(p.rfind('/') + 1);
}

std::string NSURL::pathExtension() const {
    std::string last = lastPathComponent();
    size_t dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    return last.substr(dot + 1);
}

Ref<NSURL> NSURL::URLByAppendingPathComponent(const std::string& component) const {
    Parts parts{scheme_, authority_, path_, query_, fragment_};
    std::string encoded =
        NSString_stringByAddingPercentEncodingWithAllowedCharacters(component, NSCharacterSet::URLPathAllowedCharacterSet());
    bool needsSlash = parts.path.empty() ? parts.authority.has_value() : parts.path.back() != '/';
    if (needsSlash) parts.path += '/';
    while (!encoded.empty() && encoded.front() == '/') encoded.erase(0, 1);
    parts.path += encoded;
    std::string text = compose(parts);
    return make<NSURL>(parts, text, text, nullptr);
}

Ref<NSURLComponents> NSURLComponents::componentsWithString(const std::string& text) {
    return componentsWithURL(NSURL::URLWithString(text));
}

Ref<NSURLComponents> NSURLComponents::componentsWithURL(const Ref<NSURL>& url) {
    if (!url) return nullptr;
    NSURL::Parts parts = split(url->absoluteString());
    auto components = make<NSURLComponents>();
    components->scheme = parts.scheme;
    if (parts.authority) {
        std::optional<std::string> userinfo, port;
        std::string host;
        splitAuthority(*parts.authority, userinfo, host, port);
        components->host = host;
        if (userinfo) {
            size_t colon = userinfo->find(':');
            components->user = userinfo->substr(0, colon);
            if (colon != std::string::npos) components->password = userinfo->substr(colon + 1);
        }
        components->port = url->port();
    }
    components->percentEncodedPath = parts.path;
    components->percentEncodedQuery = parts.query;
    components->percentEncodedFragment = parts.fragment;
    return components;
}

std::string NSURLComponents::path() const { return decodedOrRaw(percentEncodedPath); }

void NSURLComponents::setPath(const std::string& path) {
    percentEncodedPath =
        NSString_stringByAddingPercentEncodingWithAllowedCharacters(path, NSCharacterSet::URLPathAllowedCharacterSet());
}

std::vector<NSURLQueryItem> NSURLComponents::queryItems() const {
    std::vector<NSURLQueryItem> items;
    if (!percentEncodedQuery || percentEncodedQuery->empty()) return items;
    const std::string& query = *percentEncodedQuery;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string piece = query.substr(start, end - start);
        size_t eq = piece.find('=');
        if (eq == std::string::npos) items.push_back({decodedOrRaw(piece), std::nullopt});
        else items.push_back({decodedOrRaw(piece.substr(0, eq)), decodedOrRaw(piece.substr(eq + 1))});
        start = end + 1;
    }
    return items;
}

void NSURLComponents::setQueryItems(const std::vector<NSURLQueryItem>& items) {
    if (items.empty()) {
        percentEncodedQuery.reset();
        return;
    }
    // "+" is escaped too: servers read a bare "+" in a query as a space.
    NSCharacterSet allowed = NSCharacterSet::URLQueryAllowedCharacterSet();
    allowed.removeCharactersInString("&=+#");
    std::string query;
    for (const auto& item : items) {
        if (!query.empty()) query += '&';
        query += NSString_stringByAddingPercentEncodingWithAllowedCharacters(item.name, allowed);
        if (item.value) query += "=" + NSString_stringByAddingPercentEncodingWithAllowedCharacters(*item.value, allowed);
    }
    percentEncodedQuery = query;
}

std::optional<std::string> NSURLComponents::fragment() const {
    if (!percentEncodedFragment) return std::nullopt;
    return decodedOrRaw(*percentEncodedFragment);
}

void NSURLComponents::setFragment(const std::optional<std::string>& fragment) {
    if (!fragment) {
        percentEncodedFragment.reset();
        return;
    }
    percentEncodedFragment =
        NSString_stringByAddingPercentEncodingWithAllowedCharacters(*fragment, NSCharacterSet::URLFragmentAllowedCharacterSet());
}

std::optional<std::string> NSURLComponents::string() const {
    NSURL::Parts parts;
    parts.scheme = scheme;
    if (host || user || port) {
        std::string authority;
        if (user) authority += *user + (password ? ":" + *password : "") + "@";
        authority += host.value_or("");
        if (port) authority += ":" + std::to_string(*port);
        parts.authority = authority;
        if (!percentEncodedPath.empty() && percentEncodedPath[0] != '/') return std::nullopt;
    } else if (percentEncodedPath.rfind("//", 0) == 0) {
        return std::nullopt;
    }
    parts.path = percentEncodedPath;
    parts.query = percentEncodedQuery;
    parts.fragment = percentEncodedFragment;
    return compose(parts);
}

Ref<NSURL> NSURLComponents::URL() const {
    auto text = string();
    return text ? NSURL::URLWithString(*text) : nullptr;
}
