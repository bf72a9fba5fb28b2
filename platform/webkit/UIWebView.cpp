#include "platform/webkit/UIWebView.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSRunLoop.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/detail/CairoImage.h"
#include "platform/webkit/detail/WebEngine.h"

using webkit_detail::WebEngine;

namespace {
// How long a synchronous answer (a script result, a snapshot) may take the engine.
constexpr double kEngineAnswerSeconds = 10;
// How far a finger may move and still tap, in points.
constexpr double kTapSlop = 10;

UIWebViewNavigationType navigationType(WebKitNavigationType type) {
    switch (type) {
        case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return UIWebViewNavigationTypeLinkClicked;
        case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return UIWebViewNavigationTypeFormSubmitted;
        case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return UIWebViewNavigationTypeBackForward;
        case WEBKIT_NAVIGATION_TYPE_RELOAD: return UIWebViewNavigationTypeReload;
        case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return UIWebViewNavigationTypeFormResubmitted;
        default: return UIWebViewNavigationTypeOther;
    }
}

// The platform's URL-loading codes for the engine's errors.
long urlErrorCode(const GError* error) {
    if (error->domain == WEBKIT_NETWORK_ERROR) {
        switch (error->code) {
            case WEBKIT_NETWORK_ERROR_CANCELLED: return NSURLErrorCancelled;
            case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST: return NSURLErrorFileDoesNotExist;
            case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL: return NSURLErrorUnsupportedURL;
            default: return NSURLErrorCannotConnectToHost;
        }
    }
    // A load the engine gave up for a newer decision counts as cancelled, as a replaced load does.
    if (error->domain == WEBKIT_POLICY_ERROR && error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        return NSURLErrorCancelled;
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
            case G_IO_ERROR_CANCELLED: return NSURLErrorCancelled;
            case G_IO_ERROR_TIMED_OUT: return NSURLErrorTimedOut;
            case G_IO_ERROR_HOST_NOT_FOUND: return NSURLErrorCannotFindHost;
            default: return NSURLErrorCannotConnectToHost;
        }
    }
    if (error->domain == G_RESOLVER_ERROR) return NSURLErrorCannotFindHost;
    if (error->domain == G_TLS_ERROR) return NSURLErrorSecureConnectionFailed;
    return NSURLErrorUnknown;
}

// Schemes the engine loads; every other one goes to the application to open.
bool engineLoads(const std::string& scheme) {
    static const char* const schemes[] = {"http", "https", "file", "about", "data", "blob", "javascript"};
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(schemes), std::end(schemes), [&](const char* s) { return lower == s; });
}

// The script's result as text, waiting on the engine with a bound. A page held by a dialog of
// its own answers nothing until a person answers the dialog: `held` ends the wait then.
std::string evaluate(WebKitWebView* view, const std::string& script, const std::function<bool()>& held = nullptr) {
    struct Answer {
        bool done = false;
        std::string text;
    };
    auto answer = std::make_shared<Answer>();
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<Answer>> holder(static_cast<std::shared_ptr<Answer>*>(data));
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (value) {
                if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
                    char* text = jsc_value_to_string(value);
                    (*holder)->text = text ? text : "";
                    g_free(text);
                }
                g_object_unref(value);
            }
            if (error) g_error_free(error);
            (*holder)->done = true;
        },
        new std::shared_ptr<Answer>(answer));
    if (!WebEngine::shared().waitFor([&] { return answer->done || (held && held()); }, kEngineAnswerSeconds))
        NSLog("web view: no script result within {} s", kEngineAnswerSeconds);
    return answer->text;
}

// A script whose answer nobody waits for (the page's scroll position).
void runScript(WebKitWebView* view, const std::string& script) {
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

// A pointer event on the engine's widget at a point of its window (the screen's pixels), as
// the toolkit would deliver a mouse's. Button 1 stands for the finger.
void sendPointer(WebKitWebView* view, GdkEventType type, double x, double y) {
    GtkWidget* widget = GTK_WIDGET(view);
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window || !gtk_widget_get_mapped(widget)) return;
    GdkEvent* event = gdk_event_new(type);
    auto time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    if (type == GDK_MOTION_NOTIFY) {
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
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    }
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    gtk_widget_event(widget, event);
    gdk_event_free(event);
}

