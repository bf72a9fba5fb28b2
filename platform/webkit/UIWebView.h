#pragma once
// The platform web view: pages are loaded, scripted, laid out and drawn by a real browser
// engine running in an offscreen window. The engine's callbacks reach the delegate on the main
// run loop, in the engine's order. Touches reach the page: a tap clicks where the finger
// lifts, a drag scrolls the page with the finger; the scroll view's offset is the page's scroll
// position. A page's alert, confirm and prompt show as the platform's alert and answer the page
// when pressed. Engine types stay in the .cpp, so including this costs no toolkit headers.

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/views/UIView.h"

class UIWebView;

typedef enum {
    UIWebViewNavigationTypeLinkClicked = 0,
    UIWebViewNavigationTypeFormSubmitted = 1,
    UIWebViewNavigationTypeBackForward = 2,
    UIWebViewNavigationTypeReload = 3,
    UIWebViewNavigationTypeFormResubmitted = 4,
    UIWebViewNavigationTypeOther = 5,
} UIWebViewNavigationType;

class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;
    // Asked for every navigation, of the page and of its frames; the request carries the URL
    // and the main document URL. Refused navigations are never loaded. A navigation is
    // LinkClicked only when a person tapped its link: a link a script clicks, or follows, is
    // Other. A link tapped in the main document has its own URL as the main document URL;
    // one tapped in a frame has the page shown.
    virtual bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView,
                                                                   const Ref<NSURLRequest>& request,
                                                                   UIWebViewNavigationType navigationType) {
        (void)webView, (void)request, (void)navigationType;
        return true;
    }
    // Once per load: a start, then a finish or a failure (-999 when a new load replaced it).
    virtual void webViewDidStartLoad(const Ref<UIWebView>& webView) { (void)webView; }
    virtual void webViewDidFinishLoad(const Ref<UIWebView>& webView) { (void)webView; }
    virtual void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) {
        (void)webView, (void)error;
    }
};

class UIWebView : public UIView {
public:
    UIWebView();
    explicit UIWebView(CGRect frame);
    ~UIWebView() override;
    void didInit() override;

    Weak<UIWebViewDelegate> delegate;
    // A page laid out wider than the view is shown scaled down to the view's width after its
    // load (its content size and offsets in the view's points); off, it shows at its own size.
    bool scalesPageToFit = false;
    // Whether the pages' own scripts run (on by default); the app's evaluated scripts are not
    // pages' scripts.
    bool javaScriptEnabled() const { return javaScriptEnabled_; }
    void setJavaScriptEnabled(bool enabled);
    // Its content size follows the page's document height after each load; setting its
    // offset scrolls the page there.
    const Ref<UIScrollView>& scrollView() const { return scrollView_; }

    // The request's header fields go out with the main document. Cookies of the shared store
    // and the user agent of the "UserAgent" user default go with every request: a load starts
    // once the engine has taken the store's cookies (without holding the main thread for it),
    // and a newer load or a stop asked meanwhile takes its place.
    void loadRequest(const Ref<NSURLRequest>& request);
    void loadHTMLString(const std::string& string, const Ref<NSURL>& baseURL);
    // The result as text ("" for none, an error or no answer within the engine's time bound).
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);
    // The same without waiting: the script runs in the page after every script asked before it,
    // and `done` (may be empty) hears its result on the main run loop, in the order asked ("" when
    // there is no page); a view gone by then hears nothing.
    void evaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done = nullptr);

    bool canGoBack() const;
    void goBack();
    void reload();
    void stopLoading();
    bool isLoading() const;
    // The request of the page shown (or being loaded); none before the first load.
    Ref<NSURLRequest> request() const;

    // For drawing and inspection: the page as the engine draws it at the view's size (none
    // when the engine cannot draw), the shown URL and the document's title.
    Ref<UIImage> pageSnapshot();
    std::string pageURL() const;
    std::string pageTitle() const;

    // Whether the engine runs here (it needs an X display); when not, loads fail at once.
    static bool engineAvailable();
    // The agent the engine sends when no "UserAgent" default is set, read from the engine's
    // settings (no page is loaded for it); "" when the engine does not run here.
    static std::string defaultUserAgent();
    // Runs `task` once the engine has been started or found unable to run here: at once when
    // that is so already, else when the first web view starts it (before that view loads
    // anything). The engine's libraries are opened with the first web view, so what a launch
    // wants of the engine waits for it rather than opening it early.
    static void whenEngineStarts(std::function<void()> task);
    // After a launch: the engine is readied while nothing else runs (its libraries opened on
    // a worker, its start and a first page of its own when the main loop is idle), so the first
    // page a user opens does not hold the main thread for the engine's opening.
    static void prepareEngineWhenIdle();

    struct Impl;
    void setFrame(CGRect frame) override;
    void setBounds(CGRect bounds) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    // Runs `load` on the page once the engine holds the shared store's cookies (unless a newer
    // load or a stop came first).
    void loadAfterCookies(std::function<void(const Ref<UIWebView>&)> load);
    // The engine's window in pixels and its zoom for the view's bounds.
    std::tuple<int, int, double> engineSize() const;
    // Notes what a tap at a point of the view lands on in the main document, before the page hears of it.
    void noteTapTarget(CGPoint at);
    void sizeEngine();
    void updateContentSize();
    // The page's scale to fit the view's width (1 when it fits or scalesPageToFit is off).
    void fitPageToWidth();
    double pageScale_ = 1;
    Ref<UIScrollView> scrollView_;
    bool javaScriptEnabled_ = true;
    std::unique_ptr<Impl> impl_;
};
