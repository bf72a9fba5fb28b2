/*
 * Holds registrations in one locked list and delivers each post in two phases: matching entries
 * are copied under the lock, then handlers run without it. Handlers may therefore add, remove or
 * post themselves. Entries with a queue are handed to it; the others run before the post returns.
 */
#include "platform/foundation/NSNotificationCenter.h"

#include "platform/foundation/threads/NSOperationQueue.h"

namespace {
// The token a block observer is removed by; it owns nothing.
class BlockObserverToken : public NSObject {};
}  // namespace

Ref<NSNotificationCenter> NSNotificationCenter::defaultCenter() { return Singletons::shared<NSNotificationCenter>(); }

void NSNotificationCenter::addObserver(const Ref<NSObject>& observer, Handler handler, const std::string& name,
                                       const Ref<NSObject>& object) {
    if (!observer || !handler) return;
    std::lock_guard lock(mutex_);
    entries_.push_back({observer, observer.get(), name, object, object.get(), std::move(handler), {}, false, nextSerial_++});
}

Ref<NSObject> NSNotificationCenter::addObserverForName(const std::string& name, const Ref<NSObject>& object,
                                                       const Ref<NSOperationQueue>& queue, Handler block) {
    auto token = make<BlockObserverToken>();
    std::lock_guard lock(mutex_);
    // The centre keeps block observers until they are removed, as the platform does.
    Entry e{token, token.get(), name, object, object.get(), std::move(block), queue, queue != nullptr, nextSerial_++};
    entries_.push_back(std::move(e));
    // The entry holds the token only weakly, so this reference keeps the registration alive when
    // the caller drops the token.
    blockTokens_.push_back(token);
    return token;
}

void NSNotificationCenter::removeObserver(const NSObject* observer) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const Entry& e) { return e.observerId == observer; });
    // Releases the centre's own hold on a block observer's token as well.
    std::erase_if(blockTokens_, [&](const Ref<NSObject>& t) { return t.get() == observer; });
}

void NSNotificationCenter::removeObserver(const NSObject* observer, const std::string& name, const NSObject* object) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const Entry& e) {
        // An empty name or a null object works as a wildcard: with both, each entry of the
        // observer goes.
        return e.observerId == observer && (name.empty() || e.name == name) && (!object || e.objectId == object);
    });
}

void NSNotificationCenter::postNotification(const NSNotification& n) {
    // The strong reference beside each entry keeps the observer alive until delivery is over,
    // which the raw pointer in a selector's handler depends on.
    std::vector<std::pair<Ref<NSObject>, Entry>> targets;
    {
        std::lock_guard lock(mutex_);
        // Dead observers are dropped; so are entries whose filter object has gone.
        std::erase_if(entries_, [](const Entry& e) { return e.observer.expired() || (e.objectId && e.object.expired()); });
        for (auto& e : entries_) {
            if (!e.name.empty() && e.name != n.name) continue;
            // A filter compares addresses, so an entry with one does not match a post without an
            // object.
            if (e.objectId && e.objectId != n.object.get()) continue;
            if (auto alive = e.observer.lock()) targets.emplace_back(std::move(alive), e);
        }
    }
    for (auto& [alive, e] : targets) {
        // Removed by an earlier handler of this same post: skip it.
        {
            // Locked for the lookup only; the mutex is not recursive, so holding it during the
            // handler would deadlock a handler that calls the centre.
            std::lock_guard lock(mutex_);
            bool still = false;
            for (auto& x : entries_)
                if (x.serial == e.serial) still = true;
            if (!still) continue;
        }
        // hasQueue tells "no queue was given" from "the queue has died": in the second case the
        // notification is dropped and not run on the posting thread.
        if (e.hasQueue) {
            if (auto q = e.queue.lock()) {
                auto handler = e.handler;
                // The handler and notification are captured by copy, as the block may run after
                // this post has returned.
                q->addOperationWithBlock([handler, n] { handler(n); });
            }
            continue;
        }
        e.handler(n);
    }
}

void NSNotificationCenter::postNotificationName(const std::string& name, const Ref<NSObject>& object, const Json& userInfo,
                                                const Ref<NSObject>& userObject) {
    postNotification(NSNotification{name, object, userInfo, userObject});
}

// Counts registrations, not distinct observers: one observer added for two names counts as 2.
size_t NSNotificationCenter::observerCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : entries_)
        if (!e.observer.expired()) ++n;
    return n;
}
