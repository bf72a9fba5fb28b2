/*
 * Fetches the store's record of the app, reduces the reply to a StoreAnswer and compares its first
 * version with the bundle's own. Both checkVersion overloads go through lookup() and differ only
 * in how they report: one with HUD messages and an alert, the other through callbacks. The alert
 * names the shared instance as its delegate, so a tap on its update button comes back to
 * alertView_clickedButtonAtIndex and opens the store page.
 */
#include "contacts/Brisca.h"

#include "ui/base/hud/AppWindowHUDs.h"
#include "foundation/base/NSString+VXCFVersion.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/hud/HUDView.h"

namespace {

// Has three outcomes: failed, with error null when the reply was merely empty; not failed but
// without versions, when the reply held none that could be read; and versions in the order of the
// results.
struct StoreAnswer {
    bool failed = false;  // no reply at all (or an empty one)
    Ref<NSError> error;
    std::vector<std::string> versions;
    std::optional<std::string> notes;  // of the first result
};

// A missing or non-text entry reads as an empty string, so callers need no check of their own.
std::string bundleText(const char* key) {
    Json v = NSBundle::mainBundle()->objectForInfoDictionaryKey(key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

// Lets the host settings be written with or without a final slash: "h" and "h/" both give "h/". An
// empty host stays empty.
std::string withSlash(std::string host) {
    if (!host.empty() && host.back() != '/') host += '/';
    return host;
}

// Asks the lookup service (cached data ignored, a long time-out) and answers on the main queue.
void lookup(std::function<void(const StoreAnswer&)> done) {
    HTTPRequest request;
    request.url = Brisca::lookupURL();
    request.timeout = 1000;
    request.headers = {{"Cache-Control", "no-cache"}};
    // The callback is captured by value because this function can return before the reply comes.
    HTTPClient::sharedClient()->start(request, [done](const HTTPResponse& response) {
        StoreAnswer answer;
        if (response.error || response.body.empty()) {
            answer.failed = true;
            answer.error = response.error;
            done(answer);
            return;
        }
        // A reply that is no JSON counts as one without versions.
        Json reply = jsonParse(response.text());
        // Checking for the key first matters: operator[] on a non-const Json object would insert a
        // missing one, and on a text or number it would throw.
        const Json* results = reply.is_object() && reply.contains("results") ? &reply["results"] : nullptr;
        if (results && results->is_array()) {
            // Entries without a text version are skipped, so one malformed result does not spoil
            // the others.
            for (const Json& r : *results)
                if (r.is_object() && r.contains("version") && r["version"].is_string())
                    answer.versions.push_back(r["version"].get<std::string>());
            if (!results->empty() && (*results)[0].is_object() && (*results)[0].contains("releaseNotes") &&
                (*results)[0]["releaseNotes"].is_string())
                answer.notes = (*results)[0]["releaseNotes"].get<std::string>();
            NSLog("store lookup results: {}", results->dump());
        }
        done(answer);
    });
}

bool buildIsOlderThan(const std::string& storeVersion) {
    return NSString_VXCFVersion::VXCF_isOlderThanVersion(bundleText("CFBundleVersion"), storeVersion);
}

Ref<UIView> appWindow() { return UIApplication::sharedApplication()->keyWindow(); }

}  // namespace

Ref<Brisca> Brisca::shareInstance() { return Singletons::shared<Brisca>(); }

// With host "h" and identifier "1" this gives "h/lookup?id=1". The settings are read at each call,
// so nothing is cached here.
std::string Brisca::lookupURL() {
    auto settings = Settings::shared();
    return withSlash(settings->string("appstore.lookupHost")) + "lookup?id=" + settings->string("appstore.identifier");
}

std::string Brisca::storePageURL() {
    auto settings = Settings::shared();
    return withSlash(settings->string("appstore.pageHost")) + "app/id" + settings->string("appstore.identifier");
}

void Brisca::checkVersion(bool quiet) {
    if (!quiet) HUDView::showMessage("正在检测版本...", appWindow(), 2.0);
    lookup([quiet](const StoreAnswer& answer) {
        if (answer.failed) return;
        if (answer.versions.empty()) {
            if (!quiet) {
                AppWindowHUDs::hideAll();
                HUDView::showSuccess("暂无新版本", appWindow());
            }
            return;
        }
        // Only the first version counts. The alert appears in quiet mode too, and missing notes
        // become an empty text.
        if (buildIsOlderThan(answer.versions.front())) {
            showAlertWithAppStoreVersion(answer.versions.front(), answer.notes.value_or(""));
        } else if (!quiet) {
            AppWindowHUDs::hideAll();
            HUDView::showSuccess("当前版本是最新的", appWindow());
        }
    });
}

// Either callback may be empty. Success is also called when the build is up to date, with a
// message in place of the version; notes can be absent for a real update as well, so their absence
// alone does not mean there is none.
void Brisca::checkVersion(std::function<void(const std::string&, const std::optional<std::string>&)> success,
                          std::function<void(const Ref<NSError>&)> failure) {
    lookup([success, failure](const StoreAnswer& answer) {
        if (answer.failed) {
            if (failure) failure(answer.error);
            return;
        }
        if (!success) return;
        if (!answer.versions.empty() && buildIsOlderThan(answer.versions.front())) success(answer.versions.front(), answer.notes);
        else success("当前版本为最新版本", std::nullopt);
    });
}

void Brisca::showAlertWithAppStoreVersion(const std::string& version, const std::string& message) {
    AppWindowHUDs::hideAll();
    std::string text = bundleText("CFBundleName") + "  version " + version + " 更新内容:\n " + message;
    // This function is static, so the shared instance stands in as the delegate. The cancel button
    // has index 0 and the update button index 1, which the click handler relies on; a button added
    // before it would shift that number.
    auto alert = make<UIAlertView>("版本更新", text, shareInstance(), std::string("下次更新"), std::vector<std::string>{"更新"});
    alert->show();
}

void Brisca::goAppStore() { UIApplication::sharedApplication()->openURL(storePageURL()); }

void Brisca::alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) {
    // Any other index, such as the cancel button's 0, does nothing.
    if (index == 1) goAppStore();
}
