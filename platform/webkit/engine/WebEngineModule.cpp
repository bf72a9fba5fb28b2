// The web engine's shared module: the browser engine and its toolkit, behind the plain table of
// WebEngineModule.h. Opened by the program when it first needs the engine; it links only the
// engine's libraries, so everything it reports goes back through the table's interfaces.
#include "platform/webkit/engine/WebEngineModule.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The engine libraries' own start of the main thread (exported by its script engine library).
namespace WTF {
// Weak, so the address is null when no loaded library defines it; a caller has to test the address
// first.
[[gnu::weak]] void initializeMainThread();
}  // namespace WTF

namespace {
using namespace web_engine;

// The engine's main-thread work (the page processes' messages, load and script answers) goes
// through the run loop its libraries make for a thread on their first use there, bound to the
// main GLib context only if the libraries know the thread as the main one by then. The module is
// opened on the main thread before its first page, so the libraries learn it here. (Their own
// entry for it; weak, so a build of the engine without it still loads.)
void tellTheEngineTheMainThread() {
    if (&WTF::initializeMainThread) WTF::initializeMainThread();
}

// A type without a case here, such as one a newer engine adds, becomes `other`.
Navigation navigationOf(WebKitNavigationType type) {
    switch (type) {
        case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return Navigation::linkClicked;
        case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return Navigation::formSubmitted;
        case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return Navigation::backForward;
        case WEBKIT_NAVIGATION_TYPE_RELOAD: return Navigation::reload;
        case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return Navigation::formResubmitted;
        default: return Navigation::other;
    }
}

// The domain is tested before the code, since a GError code has a meaning only within its domain.
// Unlisted network and I/O codes count as a failed connection, while an unlisted domain gives
// `unknown`. The error must not be null.
LoadError loadErrorOf(const GError* error) {
    if (error->domain == WEBKIT_NETWORK_ERROR) {
        switch (error->code) {
            case WEBKIT_NETWORK_ERROR_CANCELLED: return LoadError::cancelled;
            case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST: return LoadError::fileDoesNotExist;
            case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL: return LoadError::unsupportedURL;
            default: return LoadError::cannotConnectToHost;
        }
    }
    // A load the engine gave up for a newer decision counts as cancelled, as a replaced load does.
    if (error->domain == WEBKIT_POLICY_ERROR && error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        return LoadError::cancelled;
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
            case G_IO_ERROR_CANCELLED: return LoadError::cancelled;
            case G_IO_ERROR_TIMED_OUT: return LoadError::timedOut;
            case G_IO_ERROR_HOST_NOT_FOUND: return LoadError::cannotFindHost;
            default: return LoadError::cannotConnectToHost;
        }
    }
    if (error->domain == G_RESOLVER_ERROR) return LoadError::cannotFindHost;
    if (error->domain == G_TLS_ERROR) return LoadError::secureConnectionFailed;
    return LoadError::unknown;
}

// One answer to one policy decision. It holds a reference, so the decision can be answered after
// the signal handler has returned. The first of use() and ignore() counts and later calls do
// nothing.
class EnginePolicyAnswer : public PolicyAnswer {
public:
    explicit EnginePolicyAnswer(WebKitPolicyDecision* decision) : decision_(WEBKIT_POLICY_DECISION(g_object_ref(decision))) {}
    // An answer dropped without a choice refuses the navigation, so the engine is not left
    // waiting. The reference goes last, because ignore() still needs the decision.
    ~EnginePolicyAnswer() override {
        ignore();
        g_object_unref(decision_);
    }
    void use() override {
        if (answered_) return;
        answered_ = true;
        webkit_policy_decision_use(decision_);
    }
    void ignore() override {
        if (answered_) return;
        answered_ = true;
        webkit_policy_decision_ignore(decision_);
    }

private:
    WebKitPolicyDecision* decision_;
    bool answered_ = false;
};

