/*
 * Turns a Set-Cookie field into a cookie, decides which requests may carry it and writes its name
 * and value for the request header. Parsing starts from defaults taken from the request, a domain
 * of that exact host and the directory of its path, and lets the attributes override them. A
 * leading dot in the domain is the mark that parsing leaves and matching reads to include the
 * hosts below it.
 */
#include "platform/net/NSHTTPCookie.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <curl/curl.h>

namespace {

std::string cookieLower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trimCookieText(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    // Text made only of blanks has no first character to keep and gives an empty string.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The directory of the request path, as a cookie without a Path attribute gets it.
std::string defaultPath(const std::string& requestPath) {
    // "/a/b" gives "/a", while "/a" gives "/" because its only slash is the first character.
    if (requestPath.empty() || requestPath[0] != '/') return "/";
    auto slash = requestPath.rfind('/');
    return slash == 0 ? "/" : requestPath.substr(0, slash);
}

// Host "img.site.test" fits "site.test": 13 - 9 leaves 4, and the character at 3 is a dot.
// "mysite.test" ends the same way but has "y" before the match and is refused. The size test keeps
// the subtraction from wrapping. Both arguments must already be in lower case.
bool domainMatches(const std::string& host, const std::string& domain) {
    return host == domain ||
           (host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
            host[host.size() - domain.size() - 1] == '.');
}

}  // namespace

bool NSHTTPCookie::isExpired(NSDate now) const {
    // The exact moment of expiry counts as expired, so Max-Age=0 takes effect at once. A session
    // cookie has no date and does not expire here.
    return expiresDate && expiresDate->timeIntervalSince1970() <= now.timeIntervalSince1970();
}

bool NSHTTPCookie::matches(const std::string& requestHost, const std::string& requestPath, bool secureScheme) const {
    if (isSecure && !secureScheme) return false;
    std::string host = cookieLower(requestHost), d = cookieLower(domain);
    if (d.empty()) return false;
    if (d[0] == '.') {
        // The domain without its dot also matches itself, so ".site.test" covers "site.test" as
        // well as the hosts below it.
        if (!domainMatches(host, d.substr(1))) return false;
    } else if (host != d) {
        return false;
    }
    std::string p = requestPath.empty() ? "/" : requestPath;
    if (p == path) return true;
    if (p.rfind(path, 0) != 0) return false;
    // A prefix has to end at a path boundary: "/app" covers "/app/x" but not "/apple". The
    // cookie's path must not be empty, as back() reads its last character.
    return path.back() == '/' || p[path.size()] == '/';
}

// The cookie store keeps copies made here, so a field added to the class must be added here or the
// store loses it.
Ref<NSHTTPCookie> NSHTTPCookie::copy() const {
    auto c = make<NSHTTPCookie>();
    c->name = name;
    c->value = value;
    c->domain = domain;
    c->path = path;
    c->expiresDate = expiresDate;
    c->isSecure = isSecure;
    c->isHTTPOnly = isHTTPOnly;
    return c;
}

std::string NSHTTPCookie::headerPair() const { return name + "=" + value; }

Ref<NSHTTPCookie> NSHTTPCookie::fromSetCookie(const std::string& field, const std::string& requestHost,
                                              const std::string& requestPath, NSDate now) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The test includes the end of the field, so even an empty one yields a part and parts[0]
    // exists below.
    while (start <= field.size()) {
        size_t semi = field.find(';', start);
        parts.push_back(field.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // Only the first "=" separates, so "t=a=b" gives the name "t" and the value "a=b".
    auto eq = parts[0].find('=');
    if (eq == std::string::npos) return nullptr;
    auto cookie = make<NSHTTPCookie>();
    cookie->name = trimCookieText(parts[0].substr(0, eq));
    cookie->value = trimCookieText(parts[0].substr(eq + 1));
    if (cookie->name.empty()) return nullptr;
    std::string host = cookieLower(requestHost);
    cookie->domain = host;
    cookie->path = defaultPath(requestPath);
    // Held apart until the loop ends because Max-Age beats Expires in whichever order they come.
    std::optional<double> maxAge;
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string attr = trimCookieText(parts[i]);
        auto aeq = attr.find('=');
        // Without "=" the position is npos and the whole attribute becomes the key, as with
        // "Secure".
        std::string key = cookieLower(trimCookieText(attr.substr(0, aeq)));
        std::string val = aeq == std::string::npos ? "" : trimCookieText(attr.substr(aeq + 1));
        if (key == "domain" && !val.empty()) {
            std::string d = cookieLower(val[0] == '.' ? val.substr(1) : val);
            // A reply may only set cookies for its own host or a domain above it.
            if (d.empty() || !domainMatches(host, d)) return nullptr;
            cookie->domain = "." + d;
        } else if (key == "path" && !val.empty() && val[0] == '/') {
            cookie->path = val;
        } else if (key == "max-age") {
            char* end = nullptr;
            double seconds = std::strtod(val.c_str(), &end);
            // When strtod consumes nothing the attribute is ignored. A negative number is kept and
            // gives a date in the past.
            if (end && end != val.c_str()) maxAge = seconds;
        } else if (key == "expires" && !maxAge) {
            time_t t = curl_getdate(val.c_str(), nullptr);
            // A date curl cannot read leaves the expiry as it was.
            if (t != -1) cookie->expiresDate = NSDate(static_cast<double>(t));
        } else if (key == "secure") {
            cookie->isSecure = true;
        } else if (key == "httponly") {
            cookie->isHTTPOnly = true;
        }
    }
    if (maxAge) cookie->expiresDate = now.dateByAddingTimeInterval(*maxAge);
    return cookie;
}
