#pragma once
// The load slots of the views that load remote images, one per view and key (for a button:
// which picture of which state). A slot lets only its latest load complete; slots of views
// that are gone are dropped as new ones are made. Main thread only, as every view.

#include <map>
#include <utility>

#include "platform/net/ImageDownloader.h"

template <class View, class Key> class WebCacheSlots {
public:
    Ref<ImageLoadSlot> slotFor(const Ref<View>& view, const Key& key, bool create) {
        std::erase_if(slots_, [](const auto& entry) { return entry.second.view.expired(); });
        auto it = slots_.find({view.get(), key});
        if (it != slots_.end()) return it->second.slot;
        if (!create) return nullptr;
        auto slot = make<ImageLoadSlot>();
        slots_[{view.get(), key}] = {view, slot};
        return slot;
    }

private:
    struct Binding {
        Weak<View> view;
        Ref<ImageLoadSlot> slot;
    };
    std::map<std::pair<const View*, Key>, Binding> slots_;
};
