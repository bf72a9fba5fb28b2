#include "platform/webkit/UIWebView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/detail/CairoImage.h"
#include "platform/webkit/detail/WebEngine.h"

using webkit_detail::WebEngine;

namespace {
// How long a synchronous answer (a script result, a snapshot) may take the engine.
constexpr double kEngineAnswerSeconds = 10;
// How far a finger may move and still tap, in points.
constexpr double kTapSlop = 10;

UIWebViewNavigationType navigationType(web_engine::Navigation type) {
    switch (type) {
        case web_engine::Navigation::linkClicked: return UIWebViewNavigationTypeLinkClicked;
        case web_engine::Navigation::formSubmitted: return UIWebViewNavigationTypeFormSubmitted;
        case web_engine::Navigation::backForward: return UIWebViewNavigationTypeBackForward;
        case web_engine::Navigation::reload: return UIWebViewNavigationTypeReload;
        case web_engine::Navigation::formResubmitted: return UIWebViewNavigationTypeFormResubmitted;
        case web_engine::Navigation::other: break;
    }
    return UIWebViewNavigationTypeOther;
}

// The platform's URL-loading codes for the engine's errors.
long urlErrorCode(web_engine::LoadError error) {
    using web_engine::LoadError;
    switch (error) {
        case LoadError::cancelled: return NSURLErrorCancelled;
        case LoadError::fileDoesNotExist: return NSURLErrorFileDoesNotExist;
        case LoadError::unsupportedURL: return NSURLErrorUnsupportedURL;
        case LoadError::cannotConnectToHost: return NSURLErrorCannotConnectToHost;
        case LoadError::timedOut: return NSURLErrorTimedOut;
        case LoadError::cannotFindHost: return NSURLErrorCannotFindHost;
        case LoadError::secureConnectionFailed: return NSURLErrorSecureConnectionFailed;
        case LoadError::unknown: break;
    }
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
std::string evaluate(web_engine::Page& page, const std::string& script, const std::function<bool()>& held = nullptr) {
    struct Answer {
        bool done = false;
        std::string text;
    };
    auto answer = std::make_shared<Answer>();
    page.evaluate(script, [answer](std::string text) {
        answer->text = std::move(text);
        answer->done = true;
    });
    if (!WebEngine::shared().waitFor([&] { return answer->done || (held && held()); }, kEngineAnswerSeconds))
        NSLog("web view: no script result within {} s", kEngineAnswerSeconds);
    return answer->text;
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

// A load error as the platform reports it, naming the address that failed.
Ref<NSError> loadError(long code, const std::string& text, const std::string& failingURL) {
    auto error = NSError::errorWithDomain(NSURLErrorDomain, code, text);
    if (!failingURL.empty()) {
        error->userInfo[NSURLErrorFailingURLErrorKey] = failingURL;
        error->userInfo[NSURLErrorFailingURLStringErrorKey] = failingURL;
    }
    return error;
}

// A frame's document load, reported from its resource's end (it outlives nothing: the tasks it
// posts hold the web view weakly).
class FrameLoadWatch : public web_engine::ResourceWatch {
public:
    explicit FrameLoadWatch(Weak<UIWebView> owner) : owner_(std::move(owner)) {}
    void failed(web_engine::LoadError error, const std::string& message, const std::string& uri) override {
        failed_ = true;
        long code = urlErrorCode(error);
        postTo(owner_, [code, message, uri](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webView_didFailLoadWithError(web, loadError(code, message, uri));
        });
    }
    // Comes after a failure too; only a load that did not fail finishes.
    void finished() override {
        if (failed_) return;
        postTo(owner_, [](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webViewDidFinishLoad(web);
        });
    }

private:
    Weak<UIWebView> owner_;
    bool failed_ = false;
};
}  // namespace

struct UIWebView::Impl : web_engine::PageEvents {
    Weak<UIWebView> owner;
    std::unique_ptr<web_engine::Page> page;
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
    // Loads asked, and whether the last one waits for the engine to take the cookies.
    unsigned long loadsAsked = 0;
    bool loadWaiting = false;
    bool failedLoad = false;
    // Navigations let through and not yet started: one that starts as a resource other than
    // the main document is a frame's load.
    std::multiset<std::string> letThrough;
    // What the last tap landed on in the main document: the address of the link under the finger,
    // or a frame (whose own links the main document cannot see).
    std::string tappedLink;
    bool tappedFrame = false;

    // A page's dialog shown as an alert; pressed, it answers the page. The engine holds the
    // page until then.
    struct ScriptDialog : UIAlertViewDelegate {
        std::shared_ptr<web_engine::DialogAnswer> answer;
        web_engine::DialogKind kind = web_engine::DialogKind::alert;
        Ref<UIAlertView> alert;
        Impl* impl = nullptr;
        void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& pressed, long index) override {
            bool ok = index != pressed->cancelButtonIndex;
            switch (kind) {
                case web_engine::DialogKind::confirm: answer->confirm(ok); break;
                case web_engine::DialogKind::prompt:
                    if (auto field = pressed->textFieldAtIndex(0); ok && field) answer->setText(field->text());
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
        keep->answer->close();
        keep->answer.reset();
    }

    void dialog(web_engine::DialogKind kind, const std::string& message, const std::string& defaultText,
                const std::string& pageURI, std::shared_ptr<web_engine::DialogAnswer> answer) override {
        // The phone asks nothing when a page is left: it may go.
        if (kind == web_engine::DialogKind::beforeUnloadConfirm) {
            answer->confirm(true);
            answer->close();
            return;
        }
        auto shown = std::make_shared<ScriptDialog>();
        shown->answer = std::move(answer);
        shown->kind = kind;
        shown->impl = this;
        bool alertOnly = kind == web_engine::DialogKind::alert;
        shown->alert = make<UIAlertView>(dialogTitle(pageURI), message, nullptr,
                                         alertOnly ? std::nullopt : std::optional<std::string>(kDialogCancelTitle),
                                         std::vector<std::string>{kDialogOKTitle});
        shown->alert->delegate = shown;
        if (kind == web_engine::DialogKind::prompt) {
            shown->alert->setAlertViewStyle(UIAlertViewStylePlainTextInput);
            if (auto field = shown->alert->textFieldAtIndex(0)) field->setText(defaultText);
        }
        dialogs.push_back(shown);
        // Shown from the main run loop, as every engine signal reaches the interface.
        Weak<ScriptDialog> weak = shown;
        post([weak](const Ref<UIWebView>&) {
            if (auto d = weak.lock(); d && d->answer) d->alert->show();
        });
    }

    ~Impl() override {
        // A page that goes takes its dialogs with it, unanswered.
        for (auto& d : std::vector<std::shared_ptr<ScriptDialog>>(dialogs)) {
            d->alert->delegate.reset();
            d->alert->dismissWithClickedButtonIndex(d->alert->cancelButtonIndex, false);
            closeDialog(d.get());
        }
        page.reset();
    }

    void post(std::function<void(const Ref<UIWebView>&)> task) { postTo(owner, std::move(task)); }

    // The page drew (an animation step, a caret, a late image): the run loop hears of it, as of
    // any other change of the screen, so a display shows the page's new picture.
    void damaged() override {
        if (damagePosted || snapshotting) return;
        damagePosted = true;
        post([](const Ref<UIWebView>& web) { web->impl_->damagePosted = false; });
    }

    void applyUserAgent() {
        auto agent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent");
        if (agent && !agent->empty()) page->setUserAgent(*agent);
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

    // Whether the navigation is the link the person tapped, and of which document: a link of the main
    // document goes there (its request's main document is its own URL); one tapped in a frame stays
    // the frame's. A link a script clicked, or one followed without a tap, is no tapped link.
    UIWebViewNavigationType tappedType(const web_engine::NavigationAsk& ask, std::string& mainDocument) {
        if (ask.type != web_engine::Navigation::linkClicked) return navigationType(ask.type);
        bool mainLink = ask.userGesture && !tappedLink.empty() && ask.url == tappedLink;
        bool frameLink = ask.userGesture && tappedFrame;
        tappedLink.clear();
        tappedFrame = false;
        if (mainLink) mainDocument = ask.url;
        return mainLink || frameLink ? UIWebViewNavigationTypeLinkClicked : UIWebViewNavigationTypeOther;
    }

    void decide(const web_engine::NavigationAsk& ask, std::shared_ptr<web_engine::PolicyAnswer> answer) override {
        // The engine names no frame here: the main document is the page shown, or the
        // navigation's own URL while nothing is shown yet, or a tapped link's of the main document.
        std::string mainDocument = committedURL.empty() ? ask.url : committedURL;
        UIWebViewNavigationType type = tappedType(ask, mainDocument);
        NSRunLoop::mainRunLoop()->perform([weak = owner, answer, ask, mainDocument, type] {
            auto web = weak.lock();
            if (!web) return answer->ignore();
            auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(ask.url));
            request->mainDocumentURL = NSURL::URLWithString(mainDocument);
            bool load = true;
            if (auto d = web->delegate.lock()) load = d->webView_shouldStartLoadWithRequest_navigationType(web, request, type);
            if (!load) return answer->ignore();
            if (!engineLoads(schemeOf(ask.url))) {
                UIApplication::sharedApplication()->openURL(ask.url);
                return answer->ignore();
            }
            // A page asking for a new window gets the link in its own view.
            if (ask.newWindow) {
                answer->ignore();
                if (web->impl_->page) web->impl_->page->loadURI(ask.url);
                return;
            }
            web->impl_->letThrough.insert(ask.url);
            answer->use();
        });
    }

    std::shared_ptr<web_engine::ResourceWatch> resourceStarted(const std::string& uri, bool mainResource) override {
        auto found = letThrough.find(uri);
        if (found == letThrough.end()) return nullptr;  // a picture, a script: no navigation
        letThrough.erase(found);
        if (mainResource) return nullptr;  // the page's own load
        post([](const Ref<UIWebView>& web) {
            if (auto d = web->delegate.lock()) d->webViewDidStartLoad(web);
        });
        return std::make_shared<FrameLoadWatch>(owner);
    }

    void loadStarted() override {
        post([](const Ref<UIWebView>& web) {
            web->impl_->loadReported = true;
            web->impl_->failedLoad = false;
            if (auto d = web->delegate.lock()) d->webViewDidStartLoad(web);
        });
    }

    void loadCommitted(const std::string& uri) override {
        if (!uri.empty()) committedURL = uri;
        // A new page lays out unscaled at the view's width; its load's end fits it again.
        post([](const Ref<UIWebView>& web) {
            if (web->pageScale_ == 1) return;
            web->pageScale_ = 1;
            web->sizeEngine();
        });
        // What the old page let through and never started (a jump within it) is forgotten.
        letThrough.clear();
    }

    void loadFinished() override {
        post([](const Ref<UIWebView>& web) {
            auto& impl = *web->impl_;
            if (!impl.loadReported || impl.failedLoad) return;
            impl.loadReported = false;
            web->fitPageToWidth();
            web->updateContentSize();
            if (auto d = web->delegate.lock()) d->webViewDidFinishLoad(web);
        });
    }

    void loadFailed(web_engine::LoadError error, const std::string& message, const std::string& uri) override {
        long code = urlErrorCode(error);
        std::string text = message + (uri.empty() ? "" : " (" + uri + ")");
        post([code, text, uri](const Ref<UIWebView>& web) {
            auto& impl = *web->impl_;
            if (!impl.loadReported) return;
            impl.loadReported = false;
            impl.failedLoad = true;
            if (auto d = web->delegate.lock()) d->webView_didFailLoadWithError(web, loadError(code, text, uri));
        });
    }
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
        if (!web || !web->impl_->page) return;
        web->impl_->page->run("window.scrollTo(" + std::to_string(offset.x / web->pageScale_) + "," +
                              std::to_string(offset.y / web->pageScale_) + ")");
    };
    scrollView_ = pageScroller;
    scrollView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(scrollView_);
    if (!WebEngine::shared().start()) return;
    auto [width, height, zoom] = engineSize();
    impl_->page = WebEngine::shared().engine()->newPage(impl_.get(), width, height, zoom);
}

bool UIWebView::engineAvailable() { return WebEngine::shared().start(); }

void UIWebView::whenEngineStarts(std::function<void()> task) { WebEngine::shared().whenStarted(std::move(task)); }

void UIWebView::prepareEngineWhenIdle() { WebEngine::shared().prepareWhenIdle(); }

std::string UIWebView::defaultUserAgent() {
    if (!engineAvailable()) return "";
    return WebEngine::shared().engine()->defaultUserAgent();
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
std::tuple<int, int, double> UIWebView::engineSize() const {
    double scale = std::max(1.0, UIScreen::mainScreen()->scale());
    int width = std::max(1, static_cast<int>(bounds().size.width * scale));
    int height = std::max(1, static_cast<int>(bounds().size.height * scale));
    return {width, height, scale * pageScale_};
}

void UIWebView::fitPageToWidth() {
    double fit = 1;
    if (scalesPageToFit && pageScale_ != 1) return;  // this page is fitted already
    if (scalesPageToFit) {
        // The page's own width, as it laid out at the view's width (each new page starts unscaled).
        std::string answer = stringByEvaluatingJavaScriptFromString(
            "Math.max(document.documentElement ? document.documentElement.scrollWidth : 0,"
            " document.body ? document.body.scrollWidth : 0)");
        double pageWidth = std::atof(answer.c_str()), viewWidth = bounds().size.width;
        if (pageWidth > viewWidth && viewWidth > 0) fit = viewWidth / pageWidth;
    }
    if (fit == pageScale_) return;
    pageScale_ = fit;
    sizeEngine();
}

void UIWebView::sizeEngine() {
    if (!impl_ || !impl_->page) return;
    auto [width, height, zoom] = engineSize();
    impl_->page->resize(width, height, zoom);
}

void UIWebView::updateContentSize() {
    std::string answer = stringByEvaluatingJavaScriptFromString(
        "Math.max(document.documentElement ? document.documentElement.scrollHeight : 0,"
        " document.body ? document.body.scrollHeight : 0) + ' ' + scrollX + ' ' + scrollY");
    double h = 0, x = 0, y = 0;
    if (std::sscanf(answer.c_str(), "%lf %lf %lf", &h, &x, &y) != 3) h = x = y = 0;
    h *= pageScale_, x *= pageScale_, y *= pageScale_;
    scrollView_->setContentSize(CGSizeMake(bounds().size.width, std::max(h, 0.0)));
    // The new page's own position (the top, or where a reload left it).
    auto* pageScroller = static_cast<WebPageScrollView*>(scrollView_.get());
    pageScroller->followingPage = true;
    pageScroller->setContentOffset({x, y});
    pageScroller->followingPage = false;
    // The page laid out anew: its scroll view lays out on the next pass, as the platform's does.
    scrollView_->setNeedsLayout();
}

void UIWebView::loadAfterCookies(std::function<void(const Ref<UIWebView>&)> load) {
    unsigned long ticket = ++impl_->loadsAsked;
    impl_->loadWaiting = true;
    Weak<UIWebView> weak = self<UIWebView>();
    WebEngine::shared().pushCookies([weak, ticket, load = std::move(load)] {
        auto web = weak.lock();
        if (!web || web->impl_->loadsAsked != ticket) return;
        web->impl_->loadWaiting = false;
        if (!web->impl_->page) return;
        web->impl_->applyUserAgent();
        load(web);
    });
}

void UIWebView::loadRequest(const Ref<NSURLRequest>& request) {
    impl_->lastRequest = request;
    if (!impl_->page) return impl_->failWithoutEngine();
    std::string url = request && request->URL ? request->URL->absoluteString() : "";
    if (url.empty()) {
        NSLog("web view: a request without URL loads nothing");
        return;
    }
    std::vector<std::pair<std::string, std::string>> headers(request->allHTTPHeaderFields.begin(),
                                                             request->allHTTPHeaderFields.end());
    loadAfterCookies([url, headers](const Ref<UIWebView>& web) { web->impl_->page->loadRequest(url, headers); });
}

void UIWebView::setJavaScriptEnabled(bool enabled) {
    javaScriptEnabled_ = enabled;
    if (impl_->page) impl_->page->setJavaScriptEnabled(enabled);
}

void UIWebView::loadHTMLString(const std::string& string, const Ref<NSURL>& baseURL) {
    impl_->lastRequest = NSURLRequest::requestWithURL(baseURL);
    if (!impl_->page) return impl_->failWithoutEngine();
    loadAfterCookies([string, base = baseURL ? baseURL->absoluteString() : ""](const Ref<UIWebView>& web) {
        web->impl_->page->loadHTML(string, base);
    });
}

std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    Impl* impl = impl_.get();
    return impl->page ? evaluate(*impl->page, script, [impl] { return impl->held(); }) : "";
}

void UIWebView::evaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done) {
    if (!impl_->page) {
        if (done) impl_->post([done = std::move(done)](const Ref<UIWebView>&) { done(""); });
        return;
    }
    if (!done) return impl_->page->run(script);
    impl_->page->evaluate(script, [owner = impl_->owner, done = std::move(done)](std::string text) {
        postTo(owner, [done, text = std::move(text)](const Ref<UIWebView>&) { done(text); });
    });
}

// A touch goes to the page in the engine's pixels: the view's points times the zoom.
void UIWebView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !impl_->page || impl_->touching) return;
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
    if (impl_->dragging || !impl_->page) return;
    CGPoint at = touches.front()->locationInView(self<UIView>());
    noteTapTarget(at);
    double zoom = impl_->page->zoom();
    impl_->page->click(at.x * zoom, at.y * zoom);
}

