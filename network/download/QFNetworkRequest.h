#pragma once
// One request of the download layer, run by QFNetworkAgent: owner, address, parameters,
// method, header fields, time-out and callbacks.

#include <functional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/net/HTTPClient.h"

class QFNetworkRequest : public NSObject {
public:
    using Callback = std::function<void(const Ref<QFNetworkRequest>&)>;

    QFNetworkRequest() = default;
    QFNetworkRequest(Weak<NSObject> owner, std::string baseUrl, std::string urlPath, Json parameters)
        : owner(std::move(owner)), baseUrl(std::move(baseUrl)), urlPath(std::move(urlPath)),
          parameters(std::move(parameters)) {}
    QFNetworkRequest(Weak<NSObject> owner, std::string urlPath, Json parameters)
        : QFNetworkRequest(std::move(owner), "", std::move(urlPath), std::move(parameters)) {}

    Weak<NSObject> owner;
    long requestType = 0;  // 0 GET, 1 POST; any other value sends nothing
    std::string baseUrl;
    std::string urlPath;
    Json parameters = Json::object();
    // 0 network only; 3 the cached reply only. This layer keeps no cache of its own, so 1 and 2
    // go to the network and 3 reports nothing.
    unsigned long cachePolicy = 0;
    Json requestHeaders = Json::object();  // only text keys with text values are applied
    long serializerType = 0;               // 0 form-encoded, 1 JSON body
    double timeoutInterval = 20;

    Json responseJSONObject;
    Ref<NSError> error;
    Callback successCallback, failureCallback;
    Ref<HTTPTask> operation;

    void start();
    void startWithSuccessCallback(Callback success, Callback failure);
    void cancel();
    static void cancelRequestsWithOwner(const Ref<NSObject>& owner);
    virtual void clearRequestBlocks();
    bool isExecuting() const { return operation && operation->isExecuting(); }
};
