/*
 * Keeps a process-wide list of live centres and plays one scripted call event to the handlers set
 * on them, blocking the caller until the last one returns.
 */
#include "platform/sdk/telephony/CTCallCenter.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace {
std::mutex& centresMutex() {
    static std::mutex m;
    return m;
}
std::vector<CTCallCenter*>& centres() {
    static std::vector<CTCallCenter*> list;
    return list;
}
}  // namespace

CTCallCenter::CTCallCenter() {
    std::lock_guard lock(centresMutex());
    centres().push_back(this);
}

CTCallCenter::~CTCallCenter() {
    std::lock_guard lock(centresMutex());
    std::erase(centres(), this);
}

int CTCallCenter::deliverCallEvent(const std::string& state) {
    std::vector<std::function<void(const Ref<CTCall>&)>> handlers;
    {
        // Handlers are copied out under the lock and run after it is released, so a handler may
        // itself create or destroy a centre without deadlocking on this non-recursive mutex.
        std::lock_guard lock(centresMutex());
        for (auto* centre : centres())
            if (centre->callEventHandler) handlers.push_back(centre->callEventHandler);
    }
    if (handlers.empty()) return 0;
    auto call = make<CTCall>(state);
    // The phone reports calls on a thread of its own.
    std::thread reporter([&] {
        for (const auto& handler : handlers) handler(call);
    });
    reporter.join();
    return static_cast<int>(handlers.size());
}
