#pragma once
// The browser engine behind every web view of the process, as the platform sees it: its module
// opened and started on first use, the toolkit's main context turned by the main run loop, and
// the engine's cookie jar kept in step with the shared cookie store. Only the web view's side
// includes it.

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "platform/webkit/engine/WebEngineModule.h"

namespace webkit_detail {

class WebEngine {
public:
    static WebEngine& shared();

    // Opens and starts the engine once; false (with failure()) when it cannot run here.
    bool start();
    // Readies the engine off the critical path: its module and graphics libraries opened on a
    // worker, then, each once the main loop has been idle for a moment, the X display's opening,
    // the toolkit's settings, the engine's start and a first page of its own, so the first page a
    // user opens pays for none. Real
    // clock only (tests keep the engine closed until they use it). Nothing more once the engine
    // started.
    void prepareWhenIdle();
    // Runs `task` after the start (at once if it was tried already).
    void whenStarted(std::function<void()> task);
    bool available() const { return available_; }
    const std::string& failure() const { return failure_; }
    // The started engine (none before a successful start).
    web_engine::Engine* engine() const { return available_ ? engine_ : nullptr; }

    // Dispatches what is ready in the engine's main context, waiting at most `maxWait` real
    // seconds; whether anything ran.
    bool poll(double maxWait);
    // Turns only the engine's context until `done` holds or `seconds` pass (used where the
    // platform's answer is synchronous). Whether it held.
    bool waitFor(const std::function<bool()>& done, double seconds);

    // Makes the engine's jar hold what the shared cookie store holds now, then runs `then` (a
    // load) on the main run loop once the engine confirmed every change asked so far, or at once
    // when there is none; the engine's answers are awaited without holding the main thread, for
    // at most a few seconds.
    void pushCookies(std::function<void()> then);

private:
    // The engine's table from its module, opened once (none, with failure(), when it cannot be).
    web_engine::Engine* openModule();
    void pullCookies();
    static void warmStep(int step);
    void warmFirstPage();

    bool moduleTried_ = false;
    bool started_ = false;
    bool preparing_ = false;
    // The engine's own first page, dropped once it loaded: the toolkit's and the engine's
    // one-time costs of a page are paid at an idle moment.
    std::unique_ptr<web_engine::Page> warmPage_;
    std::unique_ptr<web_engine::PageEvents> warmEvents_;
    std::vector<std::function<void()>> whenStarted_;
    bool available_ = false;
    std::string failure_;
    web_engine::Engine* engine_ = nullptr;
    // What the jar holds as far as this side knows: key (name, domain, path) -> signature.
    std::map<std::string, std::string> mirror_;
    // One read of the jar at a time; a change meanwhile, or a push, reads it again.
    bool pulling_ = false;
    bool pullAgain_ = false;
    unsigned long generation_ = 0;  // grows with every push: older reads are stale
    // The jar's changes the engine has not confirmed yet, by number, and what waits for them:
    // each waiter for the changes asked up to its own number.
    struct CookieWaiter {
        unsigned long upTo = 0;
        std::chrono::steady_clock::time_point deadline;
        std::function<void()> then;
    };
    void releaseCookieWaiters();
    std::set<unsigned long> cookieChanges_;
    unsigned long lastCookieChange_ = 0;
    std::deque<CookieWaiter> cookieWaiters_;
};

}  // namespace webkit_detail
