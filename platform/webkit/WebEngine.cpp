#include "platform/webkit/detail/WebEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/SharedModule.h"
#include "platform/net/NSHTTPCookieStorage.h"

// The engine libraries' own start of the main thread, present when the program links the
// script engine itself (the engine's module tells it otherwise).
namespace WTF {
#if QUORVEL_SCRIPT_ENGINE_AT_START
void initializeMainThread();
#else
[[gnu::weak]] void initializeMainThread();
#endif
}  // namespace WTF

namespace webkit_detail {

namespace {
// The engine's main-thread work goes through the run loop its libraries make for a thread on
// their first use there, bound to the main GLib context only if the libraries know the thread
// as the main one by then. A program that uses the script engine of its own before its first
// web view (a script context) would leave that run loop on a context nothing turns, and no
// page of the process would load or answer. So such a program's libraries learn the main
// thread when it starts, whatever touches them first.
const bool kMainThreadKnownToTheEngine = [] {
#if QUORVEL_SCRIPT_ENGINE_AT_START
    WTF::initializeMainThread();
#else
    if (&WTF::initializeMainThread) WTF::initializeMainThread();
#endif
    return true;
}();

// Where the engine's module is, unless QUORVEL_WEB_ENGINE_MODULE names another file.
std::string modulePath() {
    if (const char* path = std::getenv("QUORVEL_WEB_ENGINE_MODULE"); path && *path) return path;
    return QUORVEL_MODULE_PATH;
}

double realNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

std::string cookieKey(const std::string& name, const std::string& domain, const std::string& path) {
    return name + '\n' + domain + '\n' + path;
}

// What a change is judged by. The expiry is left out: the two sides keep it on different clocks.
std::string cookieSignature(const std::string& value, bool secure, bool httpOnly, bool session) {
    return value + '\n' + (secure ? "s" : "") + (httpOnly ? "h" : "") + (session ? "e" : "");
}
}  // namespace

WebEngine& WebEngine::shared() {
    static auto* engine = new WebEngine;  // lives as long as the process, like the toolkit
    return *engine;
}

web_engine::Engine* WebEngine::openModule() {
    (void)kMainThreadKnownToTheEngine;
    if (!engine_ && !moduleTried_) {
        moduleTried_ = true;
        engine_ = static_cast<web_engine::Engine*>(SharedModule::entry(modulePath(), web_engine::kEntry, &failure_));
    }
    return engine_;
}

bool WebEngine::start() {
    if (started_) return available_;
    started_ = true;
    if (openModule() && engine_->start(&failure_)) {
        available_ = true;
        engine_->observeCookies([this] { pullCookies(); });
        NSRunLoop::mainRunLoop()->addSource([this](double maxWait) { return poll(maxWait); });
    }
    if (!available_) NSLog("web view: {}", failure_);
    for (auto& task : std::exchange(whenStarted_, {})) task();
    return available_;
}

namespace {
// A page of the engine's own that no one sees: it only tells when it is done.
class WarmPageEvents : public web_engine::PageEvents {
public:
    explicit WarmPageEvents(std::function<void()> done) : done_(std::move(done)) {}
    void decide(const web_engine::NavigationAsk&, std::shared_ptr<web_engine::PolicyAnswer> answer) override { answer->use(); }
    void loadStarted() override {}
    void loadCommitted(const std::string&) override {}
    void loadFinished() override { end(); }
    void loadFailed(web_engine::LoadError, const std::string&, const std::string&) override { end(); }
    std::shared_ptr<web_engine::ResourceWatch> resourceStarted(const std::string&, bool) override { return nullptr; }
    void dialog(web_engine::DialogKind, const std::string&, const std::string&, const std::string&,
                std::shared_ptr<web_engine::DialogAnswer>) override {}
    void damaged() override {}

private:
    void end() {
        if (auto done = std::exchange(done_, nullptr)) done();
    }
    std::function<void()> done_;
};
}  // namespace

namespace {
// Runs `task` once the main loop has been idle for a moment: a tick of a timer with nothing
// waiting and no more than a screen's background ticks (a clock, an animation's frame) run on
// the loop since the tick before (its own ticks only look, so they are no activity).
void whenTheLoopIsIdle(std::function<void()> task) {
    constexpr double kQuietSeconds = 0.25;
    constexpr uint64_t kBackgroundTicks = 3;
    auto loop = NSRunLoop::mainRunLoop();
    // The loop fires a copy of the block: what it saw is kept beside it.
    auto seen = std::make_shared<uint64_t>(loop->activityCount());
    auto timer = NSTimer::timerWithTimeInterval(kQuietSeconds, true, [loop, task = std::move(task), seen](const Ref<NSTimer>& t) {
        uint64_t now = loop->activityCount();
        if (now - *seen > kBackgroundTicks || loop->pendingTaskCount() > 0) {
            *seen = now;
            return;
        }
        t->invalidate();
        task();
    });
    timer->pollsOnly = true;
    loop->addTimer(timer, NSDefaultRunLoopMode);
}
}  // namespace

void WebEngine::prepareWhenIdle() {
    if (started_ || preparing_ || PlatformClock::isManual()) return;
    preparing_ = true;
    // Mapping and binding the engine's libraries (the graphics driver's among them) is most of
    // its opening and needs no particular thread: a worker takes it, once the launch is over.
    // The rest must run on the main thread, each step at an idle moment of its own: the X
    // display's opening, the toolkit's settings and theme, the engine's start, then a first page.
    whenTheLoopIsIdle([] {
        if (WebEngine::shared().started_) return;
        std::thread([path = modulePath()] {
            bool opened = SharedModule::preload(path, nullptr) && SharedModule::entry(path, web_engine::kGraphicsEntry, nullptr);
            NSRunLoop::mainRunLoop()->perform([opened] {
                if (opened) warmStep(0);
            });
        }).detach();
    });
}

// The warm-up's main-thread steps after the libraries are mapped, each in an idle turn of its
// own, the next once the loop is idle again; a page opened meanwhile starts the engine itself
// and ends the warm-up.
void WebEngine::warmStep(int step) {
    whenTheLoopIsIdle([step] {
        WebEngine& engine = WebEngine::shared();
        if (engine.started_ || !engine.openModule()) return;
        bool done = false;
        switch (step) {
            case 0: done = engine.engine_->openDisplay(nullptr); break;
            case 1: done = engine.engine_->startToolkit(nullptr); break;
            default:
                if (engine.start()) whenTheLoopIsIdle([] { WebEngine::shared().warmFirstPage(); });
                return;
        }
        if (done) warmStep(step + 1);
    });
}

void WebEngine::warmFirstPage() {
    warmEvents_ = std::make_unique<WarmPageEvents>([this] {
        // Dropped after the engine's callback returned, not inside it.
        NSRunLoop::mainRunLoop()->perform([this] {
            warmPage_.reset();
            warmEvents_.reset();
        });
    });
    warmPage_ = engine_->newPage(warmEvents_.get(), 320, 480, 1);
    if (warmPage_) warmPage_->loadHTML("<html><body></body></html>", "about:blank");
    else warmEvents_.reset();
}

void WebEngine::whenStarted(std::function<void()> task) {
    if (started_) return task();
    whenStarted_.push_back(std::move(task));
}

bool WebEngine::poll(double maxWait) {
    if (!available_) return false;
    // A load waiting for the jar is let go at its deadline, answered or not.
    if (!cookieWaiters_.empty()) {
        double left = std::chrono::duration<double>(cookieWaiters_.front().deadline - std::chrono::steady_clock::now()).count();
        maxWait = std::max(0.0, std::min(maxWait, left));
    }
    bool ran = engine_->poll(maxWait, NSRunLoop::mainRunLoop()->wakeDescriptor());
    if (!cookieWaiters_.empty()) releaseCookieWaiters();
    return ran;
}

bool WebEngine::waitFor(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        poll(0.01);
    }
    return true;
}

