#pragma once
// The app's URL router: made once, it registers the app's URL actions on the shared VXAction;
// a URL that no action takes opens as a web page.

#include <string>

#include "platform/foundation/NSObject.h"

class BaseWebViewController;

class VXSURLScheme : public NSObject {
public:
    static Ref<VXSURLScheme> shareInstance();
    void didInit() override;
    // Runs the URL's action on the target; otherwise opens the text as a web page pushed onto
    // the target (a navigation controller) or the target's navigation controller. Returns that
    // page, or nothing.
    static Ref<BaseWebViewController> sendTotarget_handleWithUrl(const Ref<NSObject>& target, const std::string& url);
};
