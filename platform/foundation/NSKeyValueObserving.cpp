/*
 * Keeps the registrations in one list, in the order they were added, and calls the matching ones
 * directly from the change. The list has no lock of its own.
 */
#include "platform/foundation/NSKeyValueObserving.h"

#include <algorithm>

void NSKeyValueObserving::addObserver(const NSObject* object, const std::string& key, const Ref<NSObject>& owner,
                                      Observer observer) {
    if (!object || !owner || !observer) return;
    // The weak reference tells whether the owner still lives; the plain pointer identifies it for
    // removal. The observed object is only compared by address.
    entries_.push_back({object, key, owner, owner.get(), std::move(observer)});
}

void NSKeyValueObserving::removeObserver(const NSObject* object, const NSObject* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.object == object && e.ownerId == owner; });
}

void NSKeyValueObserving::didChangeValueForKey(const NSObject* object, const std::string& key, const Json& oldValue,
                                               const Json& newValue) {
    std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
    // An observer may add or remove observers while it is told: tell the ones registered now.
    std::vector<Entry> told;
    for (const Entry& e : entries_)
        if (e.object == object && e.key == key) told.push_back(e);
    for (const Entry& e : told) {
        // The copies in told outlive a removal, so each is looked up again: if the first observer
        // removes the second, the second is not called.
        const bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& now) {
            return now.object == e.object && now.ownerId == e.ownerId && now.key == e.key;
        });
        if (stillThere && !e.owner.expired()) e.observer(oldValue, newValue);
    }
}

// Leaves out entries whose owner has died but which no change has swept yet.
size_t NSKeyValueObserving::observerCount(const NSObject* object) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return e.object == object && !e.owner.expired(); }));
}