// The web view's scroll view: its offset is the page's scroll position, so whatever moves it
// (a drag, the driver, a screen) scrolls the page.
class WebPageScrollView : public UIScrollView {
public:
    explicit WebPageScrollView(CGRect frame) : UIScrollView(frame) {}
    using UIScrollView::setContentOffset;
    std::function<void(CGPoint)> scrollPage;
    // Set while the offset follows the page (after a load), which must not scroll it back.
    bool followingPage = false;
    void setContentOffset(CGPoint offset) override {
        CGPoint before = contentOffset();
        UIScrollView::setContentOffset(offset);
        if (!followingPage && scrollPage && contentOffset() != before) scrollPage(contentOffset());
    }
};

// The platform's buttons of a page's dialogs.
constexpr const char* kDialogOKTitle = "好";
constexpr const char* kDialogCancelTitle = "取消";

// The alert title of a page's dialog: the page's file name, or its host.
std::string dialogTitle(const std::string& pageURL) {
    auto url = NSURL::URLWithString(pageURL);
    if (!url) return "";
    std::string path = url->path();
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? url->host() : name;
}

// Engine signals become main run-loop tasks, so delegates see them in order and never inside
// the engine's own dispatch; a view gone by then hears nothing.
void postTo(const Weak<UIWebView>& owner, std::function<void(const Ref<UIWebView>&)> task) {
    NSRunLoop::mainRunLoop()->perform([owner, task = std::move(task)] {
        if (auto web = owner.lock()) task(web);
    });
}

std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    return colon == std::string::npos ? "" : url.substr(0, colon);
}
}  // namespace

struct UIWebView::Impl {
    Weak<UIWebView> owner;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    // The document the view shows (its URL once the load committed).
    std::string committedURL;
    Ref<NSURLRequest> lastRequest;
    // The finger on the page: where it came down (the view's points) and whether it drags.
    CGPoint touchStart{};
    bool touching = false;
    bool dragging = false;
    bool held() const { return !dialogs.empty(); }
    // A change of the page's picture is on its way to the run loop (one per turn is enough).
    bool damagePosted = false;
    // The picture is being taken: what the engine draws for it is no change of the page.
    bool snapshotting = false;
    // The load reported as started and not yet finished or failed.
    bool loadReported = false;
    bool loadFailed = false;
    // Navigations let through and not yet started: one that starts as a resource other than
    // the main document is a frame's load.
    std::multiset<std::string> letThrough;

