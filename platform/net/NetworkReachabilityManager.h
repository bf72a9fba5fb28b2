#pragma once
// The shared network-status monitor: not yet determined / not reachable / cellular / Wi-Fi.
// Changes reach every registered handler and a notification, on the main queue. On Linux the
// status comes from a provider: by default Wi-Fi while a non-loopback interface is up, or
// while the host of the setting "network.reachabilityHost" (host:port) accepts a connection;
// tests set the status themselves.
#include <functional>
#include <map>
#include "platform/foundation/threads/NSRunLoop.h"

enum NetworkReachabilityStatus : long {
    NetworkReachabilityStatusUnknown = -1,
    NetworkReachabilityStatusNotReachable = 0,
    NetworkReachabilityStatusReachableViaWWAN = 1,
    NetworkReachabilityStatusReachableViaWiFi = 2,
};

inline constexpr const char* NetworkReachabilityDidChangeNotification = "NetworkReachabilityDidChangeNotification";
inline constexpr const char* NetworkReachabilityNotificationStatusItem = "NetworkReachabilityNotificationStatusItem";

class NetworkReachabilityManager : public NSObject {
public:
    using Handler = std::function<void(NetworkReachabilityStatus)>;
    using Provider = std::function<NetworkReachabilityStatus()>;

    static Ref<NetworkReachabilityManager> sharedManager();
    ~NetworkReachabilityManager() override;

    // Reads the provider now (the first report comes on the main queue) and then every
    // `pollInterval` seconds of the run loop's clock.
    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const { return timer_ != nullptr; }

    NetworkReachabilityStatus networkReachabilityStatus() const { return status_; }
    bool isReachable() const {
        return status_ == NetworkReachabilityStatusReachableViaWWAN || status_ == NetworkReachabilityStatusReachableViaWiFi;
    }
    bool isReachableViaWiFi() const { return status_ == NetworkReachabilityStatusReachableViaWiFi; }
    bool isReachableViaWWAN() const { return status_ == NetworkReachabilityStatusReachableViaWWAN; }

    // Every handler hears every change; returns a token for removing it.
    long addStatusChangeHandler(Handler handler);
    void removeStatusChangeHandler(long token);

    void setProvider(Provider provider);
    // Reports a status as if the provider had read it (for tests and the demo).
    void setStatus(NetworkReachabilityStatus status);

    static NetworkReachabilityStatus systemStatus();
    double pollInterval = 2;

private:
    void poll();
    void report(NetworkReachabilityStatus status);
    NetworkReachabilityStatus status_ = NetworkReachabilityStatusUnknown;
    Provider provider_;
    Ref<NSTimer> timer_;
    std::map<long, Handler> handlers_;
    long nextToken_ = 1;
};