// Keeps a script dialog open past its signal by holding a reference; the page's script waits until
// the dialog is closed. A null dialog_ means closed, and after that confirm() and setText() do
// nothing, so the answer has to be set before close().
class EngineDialogAnswer : public DialogAnswer {
public:
    explicit EngineDialogAnswer(WebKitScriptDialog* dialog) : dialog_(webkit_script_dialog_ref(dialog)) {}
    ~EngineDialogAnswer() override { close(); }
    void confirm(bool confirmed) override {
        if (dialog_) webkit_script_dialog_confirm_set_confirmed(dialog_, confirmed);
    }
    void setText(const std::string& text) override {
        if (dialog_) webkit_script_dialog_prompt_set_text(dialog_, text.c_str());
    }
    // Clearing the pointer lets the destructor call this again without a second close or unref.
    void close() override {
        if (!dialog_) return;
        webkit_script_dialog_close(dialog_);
        webkit_script_dialog_unref(dialog_);
        dialog_ = nullptr;
    }

private:
    WebKitScriptDialog* dialog_;
};

// A pointer event on the engine's widget at a point of its window (the screen's pixels), as
// the toolkit would deliver a mouse's. Button 1 stands for the finger.
void sendPointer(WebKitWebView* view, GdkEventType type, double x, double y) {
    GtkWidget* widget = GTK_WIDGET(view);
    GdkWindow* window = gtk_widget_get_window(widget);
    // Without a window, or while the widget is unmapped, the event is dropped silently.
    if (!window || !gtk_widget_get_mapped(widget)) return;
    GdkEvent* event = gdk_event_new(type);
    auto time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    if (type == GDK_MOTION_NOTIFY) {
        // gdk_event_free releases the event's window, so the event needs a reference of its own.
        event->motion.window = GDK_WINDOW(g_object_ref(window));
        event->motion.time = time;
        event->motion.x = event->motion.x_root = x;
        event->motion.y = event->motion.y_root = y;
        event->motion.state = 0;  // the finger comes down after it
    } else {
        event->button.window = GDK_WINDOW(g_object_ref(window));
        event->button.time = time;
        event->button.x = event->button.x_root = x;
        event->button.y = event->button.y_root = y;
        event->button.button = 1;
        // The state tells which buttons were down before the event: none for the press, button 1
        // for the release.
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    }
    // Events from the display server name the device they came from; one built by hand has to be
    // given it, here the default seat's pointer.
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    gtk_widget_event(widget, event);
    gdk_event_free(event);
}

// Moves a callback to the heap so that it can travel through a C `gpointer`. The finishing
// function takes it back into a unique_ptr, which frees it after the call. Done is deduced, so the
// argument must have exactly the std::function type that the receiver casts to.
template <class Done> Done* holding(Done done) { return new Done(std::move(done)); }

// The script world of the client's own look-ups in a page.
constexpr const char* kClientWorld = "quorvel-client";