    // A page's dialog shown as an alert; pressed, it answers the page. The engine holds the
    // page until then.
    struct ScriptDialog : UIAlertViewDelegate {
        WebKitScriptDialog* dialog = nullptr;
        Ref<UIAlertView> alert;
        Impl* impl = nullptr;
        void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& pressed, long index) override {
            bool ok = index != pressed->cancelButtonIndex;
            switch (webkit_script_dialog_get_dialog_type(dialog)) {
                case WEBKIT_SCRIPT_DIALOG_CONFIRM: webkit_script_dialog_confirm_set_confirmed(dialog, ok); break;
                case WEBKIT_SCRIPT_DIALOG_PROMPT:
                    if (auto field = pressed->textFieldAtIndex(0); ok && field)
                        webkit_script_dialog_prompt_set_text(dialog, field->text().c_str());
                    break;
                default: break;
            }
            impl->closeDialog(this);
        }
    };
    std::vector<std::shared_ptr<ScriptDialog>> dialogs;

    // Answers the page (as it stands) and lets the dialog go.
    void closeDialog(ScriptDialog* shown) {
        auto found = std::find_if(dialogs.begin(), dialogs.end(), [&](auto& d) { return d.get() == shown; });
        if (found == dialogs.end()) return;
        auto keep = *found;
        dialogs.erase(found);
        webkit_script_dialog_close(keep->dialog);
        webkit_script_dialog_unref(keep->dialog);
        keep->dialog = nullptr;
    }

    static gboolean onScriptDialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        auto type = webkit_script_dialog_get_dialog_type(dialog);
        // The phone asks nothing when a page is left: it may go.
        if (type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
            webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
            return TRUE;
        }
        auto shown = std::make_shared<ScriptDialog>();
        shown->dialog = webkit_script_dialog_ref(dialog);
        shown->impl = self;
        const char* uri = webkit_web_view_get_uri(view);
        std::string message = webkit_script_dialog_get_message(dialog);
        bool alertOnly = type == WEBKIT_SCRIPT_DIALOG_ALERT;
        shown->alert = make<UIAlertView>(dialogTitle(uri ? uri : ""), message, nullptr,
                                         alertOnly ? std::nullopt : std::optional<std::string>(kDialogCancelTitle),
                                         std::vector<std::string>{kDialogOKTitle});
        shown->alert->delegate = shown;
        if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
            shown->alert->setAlertViewStyle(UIAlertViewStylePlainTextInput);
            if (auto field = shown->alert->textFieldAtIndex(0))
                if (const char* text = webkit_script_dialog_prompt_get_default_text(dialog)) field->setText(text);
        }
        self->dialogs.push_back(shown);
        // Shown from the main run loop, as every engine signal reaches the interface.
        Weak<ScriptDialog> weak = shown;
        self->post([weak](const Ref<UIWebView>&) {
            if (auto d = weak.lock(); d && d->dialog) d->alert->show();
        });
        return TRUE;
    }

    // A frame's document load, reported from its resource's signals (it outlives nothing: the
    // tasks it posts hold the web view weakly).
    struct FrameLoad {
        Weak<UIWebView> owner;
        bool failed = false;
    };

    ~Impl() {
        // A page that goes takes its dialogs with it, unanswered.
        for (auto& d : std::vector<std::shared_ptr<ScriptDialog>>(dialogs)) {
            d->alert->delegate.reset();
            d->alert->dismissWithClickedButtonIndex(d->alert->cancelButtonIndex, false);
            closeDialog(d.get());
        }
        if (view) g_signal_handlers_disconnect_by_data(view, this);
        if (window) gtk_widget_destroy(window);
    }

    void post(std::function<void(const Ref<UIWebView>&)> task) { postTo(owner, std::move(task)); }

    // The page drew (an animation step, a caret, a late image): the run loop hears of it, as of
    // any other change of the screen, so a display shows the page's new picture.
    static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer data) {
        auto* impl = static_cast<Impl*>(data);
        if (impl->damagePosted || impl->snapshotting) return FALSE;
        impl->damagePosted = true;
        impl->post([](const Ref<UIWebView>& web) { web->impl_->damagePosted = false; });
        return FALSE;
    }

    void applyUserAgent() {
        auto agent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent");
        if (agent && !agent->empty()) webkit_settings_set_user_agent(webkit_web_view_get_settings(view), agent->c_str());
    }

    // A load error as the platform reports it, naming the address that failed.
    static Ref<NSError> loadError(long code, const std::string& text, const std::string& failingURL) {
        auto error = NSError::errorWithDomain(NSURLErrorDomain, code, text);
        if (!failingURL.empty()) {
            error->userInfo[NSURLErrorFailingURLErrorKey] = failingURL;
            error->userInfo[NSURLErrorFailingURLStringErrorKey] = failingURL;
        }
        return error;
    }

    void failWithoutEngine() {
        std::string reason = WebEngine::shared().failure();
        std::string failing = lastRequest && lastRequest->URL ? lastRequest->URL->absoluteString() : "";
        post([reason, failing](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webViewDidStartLoad(web);
            if (auto d = web->delegate.lock())
                d->webView_didFailLoadWithError(web, loadError(NSURLErrorUnknown, reason, failing));
        });
    }

    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* self = static_cast<Impl*>(data);
        auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        auto kind = navigationType(webkit_navigation_action_get_navigation_type(action));
        bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
        // The engine names no frame here: the main document is the page shown, or the
        // navigation's own URL while nothing is shown yet.
        std::string mainDocument = self->committedURL.empty() ? url : self->committedURL;
        g_object_ref(decision);
        auto answer = std::shared_ptr<WebKitPolicyDecision>(decision, [](WebKitPolicyDecision* d) { g_object_unref(d); });
        NSRunLoop::mainRunLoop()->perform([weak = self->owner, answer, url, kind, mainDocument, newWindow] {
            auto web = weak.lock();
            if (!web) return webkit_policy_decision_ignore(answer.get());
            auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url));
            request->mainDocumentURL = NSURL::URLWithString(mainDocument);
            bool load = true;
            if (auto d = web->delegate.lock()) load = d->webView_shouldStartLoadWithRequest_navigationType(web, request, kind);
            if (!load) return webkit_policy_decision_ignore(answer.get());
            if (!engineLoads(schemeOf(url))) {
                UIApplication::sharedApplication()->openURL(url);
                return webkit_policy_decision_ignore(answer.get());
            }
            // A page asking for a new window gets the link in its own view.
            if (newWindow) {
                webkit_policy_decision_ignore(answer.get());
                if (web->impl_->view) webkit_web_view_load_uri(web->impl_->view, url.c_str());
                return;
            }
            web->impl_->letThrough.insert(url);
            webkit_policy_decision_use(answer.get());
        });
        return TRUE;
    }

    static void onResourceLoadStarted(WebKitWebView* view, WebKitWebResource* resource, WebKitURIRequest* request, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        auto found = self->letThrough.find(webkit_uri_request_get_uri(request));
        if (found == self->letThrough.end()) return;  // a picture, a script: no navigation
        self->letThrough.erase(found);
        if (resource == webkit_web_view_get_main_resource(view)) return;  // the page's own load
        auto* load = new FrameLoad{self->owner};
        self->post([](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webViewDidStartLoad(web);
        });
        g_signal_connect(resource, "failed", G_CALLBACK(onFrameFailed), load);
        g_signal_connect_data(resource, "finished", G_CALLBACK(onFrameFinished), load,
                              [](gpointer data, GClosure*) { delete static_cast<FrameLoad*>(data); }, GConnectFlags(0));
    }

    static void onFrameFailed(WebKitWebResource* resource, GError* error, gpointer data) {
        auto& load = *static_cast<FrameLoad*>(data);
        load.failed = true;
        long code = urlErrorCode(error);
        std::string text = error->message;
        const char* uri = webkit_web_resource_get_uri(resource);
        std::string failing = uri ? uri : "";
        postTo(load.owner, [code, text, failing](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webView_didFailLoadWithError(web, loadError(code, text, failing));
        });
    }

    // Comes after a failure too; only a load that did not fail finishes.
    static void onFrameFinished(WebKitWebResource* resource, gpointer data) {
        auto& load = *static_cast<FrameLoad*>(data);
        bool failed = load.failed;
        Weak<UIWebView> owner = load.owner;
        g_signal_handlers_disconnect_by_data(resource, data);  // frees the load
        if (failed) return;
        postTo(owner, [](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webViewDidFinishLoad(web);
        });
    }

    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        switch (event) {
            case WEBKIT_LOAD_STARTED:
                self->post([](const Ref<UIWebView>& web) {
                    web->impl_->loadReported = true;
                    web->impl_->loadFailed = false;
                    if (auto d = web->delegate.lock()) d->webViewDidStartLoad(web);
                });
                break;
            case WEBKIT_LOAD_COMMITTED:
                if (const char* uri = webkit_web_view_get_uri(view)) self->committedURL = uri;
                // What the old page let through and never started (a jump within it) is forgotten.
                self->letThrough.clear();
                break;
            case WEBKIT_LOAD_FINISHED:
                self->post([](const Ref<UIWebView>& web) {
                    auto& impl = *web->impl_;
                    if (!impl.loadReported || impl.loadFailed) return;
                    impl.loadReported = false;
                    web->updateContentSize();
                    if (auto d = web->delegate.lock()) d->webViewDidFinishLoad(web);
                });
                break;
            default: break;
        }
    }

    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        long code = urlErrorCode(error);
        std::string text = std::string(error->message) + (uri ? std::string(" (") + uri + ")" : "");
        std::string failing = uri ? uri : "";
        self->post([code, text, failing](const Ref<UIWebView>& web) {
            auto& impl = *web->impl_;
            if (!impl.loadReported) return;
            impl.loadReported = false;
            impl.loadFailed = true;
            if (auto d = web->delegate.lock()) d->webView_didFailLoadWithError(web, loadError(code, text, failing));
        });
        return TRUE;  // no engine error page: the delegate shows its own
    }

    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }
};

