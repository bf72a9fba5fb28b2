/*
 * Keeps a process-wide table from a view's address to the callbacks told when its hidden state is
 * set. The keys are plain addresses that keep no view alive, so viewDidGo must run when a view
 * dies; otherwise a later view at the same address would inherit its observers.
 */
#include "platform/uikit/UIView+HiddenObserving.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace UIView_HiddenObserving {
namespace {
struct Entry {
    Weak<NSObject> owner;
    // Compared on removal, where it still identifies an owner whose weak reference has expired.
    const NSObject* ownerId;
    Observer fn;
};
// Never destroyed: views held by singletons still go after the statics at exit.
std::unordered_map<const UIView*, std::vector<Entry>>& registry() {
    static auto* map = new std::unordered_map<const UIView*, std::vector<Entry>>();
    return *map;
}
}  // namespace

void observeHidden(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn) {
    if (!view || !owner || !fn) return;
    registry()[view.get()].push_back({owner, owner.get(), std::move(fn)});
}

void removeHiddenObservers(const UIView* view, const NSObject* owner) {
    auto it = registry().find(view);
    if (it == registry().end()) return;
    std::erase_if(it->second, [&](const Entry& e) { return e.ownerId == owner; });
    if (it->second.empty()) registry().erase(it);
}

size_t hiddenObserverCount(const UIView* view) {
    auto it = registry().find(view);
    return it == registry().end() ? 0 : it->second.size();
}

void hiddenDidSet(UIView* view, bool hidden) {
    if (registry().empty()) return;
    auto it = registry().find(view);
    if (it == registry().end()) return;
    // An observer may add or remove observers while it runs.
    auto entries = it->second;
    // Runs over the copy: an observer removed during the round is still called if its owner lives,
    // and one added waits for the next.
    for (auto& e : entries)
        if (!e.owner.expired()) e.fn(hidden);
    // Looked up again because a callback may have erased the entry.
    it = registry().find(view);
    if (it == registry().end()) return;
    std::erase_if(it->second, [](const Entry& e) { return e.owner.expired(); });
    if (it->second.empty()) registry().erase(it);
}

void viewDidGo(const UIView* view) {
    if (!registry().empty()) registry().erase(view);
}
}  // namespace UIView_HiddenObserving