// One web view inside an offscreen window. The view's signals arrive at the static handlers below
// with the page as their data, and these translate them into calls on events_. Answers to scripts
// and snapshots come back later, when the main context is turned.
class EnginePage : public Page {
public:
    EnginePage(WebKitWebContext* context, PageEvents* events, int width, int height, double zoom) : events_(events) {
        view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
        auto* settings = webkit_web_view_get_settings(view_);
        // Lets a page loaded from a file URL request other files, which the engine refuses by
        // default.
        webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        // Bundle pages and replies that name no charset are the client's own UTF-8 text.
        webkit_settings_set_default_charset(settings, "utf-8");
        // The offscreen window draws into a surface of its own and shows nothing on the display;
        // its damage events tell that the picture changed.
        window_ = gtk_offscreen_window_new();
        gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
        g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
        g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
        g_signal_connect(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
        g_signal_connect(view_, "create", G_CALLBACK(onCreate), this);
        g_signal_connect(view_, "resource-load-started", G_CALLBACK(onResourceLoadStarted), this);
        g_signal_connect(view_, "script-dialog", G_CALLBACK(onScriptDialog), this);
        g_signal_connect(window_, "damage-event", G_CALLBACK(onDamage), this);
        // Sized before it is shown, so the first layout already uses the asked width, height and
        // zoom.
        resize(width, height, zoom);
        gtk_widget_show_all(window_);
    }

    // The handlers are disconnected first, because destroying the window can still emit signals,
    // which would reach a page that is half gone. Destroying the window also destroys the view it
    // contains.
    ~EnginePage() override {
        g_signal_handlers_disconnect_by_data(view_, this);
        g_signal_handlers_disconnect_by_data(window_, this);
        gtk_widget_destroy(window_);
    }

    void loadRequest(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers) override {
        WebKitURIRequest* request = webkit_uri_request_new(url.c_str());
        // The header table is null when the request is not an HTTP one, and the headers are then
        // left out. Because each is set by replacing, the last value wins for a repeated name.
        if (SoupMessageHeaders* fields = webkit_uri_request_get_http_headers(request))
            for (const auto& [name, value] : headers) soup_message_headers_replace(fields, name.c_str(), value.c_str());
        webkit_web_view_load_request(view_, request);
        g_object_unref(request);
    }
    void loadURI(const std::string& url) override { webkit_web_view_load_uri(view_, url.c_str()); }
    void loadHTML(const std::string& html, const std::string& baseURL) override {
        // A null base makes the engine use about:blank, so an empty string is turned into null.
        webkit_web_view_load_html(view_, html.c_str(), baseURL.empty() ? nullptr : baseURL.c_str());
    }

    // Runs in the page's own script world, where the script sees the page's variables and
    // functions.
    void evaluate(const std::string& script, std::function<void(std::string)> done) override {
        evaluateIn(nullptr, script, std::move(done));
    }
    // Runs in a separate world that shares the document but not the page's script globals, so
    // functions the page redefined do not change the answer.
    void evaluateApart(const std::string& script, std::function<void(std::string)> done) override {
        evaluateIn(kClientWorld, script, std::move(done));
    }
    // Runs the script in the given world, null being the page's own, and later hands its result to
    // `done` as text. A script `1 + 1` gives "2"; undefined, null and a script that throws all
    // give the empty string, so a caller cannot tell these three apart. Both the value and its
    // text are owned here and freed after copying.
    void evaluateIn(const char* world, const std::string& script, std::function<void(std::string)> done) {
        webkit_web_view_evaluate_javascript(
            view_, script.c_str(), static_cast<gssize>(script.size()), world, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<std::function<void(std::string)>> done(static_cast<std::function<void(std::string)>*>(data));
                GError* error = nullptr;
                std::string text;
                JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
                if (value) {
                    if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
                        char* chars = jsc_value_to_string(value);
                        text = chars ? chars : "";
                        g_free(chars);
                    }
                    g_object_unref(value);
                }
                if (error) g_error_free(error);
                (*done)(std::move(text));
            },
            holding(std::move(done)));
    }
    // With no callback the result is discarded and a script error goes unreported; use evaluate()
    // where the answer matters.
    void run(const std::string& script) override {
        webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
    }

    // Affects the scripts in the page's markup. Scripts sent through evaluate() and run() still
    // work when it is off.
    void setJavaScriptEnabled(bool enabled) override {
        webkit_settings_set_enable_javascript_markup(webkit_web_view_get_settings(view_), enabled);
    }
    void setUserAgent(const std::string& agent) override {
        webkit_settings_set_user_agent(webkit_web_view_get_settings(view_), agent.c_str());
    }
    bool canGoBack() override { return webkit_web_view_can_go_back(view_); }
    void goBack() override { webkit_web_view_go_back(view_); }
    void reload() override { webkit_web_view_reload(view_); }
    void stopLoading() override { webkit_web_view_stop_loading(view_); }
    bool isLoading() override { return webkit_web_view_is_loading(view_); }
    std::string uri() override {
        // The address is null until something has been loaded.
        const char* uri = webkit_web_view_get_uri(view_);
        return uri ? uri : "";
    }
    double zoom() override { return webkit_web_view_get_zoom_level(view_); }

    // Asks for a new size but does not lay out at once: the toolkit allocates it while the main
    // context turns, and sized() tells when that has happened. The zoom is set only on a change,
    // so a plain resize does not touch it.
    void resize(int width, int height, double zoom) override {
        if (webkit_web_view_get_zoom_level(view_) != zoom) webkit_web_view_set_zoom_level(view_, zoom);
        gtk_widget_set_size_request(GTK_WIDGET(view_), width, height);
        gtk_window_resize(GTK_WINDOW(window_), width, height);
    }
    // Compares the size asked for with the one allocated. After a resize from 320x480 to 480x320
    // the request reads 480x320 at once, while the allocation stays 320x480 until the toolkit lays
    // out, so this is false in between.
    bool sized() override {
        GtkWidget* widget = GTK_WIDGET(view_);
        int width = 0, height = 0;
        gtk_widget_get_size_request(widget, &width, &height);
        return gtk_widget_get_allocated_width(widget) == width && gtk_widget_get_allocated_height(widget) == height;
    }

    // Draws the visible part of the page and hands it to `done` later. On failure the surface is
    // null and the text holds the reason. The surface's reference passes to `done`, which has to
    // destroy it.
    void snapshot(std::function<void(cairo_surface_t*, std::string)> done) override {
        webkit_web_view_get_snapshot(
            view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                using Done = std::function<void(cairo_surface_t*, std::string)>;
                std::unique_ptr<Done> done(static_cast<Done*>(data));
                GError* error = nullptr;
                cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
                std::string failure;
                if (error) {
                    failure = error->message;
                    g_error_free(error);
                }
                (*done)(surface, std::move(failure));
            },
            holding(std::move(done)));
    }

    void click(double x, double y) override {
        // The motion comes first, so the page sees the pointer arrive at the point before the
        // button goes down there.
        sendPointer(view_, GDK_MOTION_NOTIFY, x, y);
        sendPointer(view_, GDK_BUTTON_PRESS, x, y);
        sendPointer(view_, GDK_BUTTON_RELEASE, x, y);
    }