// Asked of the main document in the client's own script world, so the page cannot answer for it.
void UIWebView::noteTapTarget(CGPoint at) {
    char script[640];
    std::snprintf(script, sizeof script,
                  "(function(x,y){var e=document.elementFromPoint(x,y);if(!e)return '';"
                  "if(/^(IFRAME|FRAME|OBJECT|EMBED)$/.test(e.tagName))return 'frame';"
                  "var a=e.closest('a[href],area[href]');"
                  "return a&&typeof a.href==='string'?'link '+a.href:'';})(%f,%f)",
                  at.x, at.y);
    Impl* impl = impl_.get();
    auto answer = std::make_shared<std::pair<bool, std::string>>();
    impl->page->evaluateApart(script, [answer](std::string text) {
        answer->second = std::move(text);
        answer->first = true;
    });
    WebEngine::shared().waitFor([&] { return answer->first || impl->held(); }, kEngineAnswerSeconds);
    impl->tappedFrame = answer->second == "frame";
    impl->tappedLink = answer->second.rfind("link ", 0) == 0 ? answer->second.substr(5) : "";
}

void UIWebView::touchesCancelled(const UITouchSet&, const Ref<UIEvent>&) {
    if (!impl_->touching) return;
    impl_->touching = false;
    scrollView_->touchUp({0, 0});
}

