#include "foundation/statistics/detail/PlatformServices.h"

#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"

namespace detail {
namespace {

class HTTPUploader : public VXLogUploader {
public:
    void upload(const std::string& url, const std::string& body, std::function<void(bool)> completion) override {
        HTTPRequest request;
        request.method = "POST";
        request.url = url;
        request.body = body;
        request.contentType = "application/json";
        request.headers = {{"Content-Type", "application/json"}};
        request.timeout = 20;
        request.completionQueue = VXLogReportManager::reportQueue();
        HTTPClient::sharedClient()->start(std::move(request), [completion](const HTTPResponse& response) {
            completion(!response.error && response.statusCode >= 200 && response.statusCode <= 299);
        });
    }
};

class ReachabilityMonitor : public VXLogNetworkMonitor {
public:
    long currentStatus() const override { return NetworkReachabilityManager::sharedManager()->networkReachabilityStatus(); }
    void startMonitoring(Handler handler) override {
        auto manager = NetworkReachabilityManager::sharedManager();
        if (token_) manager->removeStatusChangeHandler(token_);
        token_ = manager->addStatusChangeHandler([handler](NetworkReachabilityStatus status) { handler(status); });
        manager->startMonitoring();
    }
    ~ReachabilityMonitor() override {
        if (token_ && Singletons::exists<NetworkReachabilityManager>())
            NetworkReachabilityManager::sharedManager()->removeStatusChangeHandler(token_);
    }

private:
    long token_ = 0;
};

}  // namespace

Ref<VXLogUploader> makeUploader() { return make<HTTPUploader>(); }
Ref<VXLogNetworkMonitor> makeNetworkMonitor() { return make<ReachabilityMonitor>(); }

}  // namespace detail