private:
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
        // FALSE leaves the decision about a response to the engine's default; what follows reads a
        // navigation action, which a response decision does not have.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* self = static_cast<EnginePage*>(data);
        auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        NavigationAsk ask;
        ask.url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        ask.type = navigationOf(webkit_navigation_action_get_navigation_type(action));
        ask.newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
        ask.userGesture = webkit_navigation_action_is_user_gesture(action);
        // The answer may be given now or later, since it keeps the decision alive. If the receiver
        // lets go of it unanswered, its destructor refuses the navigation.
        self->events_->decide(ask, std::make_shared<EnginePolicyAnswer>(decision));
        // TRUE tells the engine that the decision is taken care of, so it does not apply its own
        // default.
        return TRUE;
    }

    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<EnginePage*>(data);
        switch (event) {
            case WEBKIT_LOAD_STARTED: self->events_->loadStarted(); break;
            // The address is read at the commit, when redirects are behind and it is the one of
            // the page that will show.
            case WEBKIT_LOAD_COMMITTED: {
                const char* uri = webkit_web_view_get_uri(view);
                self->events_->loadCommitted(uri ? uri : "");
                break;
            }
            // The engine reports this after a failed load too, so loadFinished() alone does not
            // mean success.
            case WEBKIT_LOAD_FINISHED: self->events_->loadFinished(); break;
            default: break;
        }
    }

    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
        static_cast<EnginePage*>(data)->events_->loadFailed(loadErrorOf(error), error->message, uri ? uri : "");
        return TRUE;  // no engine error page: the delegate shows its own
    }

    // Returning no view refuses the window a script or link asks for. Such requests are seen
    // earlier in onDecidePolicy, with newWindow set.
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

    using Watch = std::shared_ptr<ResourceWatch>;

    // Asks the receiver for a watch on each resource that begins to load, telling it whether this
    // is the page's main one. A null watch means no interest, and no signal is connected.
    static void onResourceLoadStarted(WebKitWebView* view, WebKitWebResource* resource, WebKitURIRequest* request,
                                      gpointer data) {
        auto* self = static_cast<EnginePage*>(data);
        Watch watch = self->events_->resourceStarted(webkit_uri_request_get_uri(request),
                                                     resource == webkit_web_view_get_main_resource(view));
        if (!watch) return;
        // Both signals share this heap-held pointer, but only the "finished" connection frees it,
        // through its destroy notice. That runs when the handler is disconnected or the resource
        // goes away, so the watch is released even if the load never finishes.
        auto* held = new Watch(std::move(watch));
        g_signal_connect(resource, "failed", G_CALLBACK(onResourceFailed), held);
        g_signal_connect_data(
            resource, "finished", G_CALLBACK(onResourceFinished), held,
            [](gpointer data, GClosure*) { delete static_cast<Watch*>(data); }, GConnectFlags(0));
    }

    // The watch stays held here, because the engine emits "finished" after a failure as well and
    // the release happens there.
    static void onResourceFailed(WebKitWebResource* resource, GError* error, gpointer data) {
        const char* uri = webkit_web_resource_get_uri(resource);
        (*static_cast<Watch*>(data))->failed(loadErrorOf(error), error->message, uri ? uri : "");
    }

    static void onResourceFinished(WebKitWebResource* resource, gpointer data) {
        // A copy, taken before the disconnect frees the held pointer; it keeps the watch alive
        // through finished(). The disconnect matches by data, so it removes the "failed" handler
        // too.
        Watch watch = *static_cast<Watch*>(data);
        g_signal_handlers_disconnect_by_data(resource, data);  // frees the held watch
        watch->finished();
    }

    static gboolean onScriptDialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer data) {
        auto* self = static_cast<EnginePage*>(data);
        DialogKind kind = DialogKind::alert;
        switch (webkit_script_dialog_get_dialog_type(dialog)) {
            case WEBKIT_SCRIPT_DIALOG_CONFIRM: kind = DialogKind::confirm; break;
            case WEBKIT_SCRIPT_DIALOG_PROMPT: kind = DialogKind::prompt; break;
            case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM: kind = DialogKind::beforeUnloadConfirm; break;
            default: break;
        }
        const char* uri = webkit_web_view_get_uri(view);
        // The default text exists for a prompt alone, and the engine's getter accepts no other
        // kind.
        const char* text = kind == DialogKind::prompt ? webkit_script_dialog_prompt_get_default_text(dialog) : nullptr;
        self->events_->dialog(kind, webkit_script_dialog_get_message(dialog), text ? text : "", uri ? uri : "",
                              std::make_shared<EngineDialogAnswer>(dialog));
        // TRUE keeps the engine from showing a dialog of its own. The page waits until the answer
        // is closed or its last holder drops it.
        return TRUE;
    }

    static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<EnginePage*>(data)->events_->damaged();
        // FALSE lets the toolkit go on handling the damage itself.
        return FALSE;
    }

    // Borrowed: the receiver has to outlive the page, since the signal handlers call it without a
    // check.
    PageEvents* events_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
};

