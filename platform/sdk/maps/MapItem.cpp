/*
 * Records each request to open the maps app in a list held by a singleton and hands out copies of
 * that list; launches nothing itself.
 */
#include "platform/sdk/maps/MapItem.h"

#include "platform/sdk/journal/SDKJournal.h"

namespace {
struct Openings : NSObject {
    std::vector<MKMapItem::Opening> list;
};
}  // namespace

Ref<MKMapItem> MKMapItem::mapItemForCurrentLocation() {
    auto item = make<MKMapItem>();
    item->isCurrentLocation = true;
    return item;
}

bool MKMapItem::openMapsWithItems(const std::vector<Ref<MKMapItem>>& items, const LaunchOptions& options) {
    SDKJournal::shared()->record("mapkit", "openMapsWithItems");
    Singletons::shared<Openings>()->list.push_back({items, options});
    // An empty list is recorded too, but answered with false.
    return !items.empty();
}

std::vector<MKMapItem::Opening> MKMapItem::openings() { return Singletons::shared<Openings>()->list; }
