/*
 * Answers geocoding, reverse geocoding, suggestion and place searches from the gazetteer. A
 * request is journalled, refused with false if its input is unusable, and otherwise looked up at
 * once; answerLater then queues the delegate's callback, so only the delivery waits for the main
 * queue. A scripted error held by the shared MapSearchService is used up by the first accepted
 * request of whichever search, while refused requests leave it in place.
 */
#include "platform/sdk/maps/MapSearch.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/location/Gazetteer.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace {
// Answers later on the main queue, to the delegate the search has then.
template <class Search, class Delegate, class Result>
void answerLater(const Ref<Search>& search, Ref<Result> result,
                 void (Delegate::*callback)(const Ref<Search>&, const Ref<Result>&, long)) {
    long error = MapSearchService::shared()->takeScriptedError();
    // A scripted error discards even a found result, and a missing result without a script becomes
    // code 5, so a delegate gets either a result with 0 or null with a nonzero code.
    if (error != MapSearchErrorNone) result = nullptr;
    else if (!result) error = MapSearchErrorResultNotFound;
    // Held weakly so that a queued answer does not keep its search alive.
    Weak<Search> weak = search;
    dispatch_async(dispatch_get_main_queue(), [weak, result, error, callback] {
        auto s = weak.lock();
        if (auto d = s ? s->delegate.lock() : nullptr) ((*d).*callback)(s, result, error);
    });
}

Ref<PoiInfo> poiOf(const GazetteerEntry& e) {
    auto poi = make<PoiInfo>();
    poi->name = e.name;
    poi->address = e.address();
    poi->city = e.city;
    poi->pt = e.location;
    return poi;
}
}  // namespace

Ref<MapSearchService> MapSearchService::shared() { return Singletons::shared<MapSearchService>(); }

long MapSearchService::takeScriptedError() {
    long code = nextError_;
    nextError_ = MapSearchErrorNone;
    return code;
}

bool GeoCodeSearch::geoCode(const GeoCodeSearchOption& option) {
    SDKJournal::shared()->record("maps", "geoCode");
    if (option.address.empty()) return false;
    Ref<GeoCodeResult> result;
    if (auto found = Gazetteer::shared()->geocode(option.address, option.city)) {
        result = make<GeoCodeResult>();
        result->location = found->location;
        result->address = found->address();
    }
    answerLater(self<GeoCodeSearch>(), result, &GeoCodeSearchDelegate::onGetGeoCodeResult);
    return true;
}

bool GeoCodeSearch::reverseGeoCode(const ReverseGeoCodeOption& option) {
    SDKJournal::shared()->record("maps", "reverseGeoCode");
    if (!CLLocationCoordinate2DIsValid(option.reverseGeoPoint)) return false;
    Ref<ReverseGeoCodeResult> result;
    if (auto found = Gazetteer::shared()->reverse(option.reverseGeoPoint)) {
        result = make<ReverseGeoCodeResult>();
        result->addressDetail = {found->province, found->city, found->district, found->street, found->number};
        result->address = found->address();
        result->location = found->location;
        // Lists the places sharing the found entry's district and city; distance from the point
        // plays no part.
        for (const auto& e : Gazetteer::shared()->entries())
            if (e.level == GazetteerEntry::Place && e.district == found->district && e.city == found->city)
                result->poiList.push_back(poiOf(e));
    }
    answerLater(self<GeoCodeSearch>(), result, &GeoCodeSearchDelegate::onGetReverseGeoCodeResult);
    return true;
}

bool SuggestionSearch::suggestionSearch(const SuggestionSearchOption& option) {
    SDKJournal::shared()->record("maps", "suggestionSearch");
    if (option.keyword.empty()) return false;
    Ref<SuggestionResult> result;
    auto found = Gazetteer::shared()->search(option.keyword, option.cityname, 10);
    if (!found.empty()) {
        result = make<SuggestionResult>();
        for (const auto& e : found) {
            result->keyList.push_back(e.name);
            result->cityList.push_back(e.city);
            // A district-level hit gets an empty string rather than no entry, which keeps index i
            // on the same hit in all four lists.
            result->districtList.push_back(e.level == GazetteerEntry::District ? "" : e.district);
            result->ptList.push_back(e.location);
        }
    }
    answerLater(self<SuggestionSearch>(), result, &SuggestionSearchDelegate::onGetSuggestionResult);
    return true;
}

bool PoiSearch::poiSearchInCity(const PoiCitySearchOption& option) {
    SDKJournal::shared()->record("maps", "poiSearchInCity");
    if (option.keyword.empty() || option.pageCapacity < 1 || option.pageIndex < 0) return false;
    auto gazetteer = Gazetteer::shared();
    std::string city = gazetteer->cityNamedIn(option.city);
    std::vector<GazetteerEntry> found;
    // The limit is the size of the whole gazetteer, so no hit is cut off before the city filter
    // and totalPoiNum counts them all.
    for (const auto& e : gazetteer->search(option.keyword, option.city, gazetteer->entries().size(), true))
        if (e.city == city) found.push_back(e);
    Ref<PoiResult> result;
    size_t first = static_cast<size_t>(option.pageIndex * option.pageCapacity);
    // A page past the end leaves the result null, which is answered as nothing found: with 23 hits
    // and 10 per page, page 3 would start at 30.
    if (first < found.size()) {
        result = make<PoiResult>();
        result->totalPoiNum = static_cast<long>(found.size());
        result->pageIndex = option.pageIndex;
        // Rounds up: 23 hits at 10 per page give (23 + 9) / 10 = 3 pages, the last (index 2)
        // holding 3.
        result->pageNum = (result->totalPoiNum + option.pageCapacity - 1) / option.pageCapacity;
        for (size_t i = first; i < found.size() && i < first + static_cast<size_t>(option.pageCapacity); ++i)
            result->poiInfoList.push_back(poiOf(found[i]));
        result->currPoiNum = static_cast<long>(result->poiInfoList.size());
    }
    answerLater(self<PoiSearch>(), result, &PoiSearchDelegate::onGetPoiResult);
    return true;
}