// Completes an add or a delete, chosen by the template argument, as each has its own finishing
// call. `done` gets the empty string on success and the engine's message otherwise.
template <bool add> void cookieDone(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::function<void(std::string)>> done(static_cast<std::function<void(std::string)>*>(data));
    GError* error = nullptr;
    if (add) webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
    else webkit_cookie_manager_delete_cookie_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
    std::string failure;
    if (error) {
        failure = error->message;
        g_error_free(error);
    }
    (*done)(std::move(failure));
}

// Builds the engine's form of a cookie, which the caller has to free. The age of -1 makes it a
// session cookie, and a set `expires` then gives it a date. The time is in whole seconds since
// 1970: 1700000000.9 becomes 1700000000.
SoupCookie* soupCookie(const Cookie& c) {
    SoupCookie* cookie = soup_cookie_new(c.name.c_str(), c.value.c_str(), c.domain.c_str(), c.path.c_str(), -1);
    if (c.expires) {
        GDateTime* expires = g_date_time_new_from_unix_utc(static_cast<gint64>(c.expiresAt));
        soup_cookie_set_expires(cookie, expires);
        g_date_time_unref(expires);
    }
    soup_cookie_set_secure(cookie, c.secure);
    soup_cookie_set_http_only(cookie, c.httpOnly);
    return cookie;
}

