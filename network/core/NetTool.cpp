#include "network/core/NetTool.h"

#include <fmt/format.h>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "network/core/AppConfig.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/UIApplication.h"  // its notification names only

namespace {

// The only process state: who hosts the entry, and its status-handler registration.
class NetToolState : public NSObject {
public:
    Weak<NetToolHost> host;
    long reachabilityToken = 0;
    Ref<NSObject> activeObserver, backgroundObserver;
    ~NetToolState() override {
        if (reachabilityToken && Singletons::exists<NetworkReachabilityManager>())
            NetworkReachabilityManager::sharedManager()->removeStatusChangeHandler(reachabilityToken);
        if (Singletons::exists<NSNotificationCenter>()) {
            auto center = NSNotificationCenter::defaultCenter();
            if (activeObserver) center->removeObserver(activeObserver.get());
            if (backgroundObserver) center->removeObserver(backgroundObserver.get());
        }
    }
};

Ref<NetToolState> state() { return Singletons::shared<NetToolState>(); }

std::optional<std::string> advertisingIdentifier() {
    static const SettingText advertising("device.advertisingIdentifier");
    std::string idfa = advertising.get();
    if (idfa.empty()) return std::nullopt;
    return idfa;
}

// Sets or removes a field by whether the value is there.
void setOrRemove(Json& form, const std::string& key, const std::optional<std::string>& value) {
    if (value) form[key] = *value;
    else form.erase(key);
}

std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

void NetTool::setHost(const Weak<NetToolHost>& host) { state()->host = host; }
std::shared_ptr<NetToolHost> NetTool::host() { return state()->host.lock(); }

// --- common fields -------------------------------------------------------------------------

namespace {
// The common fields with the login secret the caller read: a request reads it once, for the
// entry's check and its fields alike.
Json commonPostParams(const Json& form, const std::string& url, bool sign, const std::optional<std::string>& token) {
    Json params = form.is_object() ? form : Json::object();
    jsonReserveMembers(params, 14);  // the common fields below
    auto store = UserDefaultTool::shareInstance();
    double now = NSDate::date().timeIntervalSince1970();

    params["timestamp"] = SignatureTool::timestampText(now);
    if (sign)
        params["signature"] = SignatureTool::createSignatureWithUrl(url, token, SignatureTool::applicationSigningKey(), now);
    setOrRemove(params, "auth_token", token);
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    setOrRemove(params, "version", version.is_string() ? nonEmpty(version.get<std::string>()) : std::nullopt);
    static const SettingText systemVersion("device.systemVersion"), model("device.model");
    setOrRemove(params, "os", nonEmpty(systemVersion.get()));
    setOrRemove(params, "platform", nonEmpty(model.get()));
    setOrRemove(params, "channel", jsonOptString(store->appInfo(), "channel"));
    setOrRemove(params, "uuid", nonEmpty(UUIDHelper::getUUIDFromKeyChain()));
    if (auto udid = UUIDHelper::getAnalyticsUDID()) params["umengudid"] = *udid;
    if (auto idfa = advertisingIdentifier()) params["idfa"] = *idfa;
    if (!params.contains("a_city_id")) {
        auto city = store->getCity();
        params["a_city_id"] = city ? city->city_id : 0;
    }
    auto [lat, lng] = store->getLocate();
    params["a_lat"] = lat;
    params["a_lng"] = lng;
    return params;
}

Ref<VXCNNetRequestOperation> sendRequest(long method, bool sign, const std::string& url, unsigned long retryCount,
                                         const Json& formdata, const Json& urlData, VXCNRetryHandler retry,
                                         NetToolSuccess success, VXCNFailureHandler failure,
                                         const std::optional<std::string>& token) {
    auto params = make<VXCNRequestParams>(url, method);
    params->maxRetryCount = retryCount;
    if (method == VXCNHttpMethodPOST) params->appendPostParams(commonPostParams(formdata, url, sign, token));
    if (urlData.is_object()) params->appendGetParams(urlData);
    VXCNRetryHandler retryWrapper = [retry](const Ref<NSError>& e, const Ref<VXCNRequestParams>& p,
                                            const Ref<VXCNNetRequestOperation>& op) {
        if (retry) retry(e, p, op);
    };
    VXCNFailureHandler failureWrapper = [failure](const Ref<NSError>& e, const Ref<VXCNRequestParams>& p) {
        if (failure) failure(e, p);
    };
    return VXCNNetworkUtil::sharedInstance()->doNetworkRequest(params, NetTool::replyWrapper(std::move(success)), failureWrapper,
                                                               retryWrapper);
}
}  // namespace

Json NetTool::setCommonPostParams(const Json& form, const std::string& url, bool sign) {
    return commonPostParams(form, url, sign, UserDefaultTool::shareInstance()->getAuth_token());
}

Json NetTool::getAnonymousAuthForm() {
    auto store = UserDefaultTool::shareInstance();
    auto [lat, lng] = store->getLocate();
    Json form = Json::object();
    form["uuid"] = UUIDHelper::getUUIDFromKeyChain();
    form["timestamp"] = fmt::format("{:f}", NSDate::date().timeIntervalSince1970());
    form["user_type"] = 2;
    form["lng"] = lng;
    form["lat"] = lat;
    if (auto deviceToken = store->getDeviceToken()) form["device_token"] = *deviceToken;
    if (auto idfa = advertisingIdentifier()) form["idfa"] = *idfa;
    return form;
}

// --- sending -------------------------------------------------------------------------------

VXCNSuccessHandler NetTool::replyWrapper(NetToolSuccess success) {
    return [success = std::move(success)](const Json& reply, const Json& headers, const Ref<VXCNRequestParams>& request) {
        if (!success) return;
        auto response = make<Response>(reply);
        handleServeLoginOutTime(response);
        handlePopup(response);
        success(response, headers, request);
    };
}

Ref<VXCNNetRequestOperation> NetTool::httpRequestMethod(long method, bool sign, const std::string& url, unsigned long retryCount,
                                                        const Json& formdata, const Json& urlData, VXCNRetryHandler retry,
                                                        NetToolSuccess success, VXCNFailureHandler failure) {
    std::optional<std::string> token;
    if (method == VXCNHttpMethodPOST) token = UserDefaultTool::shareInstance()->getAuth_token();
    return sendRequest(method, sign, url, retryCount, formdata, urlData, std::move(retry), std::move(success), std::move(failure),
                       token);
}

Ref<VXCNNetRequestOperation> NetTool::outsideGetRequest(const std::string& url, unsigned long retryCount, NetToolSuccess success,
                                                        VXCNFailureHandler failure) {
    auto params = make<VXCNRequestParams>(url, VXCNHttpMethodGET);
    params->maxRetryCount = retryCount;
    params->handleCookies = false;
    VXCNFailureHandler failureWrapper = [failure](const Ref<NSError>& e, const Ref<VXCNRequestParams>& p) {
        if (failure) failure(e, p);
    };
    VXCNRetryHandler noRetryHook = [](const Ref<NSError>&, const Ref<VXCNRequestParams>&, const Ref<VXCNNetRequestOperation>&) {};
    return VXCNNetworkUtil::sharedInstance()->doNetworkRequest(params, replyWrapper(std::move(success)), failureWrapper,
                                                               noRetryHook);
}

Ref<VXCNNetRequestOperation> NetTool::vxHttpRequestMethod(long method, bool sign, const std::string& url,
                                                          unsigned long retryCount, const Json& formdata, const Json& urlData,
                                                          VXCNRetryHandler retry, NetToolSuccess success,
                                                          VXCNFailureHandler failure) {
    if (auto token = UserDefaultTool::shareInstance()->getAuth_token())
        return sendRequest(method, sign, url, retryCount, formdata, urlData, std::move(retry), std::move(success),
                           std::move(failure), token);

    std::string tokenUrl = UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + "/auth/anonymous";
    NetToolSuccess onToken = [=](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
        if (reply->code == ResponseCodeSuccess) {
            UserDefaultTool::shareInstance()->fillInfoToken(jsonAsText(jsonValue(reply->result, "auth_token")), std::nullopt,
                                                            true, Json());
            httpRequestMethod(method, sign, url, retryCount, formdata, urlData, retry, success, failure);
        } else if (success) {
            success(reply, Json(), nullptr);
        }
    };
    return httpRequestMethod(VXCNHttpMethodPOST, false, tokenUrl, retryCount, getAnonymousAuthForm(), Json(), retry, onToken,
                             failure);
}

Ref<VXCNNetRequestOperation> NetTool::vxHttpRequestMethod(long method, bool sign, const std::string& url,
                                                          unsigned long retryCount, const Json& formdata, VXCNRetryHandler retry,
                                                          NetToolSuccess success, VXCNFailureHandler failure) {
    return vxHttpRequestMethod(method, sign, url, retryCount, formdata, Json(), std::move(retry), std::move(success),
                               std::move(failure));
}

Ref<VXCNNetRequestOperation> NetTool::vxHttpRequestMethod(long method, const std::string& url, const Json& formdata,
                                                          const Json& urlData, NetToolSuccess success,
                                                          VXCNFailureHandler failure) {
    return vxHttpRequestMethod(method, true, url, 0, formdata, urlData, nullptr, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> NetTool::vxHttpRequestMethod(long method, const std::string& url, const Json& formdata,
                                                          NetToolSuccess success, VXCNFailureHandler failure) {
    return vxHttpRequestMethod(method, true, url, 0, formdata, Json(), nullptr, std::move(success), std::move(failure));
}

// --- reply checks --------------------------------------------------------------------------

void NetTool::handleServeLoginOutTime(const Ref<Response>& response) {
    if (!response || (response->code != ResponseCodeLoginExpired && response->code != ResponseCodeLoginKicked)) return;
    if (auto h = host()) h->VXServerHandleOffLineEvent(response->message);
}

void NetTool::handlePopup(const Ref<Response>& response) {
    if (!response || !response->common.is_object()) return;
    auto h = host();
    if (!h) return;
    const Json& common = response->common;
    if (common.contains("popup_coupon")) {
        const Json& coupon = common["popup_coupon"];
        h->showCouponPopup(jsonText(coupon, "title"), jsonText(coupon, "content"), jsonText(coupon, "pop_url"));
    } else if (common.contains("popup_integral")) {
        const Json& credit = common["popup_integral"];
        h->showCreditPopup(jsonText(credit, "integral"), jsonText(credit, "tips"));
    }
}

void NetTool::handleAFHttpNetworkError(const Ref<NSError>& error) {
    auto h = host();
    if (!h) return;
    h->hideAllHUDsOnKeyWindow();
    if (!error) return;
    if (error->code == NSURLErrorNotConnectedToInternet) h->showMessage("连接失败，请检查网络");
    else if (!error->localizedDescription.empty()) h->showMessage(error->localizedDescription);
}

// --- uploads and downloads -----------------------------------------------------------------

Ref<VXCNNetRequestOperation> NetTool::httpPostFileAddrRequest(const std::string& url, const Json& fileFormdata,
                                                              const Json& formdata, NetToolSuccess success,
                                                              VXCNFailureHandler failure, VXCNProgressHandler progress) {
    auto params = make<VXCNRequestParams>(url, 1);
    std::string name = jsonText(fileFormdata, "name");
    std::string fileName = name + "." + jsonText(fileFormdata, "formate");
    std::string mimeType = jsonText(fileFormdata, "mineType");
    const Json& paths = jsonArray(fileFormdata, "data");
    for (size_t i = 0; paths.is_array() && i < paths.size(); ++i) {
        if (!paths[i].is_string()) continue;
        params->appendFile(paths[i].get<std::string>(), mimeType, fileName, i == 0 ? name : name + std::to_string(i));
    }
    params->appendPostParams(setCommonPostParams(formdata, url, true));
    return VXCNNetworkUtil::sharedInstance()->doUploadResource(params, replyWrapper(std::move(success)), std::move(failure),
                                                               std::move(progress));
}

Ref<VXCNNetRequestOperation> NetTool::httpDownLoadFileRequest(const std::string& url, const std::string& fileDownPath,
                                                              VXCNProgressHandler progressBlock, NetToolSuccess success,
                                                              VXCNFailureHandler failure) {
    auto params = make<VXCNRequestParams>(url, 0);
    VXCNSuccessHandler done = [success](const Json& reply, const Json& headers, const Ref<VXCNRequestParams>& p) {
        // The body is in the file; the envelope holds the defaults unless the reply was JSON.
        if (success) success(make<Response>(reply.is_object() ? reply : Json()), headers, p);
    };
    return VXCNNetworkUtil::sharedInstance()->doDownloadResource(params, fileDownPath, done, std::move(failure),
                                                                 std::move(progressBlock));
}

// --- network status ------------------------------------------------------------------------

void NetTool::initAFNetframework() {
    checkNetworkChange();
    auto s = state();
    auto center = NSNotificationCenter::defaultCenter();
    if (!s->activeObserver)
        s->activeObserver = center->addObserverForName(UIApplicationDidBecomeActiveNotification, nullptr, nullptr,
                                                       [](const NSNotification&) { startNetworkMonitoring(); });
    if (!s->backgroundObserver)
        s->backgroundObserver = center->addObserverForName(UIApplicationDidEnterBackgroundNotification, nullptr, nullptr,
                                                           [](const NSNotification&) { stopNetworkMonitoring(); });
}

void NetTool::checkNetworkChange() {
    auto s = state();
    if (s->reachabilityToken) return;
    s->reachabilityToken =
        NetworkReachabilityManager::sharedManager()->addStatusChangeHandler([](NetworkReachabilityStatus status) {
            auto defaults = NSUserDefaults::standardUserDefaults();
            long value = static_cast<long>(status);
            if (defaults->objectForKey("KNETSTATE").is_null()) {
                defaults->setInteger(value, "KNETSTATE");
                return;
            }
            if (defaults->integerForKey("KNETSTATE") == value) return;
            defaults->setInteger(value, "KNETSTATE");
            NSNotificationCenter::defaultCenter()->postNotificationName(
                QVLNetworkingReachabilityDidChangeNotification, nullptr,
                Json{{QVLNetworkingReachabilityNotificationKeyStatus, value}});
        });
}

void NetTool::startNetworkMonitoring() {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(),
                   [] { NetworkReachabilityManager::sharedManager()->startMonitoring(); });
}

void NetTool::stopNetworkMonitoring() { NetworkReachabilityManager::sharedManager()->stopMonitoring(); }

bool NetTool::netWorkIsUseful() { return NetworkReachabilityManager::sharedManager()->isReachable(); }

// --- cookies -------------------------------------------------------------------------------

void NetTool::saveCookies() {
    Json list = Json::array();
    for (const auto& c : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies()) {
        Json item{{"name", c->name}, {"value", c->value},     {"domain", c->domain},
                  {"path", c->path}, {"secure", c->isSecure}, {"httpOnly", c->isHTTPOnly}};
        if (c->expiresDate) item["expires"] = c->expiresDate->timeIntervalSince1970();
        list.push_back(std::move(item));
    }
    std::string text = list.dump();
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setData(Bytes(text.begin(), text.end()), "sessionCookies");
    defaults->synchronize();
}

void NetTool::loadCookies() {
    auto data = NSUserDefaults::standardUserDefaults()->dataForKey("sessionCookies");
    if (!data) return;
    auto list =
        NSJSONSerialization::JSONObjectWithData(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!list || !list->is_array()) return;
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    for (const Json& item : *list) {
        if (jsonText(item, "name").empty()) continue;
        auto cookie = make<NSHTTPCookie>();
        cookie->name = jsonText(item, "name");
        cookie->value = jsonText(item, "value");
        cookie->domain = jsonText(item, "domain");
        cookie->path = jsonText(item, "path", "/");
        cookie->isSecure = jsonBool(item, "secure");
        cookie->isHTTPOnly = jsonBool(item, "httpOnly");
        if (jsonHas(item, "expires")) cookie->expiresDate = NSDate(jsonDouble(item, "expires"));
        storage->setCookie(cookie);
    }
}