UIWebView::UIWebView() : UIView() {}
UIWebView::UIWebView(CGRect frame) : UIView(frame) {}
UIWebView::~UIWebView() = default;

void UIWebView::didInit() {
    UIView::didInit();
    impl_ = std::make_unique<Impl>();
    impl_->owner = self<UIWebView>();
    auto pageScroller = make<WebPageScrollView>(bounds());
    Weak<UIWebView> weak = self<UIWebView>();
    pageScroller->scrollPage = [weak](CGPoint offset) {
        auto web = weak.lock();
        if (!web || !web->impl_->view) return;
        runScript(web->impl_->view, "window.scrollTo(" + std::to_string(offset.x) + "," + std::to_string(offset.y) + ")");
    };
    scrollView_ = pageScroller;
    scrollView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(scrollView_);
    if (!WebEngine::shared().start()) return;
    impl_->view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(WebEngine::shared().context()));
    auto* settings = webkit_web_view_get_settings(impl_->view);
    webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    // Bundle pages and replies that name no charset are the client's own UTF-8 text.
    webkit_settings_set_default_charset(settings, "utf-8");
    impl_->window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(impl_->window), GTK_WIDGET(impl_->view));
    g_signal_connect(impl_->view, "decide-policy", G_CALLBACK(Impl::onDecidePolicy), impl_.get());
    g_signal_connect(impl_->view, "load-changed", G_CALLBACK(Impl::onLoadChanged), impl_.get());
    g_signal_connect(impl_->view, "load-failed", G_CALLBACK(Impl::onLoadFailed), impl_.get());
    g_signal_connect(impl_->view, "create", G_CALLBACK(Impl::onCreate), impl_.get());
    g_signal_connect(impl_->view, "resource-load-started", G_CALLBACK(Impl::onResourceLoadStarted), impl_.get());
    g_signal_connect(impl_->view, "script-dialog", G_CALLBACK(Impl::onScriptDialog), impl_.get());
    g_signal_connect(impl_->window, "damage-event", G_CALLBACK(Impl::onDamage), impl_.get());
    sizeEngine();
    gtk_widget_show_all(impl_->window);
}

