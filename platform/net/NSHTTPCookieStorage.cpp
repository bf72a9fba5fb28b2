/*
 * Holds the process's cookies in one list, picks those a request should send and keeps the lasting
 * ones in a Json file. Reply headers are parsed against the request URL and merged into the list;
 * a request URL is split the same way and tested against each live cookie. The mutex guards the
 * list, and each change saves while still holding it. A save hands the full text to a write-behind
 * file and leaves the flush to a separate queue. Session cookies stay in memory only.
 */
#include "platform/net/NSHTTPCookieStorage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <curl/curl.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/Dispatch.h"

namespace {

std::string storageLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// What makes two cookies the same for replacing and deleting. The value and the flags do not
// count, paths compare exactly, and ".site.test" and "site.test" are different domains.
bool sameCookie(const NSHTTPCookie& a, const NSHTTPCookie& b) {
    return a.name == b.name && a.path == b.path && storageLower(a.domain) == storageLower(b.domain);
}

std::optional<HTTPURLParts> parseURL(const std::string& url) {
    CURLU* u = curl_url();
    // The flag lets curl split URLs whose scheme it has no support for, such as wss in a build
    // without it. The handle is freed on this early return as well as below.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        curl_url_cleanup(u);
        return std::nullopt;
    }
    HTTPURLParts parts;
    // A part that is missing leaves its output untouched. curl allocates the text it returns, so
    // it is copied and then released with curl_free.
    auto read = [&](CURLUPart what, std::string& out, unsigned flags) {
        char* value = nullptr;
        if (curl_url_get(u, what, &value, flags) == CURLUE_OK && value) {
            out = value;
            curl_free(value);
        }
    };
    std::string port;
    read(CURLUPART_SCHEME, parts.scheme, 0);
    read(CURLUPART_HOST, parts.host, 0);
    read(CURLUPART_PATH, parts.path, 0);
    // The flag fills in the scheme's usual port, so an https URL that names none gives 443. Where
    // curl knows no default the text stays empty and the port becomes 0.
    read(CURLUPART_PORT, port, CURLU_DEFAULT_PORT);
    curl_url_cleanup(u);
    // Lower case here lets callers compare scheme and host directly.
    parts.scheme = storageLower(parts.scheme);
    parts.host = storageLower(parts.host);
    // An IPv6 host comes in brackets: "[::1]" becomes "::1".
    if (!parts.host.empty() && parts.host.front() == '[' && parts.host.back() == ']')
        parts.host = parts.host.substr(1, parts.host.size() - 2);
    parts.port = port.empty() ? 0 : std::atol(port.c_str());
    if (parts.path.empty()) parts.path = "/";
    return parts;
}

// The store's writes, in order, off the thread that changed it; what is still on its way when the
// process ends the file's own write-behind writes then.
const dispatch_queue_t& cookieWriteQueue() {
    // Allocated and not destroyed, so code that runs while statics are torn down can still use the
    // queue.
    static const auto* queue = new dispatch_queue_t(dispatch_queue_create("NSHTTPCookieStorage.write"));
    return *queue;
}

}  // namespace

std::optional<HTTPURLParts> HTTPParseURL(const std::string& url) {
    // Every request's cookies ask for its URL's parts, and a client speaks to a few endpoints
    // again and again: the thread keeps its last few answers.
    struct Parsed {
        // An empty URL marks a slot not yet used, which is why the search skips those.
        std::string url;
        std::optional<HTTPURLParts> parts;
    };
    // Each thread has its own slots, so no lock is needed. They form a ring: after eight different
    // URLs, a ninth overwrites the oldest.
    thread_local std::array<Parsed, 8> recent;
    thread_local size_t next = 0;
    for (const auto& r : recent)
        if (!r.url.empty() && r.url == url) return r.parts;
    auto parts = parseURL(url);
    // A URL that cannot be parsed is remembered too, as an empty result.
    recent[next] = {url, parts};
    next = (next + 1) % recent.size();
    return parts;
}

Ref<NSHTTPCookieStorage> NSHTTPCookieStorage::sharedHTTPCookieStorage() { return Singletons::shared<NSHTTPCookieStorage>(); }

void NSHTTPCookieStorage::didInit() {
    // The file has to be set before load, which asks it for pending text first.
    file_ = WriteBehindFile::forPath(storagePath());
    load();
}

std::string NSHTTPCookieStorage::storagePath() {
    // at(0) throws if the search returns no Library folder.
    auto library = NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true);
    return NSStringByAppendingPathComponent(NSStringByAppendingPathComponent(library.at(0), "Cookies"), "Cookies.json");
}

void NSHTTPCookieStorage::setCookie(const Ref<NSHTTPCookie>& cookie) { setCookies({cookie}); }

// A whole batch is merged under one lock and saved once, so a reply with several cookies does not
// cause several writes.
void NSHTTPCookieStorage::setCookies(const std::vector<Ref<NSHTTPCookie>>& cookies) {
    std::lock_guard lock(mutex_);
    NSDate now = NSDate::date();
    bool changed = false;
    for (const auto& cookie : cookies) {
        if (!cookie || cookie->name.empty() || cookie->domain.empty()) continue;
        // The old cookie goes before the expiry test, so a cookie that arrives already expired
        // acts as a deletion. This is how a server removes one.
        std::erase_if(cookies_, [&](const auto& c) { return sameCookie(*c, *cookie); });
        if (!cookie->isExpired(now)) {
            // The store keeps its own copy, so later changes to the caller's object do not reach
            // it. The path gets its "/" because matching needs one that is not empty.
            auto copy = cookie->copy();
            if (copy->path.empty()) copy->path = "/";
            cookies_.push_back(copy);
        }
        changed = true;
    }
    if (changed) save();
}

