/*
 * Holds the current status and tells the handlers and the notification centre when it changes. The
 * repeating timer, the early poll queued by startMonitoring() and setStatus() all lead to
 * report(), which drops a status equal to the stored one. poll() reads the provider if one is set,
 * otherwise the interfaces and then the loopback probe. Status and handlers have no lock, so they
 * belong to the main queue.
 */
#include "platform/net/NetworkReachabilityManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"

namespace {

// Only a loopback address may be probed: the monitor never reaches outside the machine.
bool loopbackAccepts(const std::string& hostPort) {
    // The last colon splits off the port, so "[::1]:8080" gives host "[::1]" and port 8080; the
    // brackets go further down.
    auto colon = hostPort.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = hostPort.substr(0, colon);
    int port = std::atoi(hostPort.c_str() + colon + 1);
    // atoi gives 0 for text without leading digits, so a missing port is refused here too.
    if (port <= 0 || port > 65535) return false;
    if (host == "localhost") host = "127.0.0.1";
    if (!host.empty() && host.front() == '[') host = host.substr(1, host.size() - 2);
    sockaddr_storage addr{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        if ((ntohl(v4->sin_addr.s_addr) >> 24) != 127) return false;
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        if (!IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) return false;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof(sockaddr_in6);
    } else {
        return false;
    }
    int fd = socket(addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), length) == 0;
    close(fd);
    return ok;
}

}  // namespace

Ref<NetworkReachabilityManager> NetworkReachabilityManager::sharedManager() {
    return Singletons::shared<NetworkReachabilityManager>();
}

NetworkReachabilityManager::~NetworkReachabilityManager() {
    if (timer_) timer_->invalidate();
}

NetworkReachabilityStatus NetworkReachabilityManager::systemStatus() {
    ifaddrs* list = nullptr;
    bool up = false;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* i = list; i; i = i->ifa_next) {
            // An entry may have no address at all. IFF_UP alone means switched on; IFF_RUNNING
            // adds that the link is working.
            if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
                continue;
            if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) up = true;
        }
        freeifaddrs(list);
    }
    // The setting is read only when no interface is up; an empty one means no probe.
    if (!up) {
        std::string host = Settings::shared()->string("network.reachabilityHost");
        up = !host.empty() && loopbackAccepts(host);
    }
    return up ? NetworkReachabilityStatusReachableViaWiFi : NetworkReachabilityStatusNotReachable;
}

void NetworkReachabilityManager::startMonitoring() {
    // Leaves one timer at most after a restart, which also picks up a changed pollInterval.
    stopMonitoring();
    Weak<NetworkReachabilityManager> weak = self<NetworkReachabilityManager>();
    timer_ = NSTimer::timerWithTimeInterval(pollInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->poll();
    });
    // An unchanged status is no news: the poll alone keeps no screen awake.
    timer_->pollsOnly = true;
    NSRunLoop::mainRunLoop()->addTimer(timer_, NSRunLoopCommonModes);
    dispatch_async(dispatch_get_main_queue(), [weak] {
        // A stop before this turn clears timer_, and the early poll is then skipped.
        if (auto me = weak.lock(); me && me->timer_) me->poll();
    });
}

void NetworkReachabilityManager::stopMonitoring() {
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
}

long NetworkReachabilityManager::addStatusChangeHandler(Handler handler) {
    // Tokens count up from 1 and are not reused, so an old token cannot remove a newer handler.
    handlers_[nextToken_] = std::move(handler);
    return nextToken_++;
}

void NetworkReachabilityManager::removeStatusChangeHandler(long token) { handlers_.erase(token); }

void NetworkReachabilityManager::setProvider(Provider provider) { provider_ = std::move(provider); }

// While monitoring runs, the next poll brings back the provider's reading if it differs.
void NetworkReachabilityManager::setStatus(NetworkReachabilityStatus status) {
    Weak<NetworkReachabilityManager> weak = self<NetworkReachabilityManager>();
    dispatch_main_async_safe([weak, status] {
        if (auto me = weak.lock()) me->report(status);
    });
}

void NetworkReachabilityManager::poll() {
    NetworkReachabilityStatus status = provider_ ? provider_() : systemStatus();
    if (status == status_) return;
    // A change is posted: its handlers redraw what they show.
    Weak<NetworkReachabilityManager> weak = self<NetworkReachabilityManager>();
    NSRunLoop::mainRunLoop()->perform([weak, status] {
        if (auto me = weak.lock()) me->report(status);
    });
}

void NetworkReachabilityManager::report(NetworkReachabilityStatus status) {
    if (status == status_) return;
    // Stored before the handlers run, so one that asks isReachable() gets the new answer.
    status_ = status;
    auto handlers = handlers_;  // a handler may add or remove handlers
    // A handler removed during this round is still called from the copy; an added one waits for
    // the next change.
    for (auto& [token, handler] : handlers)
        if (handler) handler(status);
    NSNotificationCenter::defaultCenter()->postNotificationName(
        NetworkReachabilityDidChangeNotification, nullptr,
        Json{{NetworkReachabilityNotificationStatusItem, static_cast<long>(status)}});
}
