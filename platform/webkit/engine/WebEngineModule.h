#pragma once
// The browser engine and its toolkit behind plain types: the web views' side of the platform
// talks to the engine only through this table, which the engine's own shared module
// (WebEngineModule.cpp, linked with the engine's libraries) returns from its entry. A process
// opens the module, and with it the engine's and the toolkit's libraries, when it first needs
// the engine; one that never shows a page never maps them. Nothing of the platform crosses:
// the module cannot call the program, so what it reports comes back through these interfaces,
// called on the main thread inside the engine's dispatch.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace web_engine {

// The module's entry function: `void* quorvel_web_engine()`, the process's `Engine`.
inline constexpr const char* kEntry = "quorvel_web_engine";
// Maps the graphics libraries the engine's first start opens (the GL vendor's and its driver),
// on any thread and before the entry; not null. The start then finds them mapped.
inline constexpr const char* kGraphicsEntry = "quorvel_web_engine_graphics";

enum class Navigation { linkClicked, formSubmitted, backForward, reload, formResubmitted, other };

// An engine's load error, sorted as the platform's URL loading codes sort them.
enum class LoadError {
    cancelled,
    fileDoesNotExist,
    unsupportedURL,
    cannotConnectToHost,
    timedOut,
    cannotFindHost,
    secureConnectionFailed,
    unknown,
};

enum class DialogKind { alert, confirm, prompt, beforeUnloadConfirm };

// A cookie of the engine's jar. The expiry is real (Unix) time.
struct Cookie {
    std::string name, value, domain, path;
    bool secure = false;
    bool httpOnly = false;
    bool expires = false;
    double expiresAt = 0;
};

// A navigation the engine waits to be told about: answered once (a later answer is ignored);
// dropped unanswered, it is ignored.
class PolicyAnswer {
public:
    virtual ~PolicyAnswer() = default;
    virtual void use() = 0;
    virtual void ignore() = 0;
};

// A page's alert, confirm or prompt, held by the engine until closed (dropped, it closes as it stands).
class DialogAnswer {
public:
    virtual ~DialogAnswer() = default;
    virtual void confirm(bool confirmed) = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void close() = 0;
};

// A resource load the page's side follows (a frame's document): told how it ended.
class ResourceWatch {
public:
    virtual ~ResourceWatch() = default;
    virtual void failed(LoadError error, const std::string& message, const std::string& uri) = 0;
    // Comes after a failure too.
    virtual void finished() = 0;
};

struct NavigationAsk {
    std::string url;
    Navigation type = Navigation::other;
    bool newWindow = false;
    // Whether a person's input (a click, a key) set the navigation off, as the engine judges it.
    bool userGesture = false;
};

// What one page reports, in the engine's order.
class PageEvents {
public:
    virtual ~PageEvents() = default;
    virtual void decide(const NavigationAsk& ask, std::shared_ptr<PolicyAnswer> answer) = 0;
    virtual void loadStarted() = 0;
    virtual void loadCommitted(const std::string& uri) = 0;
    virtual void loadFinished() = 0;
    virtual void loadFailed(LoadError error, const std::string& message, const std::string& uri) = 0;
    // A resource began loading; the watch (none: not followed) hears how it ends.
    virtual std::shared_ptr<ResourceWatch> resourceStarted(const std::string& uri, bool mainResource) = 0;
    virtual void dialog(DialogKind kind, const std::string& message, const std::string& defaultText, const std::string& pageURI,
                        std::shared_ptr<DialogAnswer> answer) = 0;
    // The page drew something new.
    virtual void damaged() = 0;
};

// One page in an offscreen window of the toolkit.
class Page {
public:
    virtual ~Page() = default;
    virtual void loadRequest(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers) = 0;
    virtual void loadURI(const std::string& url) = 0;
    virtual void loadHTML(const std::string& html, const std::string& baseURL) = 0;
    // The result as text (empty for none or an error), when it comes.
    virtual void evaluate(const std::string& script, std::function<void(std::string)> done) = 0;
    // The same in a script world of the client's own: the page's scripts share no objects with it,
    // so what they redefine does not change its answer.
    virtual void evaluateApart(const std::string& script, std::function<void(std::string)> done) = 0;
    virtual void run(const std::string& script) = 0;
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    virtual void setUserAgent(const std::string& agent) = 0;
    virtual bool canGoBack() = 0;
    virtual void goBack() = 0;
    virtual void reload() = 0;
    virtual void stopLoading() = 0;
    virtual bool isLoading() = 0;
    virtual std::string uri() = 0;
    virtual double zoom() = 0;
    // The window and the page in pixels, drawn at `zoom` times the page's own size.
    virtual void resize(int width, int height, double zoom) = 0;
    // Whether the page holds the size asked last (it takes effect on the toolkit's next turns).
    virtual bool sized() = 0;
    // What the page shows, when it comes (none on a failure, with why).
    virtual void snapshot(std::function<void(cairo_surface_t*, std::string failure)> done) = 0;
    // A click of the pointer's first button at a point of the page's pixels.
    virtual void click(double x, double y) = 0;
};

class Engine {
public:
    // Starts the toolkit on the X display and the engine once; false, with why, when they cannot
    // run here.
    virtual bool start(std::string* failure) = 0;
    // Only the toolkit's part of the start (which start does when it has not run): two shorter
    // turns for a caller that can wait between them.
    virtual bool startToolkit(std::string* failure) = 0;
    // Only the first part of the toolkit's start (which startToolkit does when it has not run):
    // the X display's opening, without the settings and their theme.
    virtual bool openDisplay(std::string* failure) = 0;
    // Dispatches what is ready in the toolkit's main context, waiting at most `maxWait` real
    // seconds or until `wakeDescriptor` is readable; whether anything ran.
    virtual bool poll(double maxWait, int wakeDescriptor) = 0;
    // A page shown in a window of `width` by `height` pixels, at `zoom` (none before a start).
    virtual std::unique_ptr<Page> newPage(PageEvents* events, int width, int height, double zoom) = 0;
    virtual std::string defaultUserAgent() = 0;

    // The jar: every change is told to `changed`; adds, deletes and reads answer when done
    // (an error's text, or "").
    virtual void observeCookies(std::function<void()> changed) = 0;
    virtual void addCookie(const Cookie& cookie, std::function<void(std::string error)> done) = 0;
    virtual void deleteCookie(const Cookie& cookie, std::function<void(std::string error)> done) = 0;
    virtual void allCookies(std::function<void(std::vector<Cookie>, std::string error)> done) = 0;

protected:
    ~Engine() = default;
};

}  // namespace web_engine