void NSHTTPCookieStorage::deleteCookie(const Ref<NSHTTPCookie>& cookie) {
    if (!cookie) return;
    std::lock_guard lock(mutex_);
    // Compares by name, domain and path, so a copy or a newly built cookie deletes the stored one.
    std::erase_if(cookies_, [&](const auto& c) { return sameCookie(*c, *cookie); });
    save();
}

void NSHTTPCookieStorage::removeAllCookies() {
    std::lock_guard lock(mutex_);
    cookies_.clear();
    save();
}

// Expired cookies are left out of the answer but stay in the list. The vector is new while its
// cookies are the store's own objects: to alter one, change a copy and pass that to setCookies.
std::vector<Ref<NSHTTPCookie>> NSHTTPCookieStorage::cookies() const {
    std::lock_guard lock(mutex_);
    NSDate now = NSDate::date();
    std::vector<Ref<NSHTTPCookie>> out;
    for (const auto& c : cookies_)
        if (!c->isExpired(now)) out.push_back(c);
    return out;
}

std::vector<Ref<NSHTTPCookie>> NSHTTPCookieStorage::cookiesForURL(const std::string& url) const {
    auto parts = HTTPParseURL(url);
    if (!parts) return {};
    bool secure = parts->scheme == "https" || parts->scheme == "wss";
    std::vector<Ref<NSHTTPCookie>> out;
    // cookies() takes the lock and releases it before the matching starts, so this method must not
    // lock the mutex itself.
    for (const auto& c : cookies())
        if (c->matches(parts->host, parts->path, secure)) out.push_back(c);
    // Longer paths come first: "/", "/a/b" and "/a" go out as "/a/b", "/a", "/". Equal lengths
    // keep the order of the list, where a cookie set again has moved to the end.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->path.size() > b->path.size(); });
    return out;
}

// Gives text such as "a=1; b=2", or an empty string when no cookie fits or the URL cannot be
// parsed.
std::string NSHTTPCookieStorage::cookieHeaderForURL(const std::string& url) const {
    std::string header;
    for (const auto& c : cookiesForURL(url)) {
        if (!header.empty()) header += "; ";
        header += c->headerPair();
    }
    return header;
}

// Fields that do not parse are skipped without stopping the others. The lock is taken later, in
// setCookies, and when nothing parsed there is no save.
void NSHTTPCookieStorage::setCookiesFromHeaders(const std::vector<std::string>& fields, const std::string& url) {
    auto parts = HTTPParseURL(url);
    if (!parts) return;
    std::vector<Ref<NSHTTPCookie>> cookies;
    for (const auto& field : fields)
        if (auto cookie = NSHTTPCookie::fromSetCookie(field, parts->host, parts->path, NSDate::date())) cookies.push_back(cookie);
    if (!cookies.empty()) setCookies(cookies);
}

// The caller must hold the mutex: the list is read here without locking.
void NSHTTPCookieStorage::save() const {
    Json list = Json::array();
    for (const auto& c : cookies_) {
        // This test also protects the expiry below, which is dereferenced without a further check.
        if (c->isSessionOnly()) continue;  // session cookies end with the process
        list.push_back({{"name", c->name},
                        {"value", c->value},
                        {"domain", c->domain},
                        {"path", c->path},
                        {"expires", c->expiresDate->timeIntervalSince1970()},
                        {"secure", c->isSecure},
                        {"httpOnly", c->isHTTPOnly}});
    }
    // The write waits for the disk (its fsync): on the real clock a queue of its own takes it,
    // so a sign-in's or a page's cookies never hold the thread that set them. The newest text
    // wins, whichever write runs last; the login token is among them: readable by this user only.
    file_->handOver(list.dump());
    // The closure holds the file and not the store, so the flush can still run after the store is
    // gone.
    dispatch_disk_write(cookieWriteQueue(), [file = file_] { file->flush(); });
}

// Takes no lock and appends to the list without clearing it, so it belongs to setup, before other
// threads use the store.
void NSHTTPCookieStorage::load() {
    // A store made again in this process reads what the last one handed over before the disk has it.
    std::optional<std::string> text = file_->pendingText();
    if (!text) text = NSStringWithContentsOfFile(storagePath());
    if (!text) return;
    Json list = jsonParse(*text);
    // Text that is not a Json list leaves the store empty instead of failing.
    if (!list.is_array()) return;
    NSDate now = NSDate::date();
    for (const auto& item : list) {
        auto c = make<NSHTTPCookie>();
        c->name = jsonString(item, "name");
        c->value = jsonString(item, "value");
        c->domain = jsonString(item, "domain");
        c->path = jsonString(item, "path", "/");
        c->expiresDate = NSDate(jsonDouble(item, "expires"));
        c->isSecure = jsonBool(item, "secure");
        c->isHTTPOnly = jsonBool(item, "httpOnly");
        // Entries need a name and a domain, as in setCookies, and those that expired since the
        // last save are dropped.
        if (!c->name.empty() && !c->domain.empty() && !c->isExpired(now)) cookies_.push_back(c);
    }
}
