// A link into the router: the scheme's action and its parameters, then every action with no
// screen registered and no shell (what a link from a push, a page or another app can reach).
#include "routing/VXSURLScheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string url(reinterpret_cast<const char*>(data), size);
    VXSURLScheme::sendTotarget_handleWithUrl(nullptr, url);
    VXSURLScheme::sendTotarget_handleWithUrl(nullptr, "diziruzeziv://o.c?a=" + url);
    return 0;
}