bool UIWebView::engineAvailable() { return WebEngine::shared().start(); }

std::string UIWebView::defaultUserAgent() {
    if (!engineAvailable()) return "";
    WebKitSettings* settings = webkit_settings_new();
    const char* agent = webkit_settings_get_user_agent(settings);
    std::string text = agent ? agent : "";
    g_object_unref(settings);
    return text;
}

void UIWebView::setFrame(CGRect frame) {
    UIView::setFrame(frame);
    sizeEngine();
}

void UIWebView::setBounds(CGRect bounds) {
    UIView::setBounds(bounds);
    sizeEngine();
}

// The engine draws in the screen's pixels: its window is the view's size times the screen's
// scale, zoomed by the scale, so the page still lays out in the view's points.
void UIWebView::sizeEngine() {
    if (!impl_ || !impl_->view) return;
    double scale = std::max(1.0, UIScreen::mainScreen()->scale());
    if (webkit_web_view_get_zoom_level(impl_->view) != scale) webkit_web_view_set_zoom_level(impl_->view, scale);
    int width = std::max(1, static_cast<int>(bounds().size.width * scale));
    int height = std::max(1, static_cast<int>(bounds().size.height * scale));
    gtk_widget_set_size_request(GTK_WIDGET(impl_->view), width, height);
    gtk_window_resize(GTK_WINDOW(impl_->window), width, height);
}

