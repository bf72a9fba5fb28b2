// A Set-Cookie field as the cookie store reads it: attributes of any spelling, dates, domains
// and paths against the request's host and path.
#include "platform/foundation/time/NSDate.h"
#include "platform/net/NSHTTPCookie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string field(reinterpret_cast<const char*>(data), size);
    const NSDate now = NSDate::dateWithTimeIntervalSince1970(1.7e9);
    for (const char* host : {"m.quorvel.com", "127.0.0.1", "localhost"}) {
        auto cookie = NSHTTPCookie::fromSetCookie(field, host, "/a/b/c", now);
        if (!cookie) continue;
        if (cookie->name.empty()) __builtin_trap();  // a field without a name gives no cookie
        (void)cookie->headerPair();
        (void)cookie->isExpired(now);
        (void)cookie->matches(host, "/a/b/c", true);
        (void)cookie->matches(host, "/", false);
    }
    return 0;
}
