/*
 * Runs at most one location fix at a time, next to any number of independent place lookups. A fix
 * starts the location service, and its update either answers the callback at once or goes on to a
 * reverse geocode whose result answers it. Place lookups use neither: their closures wait in a map
 * under a request id until the network reply takes them out. Starting a fix cancels the previous
 * one but leaves pending lookups alone.
 */
#include "location/service/BaiduLocationHelper.h"

#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"

namespace {
Ref<NSError> displayError(const std::string& text, long code) { return make<NSError>(text, code, text); }
}  // namespace

Ref<BaiduLocationHelper> BaiduLocationHelper::shareInstance() { return Singletons::shared<BaiduLocationHelper>(); }

// The service object stays for reuse, while the search is discarded, so a late geocode result no
// longer matches `search` and is ignored.
void BaiduLocationHelper::closeFix() {
    callback = nullptr;
    if (service) service->stopUserLocationService();
    if (search) search->delegate.reset();
    search = nullptr;
}

void BaiduLocationHelper::closeNowLocation() {
    closeFix();
    pendingGeoInfo_.clear();
}

// The old fix is closed first because closing clears `callback`. Type and callback must be set
// before the service starts, since its updates read both.
void BaiduLocationHelper::startFix(LocationResultBlock block, int32_t fixType) {
    closeFix();
    type = fixType;
    callback = std::move(block);
    if (!service) {
        service = make<MapLocationService>();
        service->delegate = weakSelf<BaiduLocationHelper>();
    }
    service->startUserLocationService();
}

void BaiduLocationHelper::getNowLocationCooWithCallback(LocationResultBlock block) { startFix(std::move(block), 1); }
void BaiduLocationHelper::getNowLocationWithCallback(LocationResultBlock block) { startFix(std::move(block), 2); }

void BaiduLocationHelper::didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) {
    if (!callback) return;
    if (!userLocation || !userLocation->location) {
        // Runs a copy, because the closure may start or close a fix and so overwrite `callback`
        // while it is still executing.
        auto block = callback;
        block(Json(), displayError(kLocationErrorNoAddress, -1));
        return;
    }
    // Kept in a field because the reverse geocode answer takes its lat and lng from here, not from
    // the result.
    coordinate = userLocation->location->coordinate;
    if (type == 1) {
        auto block = callback;
        block(Json{{"lat", coordinate.latitude}, {"lng", coordinate.longitude}}, nullptr);
    } else {
        if (!search) {
            search = make<GeoCodeSearch>();
            search->delegate = weakSelf<BaiduLocationHelper>();
        }
        search->reverseGeoCode(ReverseGeoCodeOption{coordinate});
    }
    if (service) service->stopUserLocationService();
}

void BaiduLocationHelper::onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<ReverseGeoCodeResult>& result,
                                                    long error) {
    // Only the search of the pending fix answers it.
    if (!callback || searcher != search) return;
    auto block = callback;
    if (error != 0 || !result) {
        block(Json(), displayError(kLocationErrorNoReverse, error));
        return;
    }
    block(Json{{"lng", coordinate.longitude},
               {"lat", coordinate.latitude},
               {"title", result->address},
               {"city", result->addressDetail.city},
               {"province", result->addressDetail.province},
               {"district", result->addressDetail.district}},
          nullptr);
}

// Drops the service as well, so the next fix builds a new one and sets its delegate again.
void BaiduLocationHelper::didFailToLocateUserWithError(const Ref<NSError>& error) {
    if (service) {
        service->stopUserLocationService();
        service->delegate.reset();
        service = nullptr;
    }
    if (auto block = callback) block(Json(), error);
}

void BaiduLocationHelper::getLocationCityWithLocation(CLLocationCoordinate2D c, LocationResultBlock block) {
    geoInfo(c, std::move(block));
}

void BaiduLocationHelper::geoInfo(CLLocationCoordinate2D c, LocationResultBlock block) {
    long id = ++geoInfoRequests_;
    pendingGeoInfo_[id] = std::move(block);
    // Held weakly so that an outstanding request doesn't keep the helper alive.
    Weak<BaiduLocationHelper> weak = weakSelf<BaiduLocationHelper>();
    // The answer goes to this request's own closure, unless it was cancelled meanwhile.
    auto take = [weak, id]() -> LocationResultBlock {
        auto me = weak.lock();
        if (!me) return nullptr;
        auto found = me->pendingGeoInfo_.find(id);
        if (found == me->pendingGeoInfo_.end()) return nullptr;
        // Moved out and erased before it runs, so each closure answers at most once and may itself
        // start or cancel lookups.
        auto taken = std::move(found->second);
        me->pendingGeoInfo_.erase(found);
        return taken;
    };
    APIClient::networkLbsGeoInfoWithLng(
        Json(c.longitude), Json(c.latitude),
        [take](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto block = take();
            if (!block) return;
            // A failure code without a message gives a null result and a null error, so callers
            // must expect both to be null.
            if (response->code == ResponseCodeSuccess) block(response->result, nullptr);
            else if (!response->message.empty()) block(Json(), displayError(response->message, response->code));
            else block(Json(), nullptr);
        },
        [take](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (auto block = take()) block(Json(), error);
        });
}