void UIWebView::updateContentSize() {
    std::string answer = stringByEvaluatingJavaScriptFromString(
        "Math.max(document.documentElement ? document.documentElement.scrollHeight : 0,"
        " document.body ? document.body.scrollHeight : 0) + ' ' + scrollX + ' ' + scrollY");
    double h = 0, x = 0, y = 0;
    if (std::sscanf(answer.c_str(), "%lf %lf %lf", &h, &x, &y) != 3) h = x = y = 0;
    scrollView_->setContentSize(CGSizeMake(bounds().size.width, std::max(h, 0.0)));
    // The new page's own position (the top, or where a reload left it).
    auto* pageScroller = static_cast<WebPageScrollView*>(scrollView_.get());
    pageScroller->followingPage = true;
    pageScroller->setContentOffset({x, y});
    pageScroller->followingPage = false;
    // The page laid out anew: its scroll view lays out on the next pass, as the platform's does.
    scrollView_->setNeedsLayout();
}

void UIWebView::loadRequest(const Ref<NSURLRequest>& request) {
    impl_->lastRequest = request;
    if (!impl_->view) return impl_->failWithoutEngine();
    std::string url = request && request->URL ? request->URL->absoluteString() : "";
    if (url.empty()) {
        NSLog("web view: a request without URL loads nothing");
        return;
    }
    WebEngine::shared().pushCookies();
    impl_->applyUserAgent();
    WebKitURIRequest* uriRequest = webkit_uri_request_new(url.c_str());
    if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(uriRequest))
        for (const auto& [name, value] : request->allHTTPHeaderFields)
            soup_message_headers_replace(headers, name.c_str(), value.c_str());
    webkit_web_view_load_request(impl_->view, uriRequest);
    g_object_unref(uriRequest);
}

void UIWebView::setJavaScriptEnabled(bool enabled) {
    javaScriptEnabled_ = enabled;
    if (impl_->view) webkit_settings_set_enable_javascript_markup(webkit_web_view_get_settings(impl_->view), enabled);
}

void UIWebView::loadHTMLString(const std::string& string, const Ref<NSURL>& baseURL) {
    impl_->lastRequest = NSURLRequest::requestWithURL(baseURL);
    if (!impl_->view) return impl_->failWithoutEngine();
    WebEngine::shared().pushCookies();
    impl_->applyUserAgent();
    webkit_web_view_load_html(impl_->view, string.c_str(), baseURL ? baseURL->absoluteString().c_str() : nullptr);
}

std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    Impl* impl = impl_.get();
    return impl->view ? evaluate(impl->view, script, [impl] { return impl->held(); }) : "";
}

// A touch goes to the page in the engine's pixels: the view's points times the zoom.
void UIWebView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !impl_->view || impl_->touching) return;
    impl_->touching = true;
    impl_->dragging = false;
    impl_->touchStart = touches.front()->locationInView(self<UIView>());
    scrollView_->touchDown();
}

void UIWebView::touchesMoved(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !impl_->touching) return;
    CGPoint at = touches.front()->locationInView(self<UIView>());
    CGVector moved{at.x - impl_->touchStart.x, at.y - impl_->touchStart.y};
    // A finger that moves past the platform's slop drags the page instead of tapping it.
    if (!impl_->dragging && std::hypot(moved.dx, moved.dy) < kTapSlop) return;
    impl_->dragging = true;
    scrollView_->dragBy(moved);
}

