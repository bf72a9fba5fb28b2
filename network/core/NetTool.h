#pragma once
// The entry through which every API request goes: makes sure an API token is stored (fetching
// an anonymous one first), adds the common fields and the signature to POST forms, sends
// through the network library and turns each reply into a Response after the logout and
// pop-up checks. Also the signed multipart upload, file download, network-status
// notification and cookie keeping.

#include <functional>
#include <optional>
#include <string>

#include "network/core/NetToolHost.h"
#include "network/core/Response.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "network/NetworkNotifications.h"

inline constexpr const char* QVLNetworkingReachabilityNotificationKeyStatus = "QVLNetworkingReachabilityNotificationKeyStatus";

using NetToolSuccess = std::function<void(const Ref<Response>&, const Json& headers, const Ref<VXCNRequestParams>& request)>;

// The method argument of the request entries.
enum VXCNHttpMethod : long { VXCNHttpMethodGET = 0, VXCNHttpMethodPOST = 1 };

class NetTool {
public:
    // The application shell registers itself; unset, the logout, pop-ups and toasts go nowhere.
    static void setHost(const Weak<NetToolHost>& host);
    static std::shared_ptr<NetToolHost> host();

    // method: VXCNHttpMethodGET or VXCNHttpMethodPOST. `form` and `urlData` are JSON objects (null for none).
    static Ref<VXCNNetRequestOperation> vxHttpRequestMethod(long method, bool sign, const std::string& url,
                                                            unsigned long retryCount, const Json& formdata, const Json& urlData,
                                                            VXCNRetryHandler retry, NetToolSuccess success,
                                                            VXCNFailureHandler failure);
    static Ref<VXCNNetRequestOperation> vxHttpRequestMethod(long method, bool sign, const std::string& url,
                                                            unsigned long retryCount, const Json& formdata,
                                                            VXCNRetryHandler retry, NetToolSuccess success,
                                                            VXCNFailureHandler failure);
    static Ref<VXCNNetRequestOperation> vxHttpRequestMethod(long method, const std::string& url, const Json& formdata,
                                                            const Json& urlData, NetToolSuccess success,
                                                            VXCNFailureHandler failure);
    static Ref<VXCNNetRequestOperation> vxHttpRequestMethod(long method, const std::string& url, const Json& formdata,
                                                            NetToolSuccess success, VXCNFailureHandler failure);
    // Sending without the token check.
    static Ref<VXCNNetRequestOperation> httpRequestMethod(long method, bool sign, const std::string& url,
                                                          unsigned long retryCount, const Json& formdata, const Json& urlData,
                                                          VXCNRetryHandler retry, NetToolSuccess success,
                                                          VXCNFailureHandler failure);

    // A GET of an address another host gave out (a tracking link): no common fields, no token
    // check, and none of the client's cookies, which belong to the client's own hosts.
    static Ref<VXCNNetRequestOperation> outsideGetRequest(const std::string& url, unsigned long retryCount,
                                                          NetToolSuccess success, VXCNFailureHandler failure);

    static Json setCommonPostParams(const Json& form, const std::string& url, bool sign);
    static Json getAnonymousAuthForm();

    static void handleServeLoginOutTime(const Ref<Response>& response);
    static void handlePopup(const Ref<Response>& response);
    static void handleAFHttpNetworkError(const Ref<NSError>& error);

    // file: {"data": [paths], "name", "formate", "mineType"}.
    static Ref<VXCNNetRequestOperation> httpPostFileAddrRequest(const std::string& url, const Json& fileFormdata,
                                                                const Json& formdata, NetToolSuccess success,
                                                                VXCNFailureHandler failure, VXCNProgressHandler progress);
    static Ref<VXCNNetRequestOperation> httpDownLoadFileRequest(const std::string& url, const std::string& fileDownPath,
                                                                VXCNProgressHandler progressBlock, NetToolSuccess success,
                                                                VXCNFailureHandler failure);

    static void initAFNetframework();
    static void checkNetworkChange();
    static void startNetworkMonitoring();
    static void stopNetworkMonitoring();
    static bool netWorkIsUseful();

    // The shared store's cookies kept under "sessionCookies" across launches.
    static void saveCookies();
    static void loadCookies();

    // The reply wrapper shared by requests and uploads.
    static VXCNSuccessHandler replyWrapper(NetToolSuccess success);
};