bool UIWebView::canGoBack() const { return impl_->page && impl_->page->canGoBack(); }

void UIWebView::goBack() {
    if (impl_->page) impl_->page->goBack();
}

void UIWebView::reload() {
    if (!impl_->page) return;
    loadAfterCookies([](const Ref<UIWebView>& web) { web->impl_->page->reload(); });
}

void UIWebView::stopLoading() {
    // A load still waiting for the cookies is dropped.
    ++impl_->loadsAsked;
    impl_->loadWaiting = false;
    if (impl_->page) impl_->page->stopLoading();
}

bool UIWebView::isLoading() const { return impl_->page && (impl_->loadWaiting || impl_->page->isLoading()); }

Ref<NSURLRequest> UIWebView::request() const {
    auto& last = impl_->lastRequest;
    if (impl_->loadWaiting) return last;
    std::string shown = pageURL();
    if (shown.empty() || (last && last->URL && last->URL->absoluteString() == shown)) return last;
    return NSURLRequest::requestWithURL(NSURL::URLWithString(shown));
}

std::string UIWebView::pageURL() const { return impl_->page ? impl_->page->uri() : ""; }

// Read from the document: the engine's own title property may come in after the load's end.
std::string UIWebView::pageTitle() const {
    Impl* impl = impl_.get();
    return impl->page ? evaluate(*impl->page, "document.title", [impl] { return impl->held(); }) : "";
}

