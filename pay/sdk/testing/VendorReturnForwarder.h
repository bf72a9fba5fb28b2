#pragma once
// A vendor app's return reaches the pay library as the app delegate hands it on: every URL the
// client is opened with is posted as "AppOpenByUrl", the URL as the notification's object.

#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplication.h"

class VendorReturnForwarder : public NSObject, public UIApplicationDelegate {
public:
    std::optional<bool> application_openURL_sourceApplication_annotation(const Ref<UIApplication>&, const std::string& url,
                                                                         const std::string&, const Json&) override {
        auto nsurl = NSURL::URLWithString(url);
        if (!nsurl) return false;
        NSNotificationCenter::defaultCenter()->postNotificationName(kAppOpenByUrlNotification, nsurl);
        return true;
    }
};