// The engine as the program sees it, started in three stages: start() calls startToolkit(), which
// calls openDisplay(). Each stage has a "tried" flag and a result, so it runs once and later calls
// repeat the first outcome. A caller may thus run the early stages ahead of time, and start()
// picks up from there. The reason for a display failure is kept in failure_ and copied out on
// request.
class ToolkitEngine : public Engine {
public:
    bool openDisplay(std::string* failure) override {
        if (!displayTried_) {
            displayTried_ = true;
            const char* display = std::getenv("DISPLAY");
            // gtk_init_check reports a display it cannot open, where gtk_init would end the
            // process.
            if (!display || !*display) failure_ = "the web engine needs an X display and DISPLAY is not set (./run starts Xvfb)";
            else if (!gtk_init_check(nullptr, nullptr))
                failure_ = std::string("the web engine cannot open the X display ") + display;
            else display_ = true;
        }
        if (!display_ && failure) *failure = failure_;
        return display_;
    }

    bool startToolkit(std::string* failure) override {
        if (!toolkitTried_) {
            toolkitTried_ = true;
            // The display's settings and their theme, which the engine's first context reads.
            toolkit_ = openDisplay(nullptr) && gtk_settings_get_default() != nullptr;
        }
        if (!toolkit_ && failure) *failure = failure_;
        return toolkit_;
    }

    bool start(std::string* failure) override {
        if (!started_) {
            started_ = true;
            // Null, because the reason is already kept in failure_ and copied below.
            if (startToolkit(nullptr)) {
                // Nothing is kept on disk: the shared cookie store is the one that persists.
                context_ = webkit_web_context_new_ephemeral();
                auto* manager = webkit_web_context_get_website_data_manager(context_);
                // Belongs to the context's data manager, so it is not released here and lasts as
                // long as context_.
                cookies_ = webkit_website_data_manager_get_cookie_manager(manager);
                // The engine's default refuses third-party cookies; this accepts them as well.
                webkit_cookie_manager_set_accept_policy(cookies_, WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS);
                g_signal_connect(cookies_, "changed", G_CALLBACK(onCookiesChanged), this);
                available_ = true;
            }
        }
        if (!available_ && failure) *failure = failure_;
        return available_;
    }

    // One turn of the GLib main context, done by hand instead of with g_main_context_iteration so
    // that a descriptor of the caller can join the wait. The steps follow GLib's order of prepare,
    // query, poll, check and dispatch, all while the context is owned. Returns whether anything
    // was dispatched.
    bool poll(double maxWait, int wakeDescriptor) override {
        GMainContext* main = g_main_context_default();
        // Fails when another thread owns the context; nothing may be prepared or dispatched then.
        if (!g_main_context_acquire(main)) return false;
        gint priority = 0;
        g_main_context_prepare(main, &priority);
        gint timeout = 0;
        gint count;
        // The query returns how many entries it needs, even if fewer fit. With 32 slots and 40
        // needed, the array grows to 40 and the query runs again to fill them all.
        while ((count = g_main_context_query(main, priority, &timeout, fds_.data(), static_cast<gint>(fds_.size()))) >
               static_cast<gint>(fds_.size()))
            fds_.resize(static_cast<size_t>(count));
        // Rounded up: a deadline a fraction of a millisecond away is waited for, not spun on.
        gint wait = static_cast<gint>(std::ceil(maxWait * 1000));
        // GLib's own timeout shortens the wait: with maxWait 0.0162 the wait is 17 ms, and a timer
        // due in 5 ms makes it 5. A timeout of -1 means GLib has no timer, and the 17 stay.
        if (timeout >= 0 && timeout < wait) wait = timeout;
        // Work posted to the main loop ends the wait at once; the engine's own descriptors come first.
        if (fds_.size() < static_cast<size_t>(count) + 1) fds_.resize(static_cast<size_t>(count) + 1);
        fds_[static_cast<size_t>(count)] = GPollFD{wakeDescriptor, G_IO_IN, 0};
        g_poll(fds_.data(), static_cast<guint>(count) + 1, wait);
        // Only the context's own `count` entries are checked, so the extra one at the end is not
        // seen by GLib. A wake through it alone ends the wait but leaves `ready` false, unless a
        // source became due meanwhile.
        bool ready = g_main_context_check(main, priority, fds_.data(), count);
        if (ready) g_main_context_dispatch(main);
        g_main_context_release(main);
        return ready;
    }

