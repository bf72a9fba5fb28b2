#pragma once
// Observers of one property of views (key-value observation as the platform does it
// automatically): every set tells them, equal values too. An observer lives while its owner
// does; an entry goes with its view. Main thread only, like the views themselves.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/foundation/NSObject.h"

class UIView;

namespace uikit_detail {

template <class Value> class ViewObservers {
public:
    using Observer = std::function<void(const Value&)>;

    void add(const UIView* view, const Ref<NSObject>& owner, Observer fn) {
        if (!view || !owner || !fn) return;
        entries_[view].push_back({owner, owner.get(), std::move(fn)});
    }
    void remove(const UIView* view, const NSObject* owner) {
        auto it = entries_.find(view);
        if (it == entries_.end()) return;
        std::erase_if(it->second, [&](const Entry& e) { return e.ownerId == owner; });
        if (it->second.empty()) entries_.erase(it);
    }
    size_t count(const UIView* view) const {
        auto it = entries_.find(view);
        return it == entries_.end() ? 0 : it->second.size();
    }
    void tell(const UIView* view, const Value& value) {
        if (entries_.empty()) return;
        auto it = entries_.find(view);
        if (it == entries_.end()) return;
        // An observer may add or remove observers while it runs.
        auto entries = it->second;
        for (auto& e : entries)
            if (!e.owner.expired()) e.fn(value);
        it = entries_.find(view);
        if (it == entries_.end()) return;
        std::erase_if(it->second, [](const Entry& e) { return e.owner.expired(); });
        if (it->second.empty()) entries_.erase(it);
    }
    void forget(const UIView* view) {
        if (!entries_.empty()) entries_.erase(view);
    }

private:
    struct Entry {
        Weak<NSObject> owner;
        const NSObject* ownerId;
        Observer fn;
    };
    std::unordered_map<const UIView*, std::vector<Entry>> entries_;
};

}  // namespace uikit_detail