void UIWebView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !impl_->touching) return;
    impl_->touching = false;
    scrollView_->touchUp({0, 0});
    if (impl_->dragging || !impl_->view) return;
    CGPoint at = touches.front()->locationInView(self<UIView>());
    double zoom = webkit_web_view_get_zoom_level(impl_->view);
    double x = at.x * zoom, y = at.y * zoom;
    sendPointer(impl_->view, GDK_MOTION_NOTIFY, x, y);
    sendPointer(impl_->view, GDK_BUTTON_PRESS, x, y);
    sendPointer(impl_->view, GDK_BUTTON_RELEASE, x, y);
}

void UIWebView::touchesCancelled(const UITouchSet&, const Ref<UIEvent>&) {
    if (!impl_->touching) return;
    impl_->touching = false;
    scrollView_->touchUp({0, 0});
}

bool UIWebView::canGoBack() const { return impl_->view && webkit_web_view_can_go_back(impl_->view); }

void UIWebView::goBack() {
    if (impl_->view) webkit_web_view_go_back(impl_->view);
}

void UIWebView::reload() {
    if (!impl_->view) return;
    WebEngine::shared().pushCookies();
    webkit_web_view_reload(impl_->view);
}

void UIWebView::stopLoading() {
    if (impl_->view) webkit_web_view_stop_loading(impl_->view);
}

bool UIWebView::isLoading() const { return impl_->view && webkit_web_view_is_loading(impl_->view); }

Ref<NSURLRequest> UIWebView::request() const {
    std::string shown = pageURL();
    auto& last = impl_->lastRequest;
    if (shown.empty() || (last && last->URL && last->URL->absoluteString() == shown)) return last;
    return NSURLRequest::requestWithURL(NSURL::URLWithString(shown));
}

std::string UIWebView::pageURL() const {
    const char* uri = impl_->view ? webkit_web_view_get_uri(impl_->view) : nullptr;
    return uri ? uri : "";
}

// Read from the document: the engine's own title property may come in after the load's end.
std::string UIWebView::pageTitle() const {
    Impl* impl = impl_.get();
    return impl->view ? evaluate(impl->view, "document.title", [impl] { return impl->held(); }) : "";
}

Ref<UIImage> UIWebView::pageSnapshot() {
    if (!impl_->view) return nullptr;
    impl_->snapshotting = true;
    struct Done {
        Impl* impl;
        ~Done() { impl->snapshotting = false; }
    } done{impl_.get()};
    sizeEngine();
    // A new size takes effect on the toolkit's next turns; the picture waits for it (bounded).
    GtkWidget* widget = GTK_WIDGET(impl_->view);
    int wantWidth = 0, wantHeight = 0;
    gtk_widget_get_size_request(widget, &wantWidth, &wantHeight);
    WebEngine::shared().waitFor([&] {
        return gtk_widget_get_allocated_width(widget) == wantWidth && gtk_widget_get_allocated_height(widget) == wantHeight;
    }, kEngineAnswerSeconds);
    struct Answer {
        bool done = false;
        cairo_surface_t* surface = nullptr;
    };
    auto answer = std::make_shared<Answer>();
    webkit_web_view_get_snapshot(
        impl_->view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<Answer>> holder(static_cast<std::shared_ptr<Answer>*>(data));
            GError* error = nullptr;
            (*holder)->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (error) {
                NSLog("web view: no snapshot: {}", error->message);
                g_error_free(error);
            }
            (*holder)->done = true;
        },
        new std::shared_ptr<Answer>(answer));
    WebEngine::shared().waitFor([&] { return answer->done; }, kEngineAnswerSeconds);
    if (!answer->surface) return nullptr;
    auto bitmap = uikit_detail::bitmapFromSurface(answer->surface);
    int pixelWidth = cairo_image_surface_get_width(answer->surface);
    cairo_surface_destroy(answer->surface);
    if (!bitmap || bounds().size.width <= 0) return nullptr;
    return make<UIImage>(bitmap, pixelWidth / bounds().size.width);
}
