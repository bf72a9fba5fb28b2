#pragma once
// The in-app web page screen: one page of the product's web site (or a local file) with the web
// cookies, the device query fields for allow-listed pages, the page's title, pull-to-refresh, a
// failed-state view, page statistics from the page's meta tags, share and favourite buttons the
// page switches on, and the script bridge through which the page drives the client. Subclasses
// set url, name, localUrl and the flags before the view loads, and may add handlers on
// scriptBridge after the base registration.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/webkit/UIWebView.h"
#include "platform/webkit/WebScriptBridge.h"
#include "ui/base/screens/BaseViewController.h"

class BaseRefreshHeaderView;
class HUDView;
struct NSNotification;

class BaseWebViewController : public BaseViewController,
                              public UIWebViewDelegate,
                              public UIImagePickerControllerDelegate,
                              public UIActionSheetDelegate {
public:
    BaseWebViewController();
    ~BaseWebViewController() override;

    // --- set by whoever opens the screen
    void setUrl(const std::optional<std::string>& url) { url_ = url; }
    const std::optional<std::string>& url() const { return url_; }
    // A fixed title: it wins over the page's own.
    void setName(const std::optional<std::string>& name);
    const std::optional<std::string>& name() const { return name_; }
    // A local file loaded in place of url when not empty.
    std::optional<std::string> localUrl;
    bool isAutoLoadWeb = true;
    bool isNeedAppearRefresh = false;
    bool hideBackgroundTitle() const { return hideBackgroundTitle_; }
    void setHideBackgroundTitle(bool hide);
    bool showsPullToRefresh() const { return showsPullToRefresh_; }
    void setShowsPullToRefresh(bool shows);
    // Receives the payload of a page opened from here when it finishes.
    std::function<void(const Json& payload)> paramBlock;

    // --- state
    Ref<UIWebView> webView;
    Ref<UIActivityIndicatorView> indicator;
    Ref<UILabel> tipLabel;
    int32_t webViewLoads = 0;
    Ref<WebScriptBridge> scriptBridge;
    Ref<BaseRefreshHeaderView> headerView;
    Json shareInfo;
    Json collectPayload;
    Weak<UIButton> collectionBtn;
    std::optional<std::string> collectionID;
    // Picture addresses for the picture browser, in the same order.
    std::vector<std::string> photos, thumbs;
    bool isRefreshAfterShowPhotos = true;
    std::string page_type, sku;
    // The order and time stamp of the last payment the page started, as the page sent them.
    Json purchaseId, timestamp;

    // --- loading
    void loadWebData();
    void reloadWebView();
    void reloadWebView(const NSNotification& notification);
    void reloadWebViewWithUrl(const std::string& text);
    void refreshAction(const Ref<NSObject>& sender);
    void setLoginCookie();
    static std::optional<std::string> withScreenWidthURL(const std::optional<std::string>& url);
    static bool containPrivatePar(const std::string& url);
    static std::string clearUrl(const std::string& text);
    static bool isWhitelistDomain(const std::optional<std::string>& url);
    // Whether a document may use the bridge: allow-listed, or a file of the app's resources.
    static bool isTrustedDocument(const std::string& documentURL);

    // --- actions
    void backAction(const Ref<NSObject>& sender) override;
    virtual void onClose(const Ref<NSObject>& sender);
    // Presents the login screen; `block` runs after a login.
    void logAction(std::function<void()> block);
    void logInSuccessAction();
    bool shouldReportPageStat() const override { return false; }
    virtual void gotoShare(const Ref<NSObject>& sender);
    void collectionBtnAction(const Ref<NSObject>& sender);

    // --- events to the page (the script bridge)
    void getAuthToken();
    void getUserInfo();
    void getLoginInfo(bool reload);
    void getVersionInfo();
    void setCheckLogin();
    void setLogin();
    void setLocation();
    void setAddress(const Json& place);
    void setOnPageVisibility(const Json& isHidden);
    void sendOrientationChange();
    void sendPayComplete();
    void setRefresh();
    // Every event goes through here: sent to the page through the bridge (when there is one)
    // and kept in sentScriptEvents.
    void sendScriptEvent(const std::string& type, const Json& payload);
    struct ScriptEvent {
        std::string name;
        Json data;
    };
    const std::vector<ScriptEvent>& sentScriptEvents() const { return events_; }

    // --- the bridge's handlers (registered by addJSListener, in the page's table order)
    void addJSListener();
    void removeJSListener();
    // The types addJSListener registers, in order.
    static const std::vector<std::string>& bridgeHandlerTypes();
    void setShareInfo(const Json& payload);
    void setCollectInfo(const Json& payload);
    void setPageTitle(const Json& payload);
    void getFinish(const Json& payload);
    void uploadImage(const Json& payload);
    void sendIamge(const Ref<UIImage>& image);
    void setTitleBar(const Json& payload);
    void goBack(const Json& payload);
    void toPay(const Json& payload);
    // The pay-password screen set a password from this page: back here, and the page hears it.
    void setPasswordSuccess();

    // --- orientation
    bool shouldAutorotate() const override { return true; }
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
        return UIInterfaceOrientationMaskAllButUpsideDown;
    }
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) const override {
        return orientation != UIInterfaceOrientationPortraitUpsideDown;
    }
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    void viewWillTransitionToSize(CGSize size) override;
    virtual void changeViewFrameFromOrientation(UIInterfaceOrientation orientation);
    void gestureChanged(UIInterfaceOrientation orientation);

    // --- platform answers
    void viewDidLoad() override;
    void setUpView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType navigationType) override;
    void webViewDidStartLoad(const Ref<UIWebView>& webView) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

    // Pushes a screen the page asked for, animated, on `on` or this screen's stack;
    // `withoutTabBar` hides the bottom bar.
    void pushScreen(const Ref<UIViewController>& screen, bool withoutTabBar, const Ref<UINavigationController>& on = nullptr);

protected:
    void setUpRefershHeaderView();
    void scrollViewOffsetChanged(CGPoint offset);

private:
    // Asks the page whether it sent the message; `done` hears the answer on the main run loop,
    // the answers in the order asked.
    static void askClaimedByPage(const Ref<UIWebView>& web, const WebScriptBridge::Message& message,
                                 std::function<void(bool claimed)> done);
    void uploadImageFile(const std::string& path, const Weak<HUDView>& hud);
    void addShareButton();
    void setTitleAgain();
    std::optional<std::string> url_, name_;
    std::string lastTitle_;
    bool hideBackgroundTitle_ = false;
    bool showsPullToRefresh_ = false;
    std::vector<ScriptEvent> events_;
};