Ref<UIImage> UIWebView::pageSnapshot() {
    if (!impl_->page) return nullptr;
    impl_->snapshotting = true;
    struct Done {
        Impl* impl;
        ~Done() { impl->snapshotting = false; }
    } done{impl_.get()};
    sizeEngine();
    // A new size takes effect on the toolkit's next turns; the picture waits for it (bounded).
    auto& page = *impl_->page;
    WebEngine::shared().waitFor([&] { return page.sized(); }, kEngineAnswerSeconds);
    struct Answer {
        bool done = false;
        cairo_surface_t* surface = nullptr;
    };
    auto answer = std::make_shared<Answer>();
    page.snapshot([answer](cairo_surface_t* surface, const std::string& failure) {
        if (!failure.empty()) NSLog("web view: no snapshot: {}", failure);
        // A picture that comes after the wait gave up is let go.
        if (answer->done) {
            if (surface) cairo_surface_destroy(surface);
            return;
        }
        answer->surface = surface;
        answer->done = true;
    });
    WebEngine::shared().waitFor([&] { return answer->done; }, kEngineAnswerSeconds);
    // From here a late picture is let go by its answer.
    cairo_surface_t* surface = std::exchange(answer->surface, nullptr);
    answer->done = true;
    if (!surface) return nullptr;
    auto bitmap = uikit_detail::bitmapFromSurface(surface);
    int pixelWidth = cairo_image_surface_get_width(surface);
    cairo_surface_destroy(surface);
    if (!bitmap || bounds().size.width <= 0) return nullptr;
    return make<UIImage>(bitmap, pixelWidth / bounds().size.width);
}
