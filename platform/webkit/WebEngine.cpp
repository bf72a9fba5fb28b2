#include "platform/webkit/detail/WebEngine.h"

#include <gtk/gtk.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/PlatformClock.h"
#include "platform/net/NSHTTPCookieStorage.h"

// The engine libraries' own start of the main thread (exported by its script engine library).
namespace WTF {
[[gnu::weak]] void initializeMainThread();
}  // namespace WTF

namespace webkit_detail {

namespace {
// The engine's main-thread work (the page processes' messages, load and script answers) goes
// through the run loop its libraries make for a thread on their first use there, bound to the
// main GLib context only if the libraries know the thread as the main one by then. The engine
// learns that when it starts (the first web view); a use before it, such as a script context
// of the program's own, makes a run loop with a GLib context of its own that nothing turns,
// and from then on no page of the process loads or answers. So the libraries learn the main
// thread when the program starts, whatever touches them first. (Their own entry for it; weak,
// so a build of the engine without it links and keeps the start-up order as the only rule.)
const bool kMainThreadKnownToTheEngine = [] {
    if (&WTF::initializeMainThread) WTF::initializeMainThread();
    return true;
}();

double realNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string cookieKey(const std::string& name, const std::string& domain, const std::string& path) {
    return name + '\n' + domain + '\n' + path;
}

// What a change is judged by. The expiry is left out: the two sides keep it on different clocks.
std::string cookieSignature(const std::string& value, bool secure, bool httpOnly, bool session) {
    return value + '\n' + (secure ? "s" : "") + (httpOnly ? "h" : "") + (session ? "e" : "");
}

struct Pending {
    int left = 0;
};

template <bool add>
void cookieDone(GObject* source, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<std::shared_ptr<Pending>*>(data);
    GError* error = nullptr;
    if (add)
        webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
    else
        webkit_cookie_manager_delete_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
    if (error) {
        NSLog("web view: cookie update failed: {}", error->message);
        g_error_free(error);
    }
    --(*pending)->left;
    delete pending;
}
}  // namespace

WebEngine& WebEngine::shared() {
    static auto* engine = new WebEngine;  // lives as long as the process, like the toolkit
    return *engine;
}

bool WebEngine::start() {
    if (started_) return available_;
    started_ = true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        failure_ = "the web engine needs an X display and DISPLAY is not set (./run starts Xvfb)";
    } else if (!gtk_init_check(nullptr, nullptr)) {
        failure_ = std::string("the web engine cannot open the X display ") + display;
    } else {
        // Nothing is kept on disk: the shared cookie store is the one that persists.
        context_ = webkit_web_context_new_ephemeral();
        auto* manager = webkit_web_context_get_website_data_manager(context_);
        cookies_ = webkit_website_data_manager_get_cookie_manager(manager);
        webkit_cookie_manager_set_accept_policy(cookies_, WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS);
        g_signal_connect(cookies_, "changed", G_CALLBACK(onCookiesChanged), this);
        available_ = true;
        NSRunLoop::mainRunLoop()->addSource([this](double maxWait) { return poll(maxWait); });
    }
    if (!available_) NSLog("web view: {}", failure_);
    return available_;
}

bool WebEngine::poll(double maxWait) {
    GMainContext* main = g_main_context_default();
    if (!g_main_context_acquire(main)) return false;
    gint priority = 0;
    g_main_context_prepare(main, &priority);
    std::vector<GPollFD> fds(32);
    gint timeout = 0;
    gint count;
    while ((count = g_main_context_query(main, priority, &timeout, fds.data(), static_cast<gint>(fds.size()))) >
           static_cast<gint>(fds.size()))
        fds.resize(static_cast<size_t>(count));
    // Rounded up: a deadline a fraction of a millisecond away is waited for, not spun on.
    gint wait = static_cast<gint>(std::ceil(maxWait * 1000));
    if (timeout >= 0 && timeout < wait) wait = timeout;
    // Work posted to the main loop ends the wait at once; the engine's own descriptors come first.
    fds.resize(static_cast<size_t>(count) + 1);
    fds[static_cast<size_t>(count)] = GPollFD{NSRunLoop::mainRunLoop()->wakeDescriptor(), G_IO_IN, 0};
    g_poll(fds.data(), static_cast<guint>(count) + 1, wait);
    bool ready = g_main_context_check(main, priority, fds.data(), count);
    if (ready) g_main_context_dispatch(main);
    g_main_context_release(main);
    return ready;
}

bool WebEngine::waitFor(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        poll(0.01);
    }
    return true;
}

