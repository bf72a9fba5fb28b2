#pragma once
// Runs the download layer's requests: forms the address and parameters through the config's
// base and filter, sends them, runs downloads resumably, keeps the running requests so that
// they can be cancelled alone, by owner or all together, and reports each outcome once.

#include <map>
#include <mutex>
#include <string>

#include "network/download/QFDownloadNetworkRequest.h"

class QFNetworkAgent : public NSObject {
public:
    static Ref<QFNetworkAgent> sharedInstance() { return Singletons::shared<QFNetworkAgent>(); }

    void addRequest(const Ref<QFNetworkRequest>& request);
    void cancelRequest(const Ref<QFNetworkRequest>& request);
    void cancelRequestsWithOwner(const Ref<NSObject>& owner);
    void cancelAllRequests();
    void handleRequestResult(const Ref<QFNetworkRequest>& request, const Json& responseObject, const Ref<NSError>& error);

    // The address percent-encoded where the query does not allow a character; an existing
    // escape is kept, so encoding twice changes nothing.
    static std::string validatedUrlString(const std::string& url);
    // The parameters appended as a query, each name and value percent-encoded once.
    static std::string urlStringWithParameters(const std::string& url, const Json& parameters);
    size_t runningCount() const;

private:
    void startRequest(const Ref<QFNetworkRequest>& request, HTTPRequest http);
    void addDownloadRequest(const Ref<QFDownloadNetworkRequest>& request, const std::string& fullRequestUrl);
    void track(const Ref<QFNetworkRequest>& request);
    void untrack(const Ref<QFNetworkRequest>& request);
    mutable std::mutex mutex_;
    std::map<const HTTPTask*, Ref<QFNetworkRequest>> networkRequests_;
    Ref<HTTPOperationQueue> queue_ = make<HTTPOperationQueue>(4);
};
