#pragma once
// The update check: asks the store's lookup service for the newest published version, compares
// it with the running build and offers an alert that leads to the app's store page. The store
// id and both store addresses are settings ("appstore.identifier", "appstore.lookupHost",
// "appstore.pageHost").

#include <functional>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/uikit/alerts/UIAlertView.h"

class Brisca : public NSObject, public UIAlertViewDelegate {
public:
    // Quiet: only the update alert is ever shown; else every outcome is told.
    static void checkVersion(bool quiet);
    // The same lookup without messages: (store version, notes) when the build is older, else
    // ("当前版本为最新版本", nothing); a failed or empty reply calls `failure`.
    static void checkVersion(std::function<void(const std::string&, const std::optional<std::string>&)> success,
                             std::function<void(const Ref<NSError>&)> failure);
    static void showAlertWithAppStoreVersion(const std::string& version, const std::string& message);
    static void goAppStore();
    static std::string lookupURL();
    static std::string storePageURL();

    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;
    // The alerts' delegate, made once.
    static Ref<Brisca> shareInstance();
};
