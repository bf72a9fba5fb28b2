// Text into a URL: the parse, its parts, resolution against a base, and the components.
#include "platform/foundation/NSURL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    static const auto base = NSURL::URLWithString("https://m.quorvel.com/a/b/c?x=1#f");
    for (const auto& url : {NSURL::URLWithString(text), NSURL::URLWithString(text, base)}) {
        if (!url) continue;
        (void)url->host();
        (void)url->port();
        (void)url->path();
        (void)url->lastPathComponent();
        (void)url->pathExtension();
        (void)url->URLByAppendingPathComponent("d e");
        if (NSURL::URLWithString(url->absoluteString()) == nullptr) __builtin_trap();  // what it writes, it reads
    }
    if (auto components = NSURLComponents::componentsWithString(text)) {
        (void)components->path();
        (void)components->fragment();
        (void)components->string();
    }
    return 0;
}
