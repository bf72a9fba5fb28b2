// A navigation's address as the script bridge reads it: the one parse that the claim check
// and the delivery share.
#include "platform/webkit/WebScriptBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string url(reinterpret_cast<const char*>(data), size);
    auto message = WebScriptBridge::parseMessage(url);
    if (message.has_value() != WebScriptBridge::isBridgeURL(url)) __builtin_trap();
    if (!message) return 0;
    // An event's object is an object or nothing, and only an event has one.
    if (!message->event.is_null() && (message->host != "event" || !message->event.is_object())) __builtin_trap();
    // Delivered without a page: handlers run, nothing is loaded, a callback finds nothing pending.
    static auto bridge = [] {
        auto b = make<WebScriptBridge>();
        b->registerHandler("ping", [](const Ref<UIWebView>&, const Json&) {});
        return b;
    }();
    if (bridge->offerNavigation(url, nullptr)) __builtin_trap();
    return 0;
}
