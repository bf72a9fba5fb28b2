#pragma once
// The shared cookie store: cookies by (name, domain, path), matched to requests by domain,
// path, scheme and expiry, persisted under Library/Cookies (session cookies are not kept
// across launches; the file is written off the caller's thread on the real clock). Safe to use
// from any thread; the HTTP client and web views both use it.
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "platform/foundation/storage/WriteBehindFile.h"
#include "platform/net/NSHTTPCookie.h"

class NSHTTPCookieStorage : public NSObject {
public:
    static Ref<NSHTTPCookieStorage> sharedHTTPCookieStorage();
    void didInit() override;

    // Replaces a stored cookie of the same name, domain and path. An expired one only deletes.
    void setCookie(const Ref<NSHTTPCookie>& cookie);
    // Several at once (as setCookie each), with one write of the store.
    void setCookies(const std::vector<Ref<NSHTTPCookie>>& cookies);
    void deleteCookie(const Ref<NSHTTPCookie>& cookie);
    void removeAllCookies();
    std::vector<Ref<NSHTTPCookie>> cookies() const;
    // Cookies a request to the URL carries, longer paths first.
    std::vector<Ref<NSHTTPCookie>> cookiesForURL(const std::string& url) const;
    // The "Cookie" field value for the URL ("" when none).
    std::string cookieHeaderForURL(const std::string& url) const;
    // Stores the cookies of the Set-Cookie fields of a reply from the URL.
    void setCookiesFromHeaders(const std::vector<std::string>& setCookieFields, const std::string& url);

    // The file the store keeps its cookies in.
    static std::string storagePath();

private:
    void save() const;  // with mutex_ held
    void load();
    mutable std::mutex mutex_;
    std::vector<Ref<NSHTTPCookie>> cookies_;
    std::shared_ptr<WriteBehindFile> file_ = std::make_shared<WriteBehindFile>();
};

// Parts of an absolute URL the network layer needs; none when it does not parse.
struct HTTPURLParts {
    std::string scheme, host, path;
    long port = 0;
};
std::optional<HTTPURLParts> HTTPParseURL(const std::string& url);