    // Null until start() has succeeded, since a page needs the context made there.
    std::unique_ptr<Page> newPage(PageEvents* events, int width, int height, double zoom) override {
        if (!available_) return nullptr;
        return std::make_unique<EnginePage>(context_, events, width, height, zoom);
    }

    std::string defaultUserAgent() override {
        if (!available_) return "";
        // A fresh settings object carries the engine's own agent string, whatever setUserAgent
        // gave to a page. The text is copied before the object that owns it is released.
        WebKitSettings* settings = webkit_settings_new();
        const char* agent = webkit_settings_get_user_agent(settings);
        std::string text = agent ? agent : "";
        g_object_unref(settings);
        return text;
    }

    // Holds one observer; a second call replaces the first, and an empty function ends the
    // reports.
    void observeCookies(std::function<void()> changed) override { cookiesChanged_ = std::move(changed); }

    // Needs a successful start(), which sets cookies_. The result arrives later through
    // cookieDone.
    void addCookie(const Cookie& cookie, std::function<void(std::string)> done) override {
        SoupCookie* soup = soupCookie(cookie);
        webkit_cookie_manager_add_cookie(cookies_, soup, nullptr, cookieDone<true>, holding(std::move(done)));
        soup_cookie_free(soup);
    }

    void deleteCookie(const Cookie& cookie, std::function<void(std::string)> done) override {
        // The jar finds a cookie to delete by its name, value, domain and path.
        SoupCookie* soup =
            soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(), cookie.domain.c_str(), cookie.path.c_str(), -1);
        webkit_cookie_manager_delete_cookie(cookies_, soup, nullptr, cookieDone<false>, holding(std::move(done)));
        soup_cookie_free(soup);
    }

    // Reads the whole jar and hands it to `done` later as plain values, or an empty list with the
    // reason when the read failed. Needs a successful start() as well.
    void allCookies(std::function<void(std::vector<Cookie>, std::string)> done) override {
        using Done = std::function<void(std::vector<Cookie>, std::string)>;
        webkit_cookie_manager_get_all_cookies(
            cookies_, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<Done> done(static_cast<Done*>(data));
                GError* error = nullptr;
                GList* list = webkit_cookie_manager_get_all_cookies_finish(WEBKIT_COOKIE_MANAGER(source), result, &error);
                if (error) {
                    std::string failure = error->message;
                    g_error_free(error);
                    return (*done)({}, failure);
                }
                std::vector<Cookie> cookies;
                for (GList* item = list; item; item = item->next) {
                    auto* soup = static_cast<SoupCookie*>(item->data);
                    Cookie c;
                    c.name = soup_cookie_get_name(soup);
                    c.value = soup_cookie_get_value(soup);
                    c.domain = soup_cookie_get_domain(soup);
                    c.path = soup_cookie_get_path(soup);
                    c.secure = soup_cookie_get_secure(soup);
                    c.httpOnly = soup_cookie_get_http_only(soup);
                    // A cookie without a date lasts for the session, and `expires` then keeps its
                    // default.
                    if (GDateTime* expires = soup_cookie_get_expires(soup)) {
                        c.expires = true;
                        c.expiresAt = static_cast<double>(g_date_time_to_unix(expires));
                    }
                    cookies.push_back(std::move(c));
                    // The list and its cookies belong to the receiver. Each cookie is freed once
                    // its strings are copied, and the list's own nodes after the loop.
                    soup_cookie_free(soup);
                }
                g_list_free(list);
                (*done)(std::move(cookies), "");
            },
            holding(std::move(done)));
    }

private:
    static void onCookiesChanged(WebKitCookieManager*, gpointer self) {
        auto* engine = static_cast<ToolkitEngine*>(self);
        if (engine->cookiesChanged_) engine->cookiesChanged_();
    }

    bool displayTried_ = false;
    bool display_ = false;
    bool toolkitTried_ = false;
    bool toolkit_ = false;
    // Set by the first attempt, whether or not it succeeds; available_ tells the outcome.
    bool started_ = false;
    bool available_ = false;
    std::string failure_;
    WebKitWebContext* context_ = nullptr;
    WebKitCookieManager* cookies_ = nullptr;
    std::function<void()> cookiesChanged_;
    // Kept between polls, so the array is allocated again only when more descriptors appear than
    // it has held so far.
    std::vector<GPollFD> fds_ = std::vector<GPollFD>(32);
};
}  // namespace