void WebEngine::pushCookies(std::function<void()> then) {
    if (!available_) return then();
    ++generation_;
    std::map<std::string, std::string> wanted;
    std::vector<web_engine::Cookie> adds, deletes;
    double platformNow = PlatformClock::now(), engineNow = realNow();
    for (const auto& c : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies()) {
        if (c->isExpired(NSDate(platformNow))) continue;
        std::string key = cookieKey(c->name, c->domain, c->path);
        std::string signature = cookieSignature(c->value, c->isSecure, c->isHTTPOnly, c->isSessionOnly());
        if (c->expiresDate) signature += '\n' + std::to_string(c->expiresDate->timeIntervalSince1970());
        wanted[key] = signature;
        auto known = mirror_.find(key);
        if (known != mirror_.end() && known->second == signature) continue;
        web_engine::Cookie cookie{c->name, c->value, c->domain, c->path, c->isSecure, c->isHTTPOnly};
        if (c->expiresDate) {
            // The store runs on the platform clock, the engine on real time: the lifetime left is kept.
            cookie.expires = true;
            cookie.expiresAt = engineNow + (c->expiresDate->timeIntervalSince1970() - platformNow);
        }
        adds.push_back(std::move(cookie));
    }
    for (const auto& [key, signature] : mirror_) {
        if (wanted.count(key)) continue;
        auto first = key.find('\n'), second = key.find('\n', first + 1);
        deletes.push_back(web_engine::Cookie{key.substr(0, first), signature.substr(0, signature.find('\n')),
                                             key.substr(first + 1, second - first - 1), key.substr(second + 1)});
    }
    mirror_ = wanted;
    auto change = [this] {
        unsigned long number = ++lastCookieChange_;
        cookieChanges_.insert(number);
        return [this, number](const std::string& error) {
            if (!error.empty()) NSLog("web view: cookie update failed: {}", error);
            cookieChanges_.erase(number);
            releaseCookieWaiters();
        };
    };
    for (const auto& cookie : deletes) engine_->deleteCookie(cookie, change());
    for (const auto& cookie : adds) engine_->addCookie(cookie, change());
    if (cookieChanges_.empty() && cookieWaiters_.empty()) return then();
    constexpr double kCookieAnswerSeconds = 5;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(kCookieAnswerSeconds));
    cookieWaiters_.push_back({lastCookieChange_, deadline, std::move(then)});
    releaseCookieWaiters();
}

