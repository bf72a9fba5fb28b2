#pragma once
// The browser engine behind every web view of the process: toolkit start on the X display,
// one ephemeral web context, its GLib main context turned by the main run loop, and the
// cookie jar kept in step with the shared cookie store. Only the web view's .cpp includes it.

#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <string>

namespace webkit_detail {

class WebEngine {
public:
    static WebEngine& shared();

    // Starts the engine once; false (with failure()) when it cannot run here.
    bool start();
    bool available() const { return available_; }
    const std::string& failure() const { return failure_; }
    WebKitWebContext* context() const { return context_; }

    // Dispatches what is ready in the engine's main context, waiting at most `maxWait` real
    // seconds; whether anything ran.
    bool poll(double maxWait);
    // Turns only the engine's context until `done` holds or `seconds` pass (used where the
    // platform's answer is synchronous). Whether it held.
    bool waitFor(const std::function<bool()>& done, double seconds);

    // Makes the engine's jar hold what the shared cookie store holds now (before loads).
    void pushCookies();

private:
    void pullCookies();
    static void onCookiesChanged(WebKitCookieManager*, gpointer self);

    bool started_ = false;
    bool available_ = false;
    std::string failure_;
    WebKitWebContext* context_ = nullptr;
    WebKitCookieManager* cookies_ = nullptr;
    // What the jar holds as far as this side knows: key (name, domain, path) -> signature.
    std::map<std::string, std::string> mirror_;
    // One read of the jar at a time; a change meanwhile, or a push, reads it again.
    bool pulling_ = false;
    bool pullAgain_ = false;
    unsigned long generation_ = 0;  // grows with every push: older reads are stale
};

}  // namespace webkit_detail