namespace {
// The GL vendor libraries the toolkit's dispatch names in its vendor files.
std::vector<std::string> graphicsVendors() {
    std::vector<std::string> vendors;
    for (const char* folder : {"/etc/glvnd/egl_vendor.d", "/usr/share/glvnd/egl_vendor.d"}) {
        GDir* dir = g_dir_open(folder, 0, nullptr);
        if (!dir) continue;
        while (const char* name = g_dir_read_name(dir)) {
            gchar* path = g_build_filename(folder, name, nullptr);
            gchar* text = nullptr;
            if (g_str_has_suffix(name, ".json") && g_file_get_contents(path, &text, nullptr, nullptr)) {
                // "library_path" : "libEGL_x.so.0": a plain value, read without a JSON library.
                if (const char* key = std::strstr(text, "\"library_path\"")) {
                    // The quoted key is 14 characters long, so the search starts just behind it
                    // and the next quote opens the value. In the line above, the text between that
                    // quote and the following one is libEGL_x.so.0.
                    const char* open = std::strchr(key + 14, '"');
                    const char* close = open ? std::strchr(open + 1, '"') : nullptr;
                    if (close) vendors.emplace_back(open + 1, close);
                }
            }
            // Still null when the file was not read, which g_free accepts.
            g_free(text);
            g_free(path);
        }
        g_dir_close(dir);
    }
    return vendors;
}
}  // namespace

// The engine's first context opens the display's GL vendor library and, through it, the
// driver (the software one on a virtual X server): the largest libraries of the engine's start,
// whose mapping and binding need no particular thread. Mapped here, on a worker, the start on the
// main thread finds them mapped. Kept open for the process, as the engine keeps them.
extern "C" void* quorvel_web_engine_graphics() {
    // A static's initializer runs once even when threads race, and a second caller waits until it
    // is done. A main thread that asks while the worker is busy therefore returns with the
    // libraries already tried.
    static void* done = [] {
        for (const auto& vendor : graphicsVendors()) {
            // RTLD_NOW binds the library's symbols here, instead of leaving that work to the first
            // calls on the main thread.
            void* library = dlopen(vendor.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) continue;
            // The vendor's drivers share one file; the software one stands for all of them.
            link_map* mapped = nullptr;
            // The link map gives the path the library was really loaded from, as the vendor file
            // may hold a bare name. From /usr/lib/libEGL_x.so.0 the driver becomes
            // /usr/lib/dri/swrast_dri.so.
            if (dlinfo(library, RTLD_DI_LINKMAP, &mapped) != 0 || !mapped || !mapped->l_name) continue;
            // A folder set in the environment is used as it stands, without the added "dri".
            const char* own = std::getenv("LIBGL_DRIVERS_PATH");
            gchar* folder = own && *own ? g_strdup(own) : g_path_get_dirname(mapped->l_name);
            gchar* driver = own && *own ? g_build_filename(folder, "swrast_dri.so", nullptr)
                                        : g_build_filename(folder, "dri", "swrast_dri.so", nullptr);
            if (g_file_test(driver, G_FILE_TEST_EXISTS)) dlopen(driver, RTLD_NOW | RTLD_GLOBAL);
            g_free(driver);
            g_free(folder);
        }
        // Not a pointer to anything: a non-null value that says the attempt was made, also when no
        // library could be opened.
        return reinterpret_cast<void*>(1);
    }();
    return done;
}

// The module's entry, with C linkage so that it can be looked up by its plain name. The first call
// has to come from the main thread, because it tells the engine's libraries which thread that is;
// later calls return the same object. The pointer is stored as an Engine* before it becomes void*,
// so the caller has to cast it back to exactly that type.
extern "C" void* quorvel_web_engine() {
    static Engine* engine = [] {
        tellTheEngineTheMainThread();
        return new ToolkitEngine;  // lives as long as the process, like the toolkit
    }();
    return engine;
}