void WebEngine::pushCookies() {
    if (!available_) return;
    ++generation_;
    std::map<std::string, std::string> wanted;
    std::vector<SoupCookie*> adds, deletes;
    double platformNow = PlatformClock::now(), engineNow = realNow();
    for (const auto& c : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies()) {
        if (c->isExpired(NSDate(platformNow))) continue;
        std::string key = cookieKey(c->name, c->domain, c->path);
        std::string signature = cookieSignature(c->value, c->isSecure, c->isHTTPOnly, c->isSessionOnly());
        if (c->expiresDate) signature += '\n' + std::to_string(c->expiresDate->timeIntervalSince1970());
        wanted[key] = signature;
        auto known = mirror_.find(key);
        if (known != mirror_.end() && known->second == signature) continue;
        SoupCookie* cookie = soup_cookie_new(c->name.c_str(), c->value.c_str(), c->domain.c_str(), c->path.c_str(), -1);
        if (c->expiresDate) {
            // The store runs on the platform clock, the engine on real time: the lifetime left is kept.
            GDateTime* expires = g_date_time_new_from_unix_utc(
                static_cast<gint64>(engineNow + (c->expiresDate->timeIntervalSince1970() - platformNow)));
            soup_cookie_set_expires(cookie, expires);
            g_date_time_unref(expires);
        }
        soup_cookie_set_secure(cookie, c->isSecure);
        soup_cookie_set_http_only(cookie, c->isHTTPOnly);
        adds.push_back(cookie);
    }
    for (const auto& [key, signature] : mirror_) {
        if (wanted.count(key)) continue;
        // The jar finds a cookie to delete by its name, value, domain and path.
        auto first = key.find('\n'), second = key.find('\n', first + 1);
        std::string value = signature.substr(0, signature.find('\n'));
        deletes.push_back(soup_cookie_new(key.substr(0, first).c_str(), value.c_str(),
                                          key.substr(first + 1, second - first - 1).c_str(), key.substr(second + 1).c_str(), -1));
    }
    mirror_ = wanted;
    auto pending = std::make_shared<Pending>();
    for (auto* cookie : deletes) {
        ++pending->left;
        webkit_cookie_manager_delete_cookie(cookies_, cookie, nullptr, cookieDone<false>, new std::shared_ptr<Pending>(pending));
        soup_cookie_free(cookie);
    }
    for (auto* cookie : adds) {
        ++pending->left;
        webkit_cookie_manager_add_cookie(cookies_, cookie, nullptr, cookieDone<true>, new std::shared_ptr<Pending>(pending));
        soup_cookie_free(cookie);
    }
    if (!waitFor([&] { return pending->left == 0; }, 5)) NSLog("web view: the engine did not confirm the cookies in time");
}

void WebEngine::onCookiesChanged(WebKitCookieManager*, gpointer self) { static_cast<WebEngine*>(self)->pullCookies(); }

// Cookies that pages and servers set in the engine reach the shared store.
void WebEngine::pullCookies() {
    if (pulling_) {
        pullAgain_ = true;
        return;
    }
    pulling_ = true;
    unsigned long generation = generation_;
    struct Read {
        WebEngine* engine;
        unsigned long generation;
    };
    webkit_cookie_manager_get_all_cookies(
        cookies_, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Read> read(static_cast<Read*>(data));
            auto* engine = read->engine;
            engine->pulling_ = false;
            GError* error = nullptr;
            GList* list = webkit_cookie_manager_get_all_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
            if (error) {
                g_error_free(error);
                return;
            }
            if (engine->pullAgain_ || read->generation != engine->generation_) {
                g_list_free_full(list, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
                engine->pullAgain_ = false;
                engine->pullCookies();
                return;
            }
            auto store = NSHTTPCookieStorage::sharedHTTPCookieStorage();
            double platformNow = PlatformClock::now(), engineNow = realNow();
            std::set<std::string> held;
            for (GList* item = list; item; item = item->next) {
                auto* cookie = static_cast<SoupCookie*>(item->data);
                GDateTime* expires = soup_cookie_get_expires(cookie);
                auto c = make<NSHTTPCookie>();
                c->name = soup_cookie_get_name(cookie);
                c->value = soup_cookie_get_value(cookie);
                c->domain = soup_cookie_get_domain(cookie);
                c->path = soup_cookie_get_path(cookie);
                c->isSecure = soup_cookie_get_secure(cookie);
                c->isHTTPOnly = soup_cookie_get_http_only(cookie);
                if (expires) c->expiresDate = NSDate(platformNow + (static_cast<double>(g_date_time_to_unix(expires)) - engineNow));
                std::string key = cookieKey(c->name, c->domain, c->path);
                held.insert(key);
                std::string signature = cookieSignature(c->value, c->isSecure, c->isHTTPOnly, c->isSessionOnly());
                auto known = engine->mirror_.find(key);
                bool same = known != engine->mirror_.end() && known->second.rfind(signature, 0) == 0 &&
                            (known->second.size() == signature.size() || known->second[signature.size()] == '\n');
                if (!same) {
                    store->setCookie(c);
                    engine->mirror_[key] = signature +
                                           (c->expiresDate ? '\n' + std::to_string(c->expiresDate->timeIntervalSince1970()) : "");
                }
                soup_cookie_free(cookie);
            }
            g_list_free(list);
            // What the jar held and holds no more, a page or a reply removed (or let expire):
            // the shared store lets it go too.
            for (auto it = engine->mirror_.begin(); it != engine->mirror_.end();) {
                if (held.count(it->first)) {
                    ++it;
                    continue;
                }
                for (const auto& c : store->cookies())
                    if (cookieKey(c->name, c->domain, c->path) == it->first) store->deleteCookie(c);
                it = engine->mirror_.erase(it);
            }
        },
        new Read{this, generation});
}

}  // namespace webkit_detail