// Waiters go in the order they came, each once the changes asked before it are confirmed or its
// time is up. They run as main-loop tasks, never inside the engine's dispatch.
void WebEngine::releaseCookieWaiters() {
    auto now = std::chrono::steady_clock::now();
    while (!cookieWaiters_.empty()) {
        auto& first = cookieWaiters_.front();
        bool confirmed = cookieChanges_.empty() || *cookieChanges_.begin() > first.upTo;
        if (!confirmed && now < first.deadline) return;
        if (!confirmed) NSLog("web view: the engine did not confirm the cookies in time");
        NSRunLoop::mainRunLoop()->perform(std::move(first.then));
        cookieWaiters_.pop_front();
    }
}

// Cookies that pages and servers set in the engine reach the shared store.
void WebEngine::pullCookies() {
    if (pulling_) {
        pullAgain_ = true;
        return;
    }
    pulling_ = true;
    unsigned long generation = generation_;
    engine_->allCookies([this, generation](std::vector<web_engine::Cookie> cookies, const std::string& error) {
        pulling_ = false;
        if (!error.empty()) return;
        if (pullAgain_ || generation != generation_) {
            pullAgain_ = false;
            pullCookies();
            return;
        }
        auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
        double platformNow = PlatformClock::now(), engineNow = realNow();
        std::set<std::string> held;
        for (const auto& cookie : cookies) {
            auto c = make<NSHTTPCookie>();
            c->name = cookie.name;
            c->value = cookie.value;
            c->domain = cookie.domain;
            c->path = cookie.path;
            c->isSecure = cookie.secure;
            c->isHTTPOnly = cookie.httpOnly;
            if (cookie.expires) c->expiresDate = NSDate(platformNow + (cookie.expiresAt - engineNow));
            std::string key = cookieKey(c->name, c->domain, c->path);
            held.insert(key);
            std::string signature = cookieSignature(c->value, c->isSecure, c->isHTTPOnly, c->isSessionOnly());
            auto known = mirror_.find(key);
            bool same = known != mirror_.end() && known->second.rfind(signature, 0) == 0 &&
                        (known->second.size() == signature.size() || known->second[signature.size()] == '\n');
            if (!same) {
                store->setCookie(c);
                mirror_[key] = signature + (c->expiresDate ? '\n' + std::to_string(c->expiresDate->timeIntervalSince1970()) : "");
            }
        }
        // What the jar held and holds no more, a page or a reply removed (or let expire):
        // the shared store lets it go too.
        for (auto it = mirror_.begin(); it != mirror_.end();) {
            if (held.count(it->first)) {
                ++it;
                continue;
            }
            for (const auto& c : store->cookies())
                if (cookieKey(c->name, c->domain, c->path) == it->first) store->deleteCookie(c);
            it = mirror_.erase(it);
        }
    });
}

}  // namespace webkit_detail
