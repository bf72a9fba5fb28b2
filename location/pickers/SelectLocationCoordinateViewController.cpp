/*
 * Lets the user settle an address by moving a map under a fixed pin, typing, choosing a suggestion
 * or picking an area. When the map's region changes, mapView_regionDidChangeAnimated looks up the
 * street and the region for the new centre. isAddressSearch protects typed text: while it is set,
 * a move does not replace the field with a street name. Saving geocodes the text once more,
 * compares the result with location and hands coordinates and address to addressSelectedBlock. The
 * geocoder's delegate is cleared after each result, so it must be attached again before the next
 * request.
 */
#include "location/pickers/SelectLocationCoordinateViewController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIAlertView+Block.h"
#include "location/service/BaiduLocationHelper.h"
#include "location/pickers/LocationListController.h"
#include "location/service/LocationServer.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kSuggestionCellId = "suggestionCell";
constexpr double kSpanLimit = 0.02;

Ref<UIColor> rgb(double r, double g, double b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }

// Longitude comes first, and the texts built here are read back by _locationFromStr in that order:
// 121.47 and 31.23 give "121.47,31.23".
std::string lngLatText(const Json& point) { return fmt::format("{},{}", jsonDouble(point, "lng"), jsonDouble(point, "lat")); }
}  // namespace

// Registers a maker under a screen key, so a caller can open the picker without including this
// class. The three values are only stored here; they are read once the view has loaded.
void SelectLocationCoordinateViewController::registerScreen() {
    kSelectLocationCoordinateViewController.registerMaker(
        [](std::optional<std::string> editTitle, Json addressData, std::function<void(const Json&)> block) {
            auto picker = make<SelectLocationCoordinateViewController>();
            picker->editTitle = std::move(editTitle);
            picker->addressData = std::move(addressData);
            picker->addressSelectedBlock = std::move(block);
            return std::static_pointer_cast<UIViewController>(picker);
        });
}

SelectLocationCoordinateViewController::SelectLocationCoordinateViewController() { hidesBottomBarWhenPushed = true; }

// The searches are made on first use and the map and search bar in setUpView, so any of them may
// still be null here.
SelectLocationCoordinateViewController::~SelectLocationCoordinateViewController() {
    if (geoSearch_) geoSearch_->delegate.reset();
    if (suggestSearch_) suggestSearch_->delegate.reset();
    if (mapView) mapView->delegate.reset();
    if (searchBar && searchBar->textField) searchBar->textField->delegate.reset();
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

// The delegate set here lasts only until the first result or until the screen disappears. Callers
// therefore attach it again before each request.
Ref<GeoCodeSearch> SelectLocationCoordinateViewController::geoSearch() {
    if (!geoSearch_) {
        geoSearch_ = make<GeoCodeSearch>();
        geoSearch_->delegate = weakSelf<SelectLocationCoordinateViewController>();
    }
    return geoSearch_;
}

// The result callback does not clear this delegate, so baidumapSearchKey can search on each change
// of the text without attaching it again.
Ref<SuggestionSearch> SelectLocationCoordinateViewController::suggestSearch() {
    if (!suggestSearch_) {
        suggestSearch_ = make<SuggestionSearch>();
        suggestSearch_->delegate = weakSelf<SelectLocationCoordinateViewController>();
    }
    return suggestSearch_;
}

// --- screen

void SelectLocationCoordinateViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    // An address in addressData wins over the title passed to the maker. The outcome fills the
    // text field, and uploadAddress compares against it to see whether the address has changed.
    if (auto given = jsonOptString(addressData, "location_addr"); given && !given->empty()) editTitle = *given;
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<SelectLocationCoordinateViewController>();
    center->addObserver(me, &SelectLocationCoordinateViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &SelectLocationCoordinateViewController::keyboardWillHide, UIKeyboardWillHideNotification);
}

void SelectLocationCoordinateViewController::setUpView() {
    setTitle("选择地址");
    auto me = self<SelectLocationCoordinateViewController>();
    auto done = UIButton::buttonWithType(UIButtonTypeCustom);
    done->setFrame(CGRectMake(0, 0, 40, 30));
    done->setTitle("完成", UIControlStateNormal);
    done->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    done->setTitleColor(rgb(255, 127, 0), UIControlStateNormal);
    done->addTarget(me, &SelectLocationCoordinateViewController::saveAddress, UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(done)));

    const CGRect b = view()->bounds();
    const Ref<UIColor> line = rgb(241, 241, 241);
    // The 88 points hold the region row, 44 high, and the search bar, which runs from 51 to 81
    // inside it. The map area therefore starts at 64 + 88 = 152.
    headView = make<UIView>(CGRectMake(0, 64, b.size.width, 88));
    headView->setBackgroundColor(vx_grey_100());
    UIView_Borders::addBottomBorderWithHeight(headView, 0.5, line);
    view()->addSubview(headView);

    cityButton = UIButton::buttonWithType(UIButtonTypeCustom);
    cityButton->setFrame(CGRectMake(0, 0, b.size.width, 44));
    cityButton->setBackgroundColor(UIColor::whiteColor());
    UIView_Borders::addBottomBorderWithHeight(cityButton, 0.5, line);
    cityButton->addTarget(me, &SelectLocationCoordinateViewController::selectCityArea, UIControlEventTouchUpInside);
    headView->addSubview(cityButton);
    cityLabel = make<UILabel>(CGRectMake(20, 0, b.size.width - 40, 44));
    cityLabel->textAlignment = NSTextAlignmentLeft;
    cityLabel->setFont(UIFont::systemFontOfSize(14));
    cityLabel->textColor = rgb(102, 102, 102);
    cityLabel->setBackgroundColor(UIColor::clearColor());
    // The label covers most of the button, so it has to let touches through to it.
    cityLabel->userInteractionEnabled = false;
    cityButton->addSubview(cityLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("icon_arrow_black_right"));
    // (44 - 13) / 2 = 15.5 centres the arrow vertically in the row.
    arrow->setFrame(CGRectMake(CGRectGetMaxX(cityLabel->frame()), 15.5, 7, 13));
    arrow->userInteractionEnabled = false;
    cityButton->addSubview(arrow);

    searchBar = make<CustomSearchBar>(CGRectMake(10, 51, b.size.width - 20, 30));
    searchBar->setDelegate(weakSelf<SelectLocationCoordinateViewController>());
    searchBar->setBackgroundColor(UIColor::whiteColor());
    searchBar->setSearchIconImage(UIImage::imageNamed("ic_search_gray_n"));
    searchBar->layer()->borderWidth = 1;
    searchBar->layer()->borderColor = vx_grey_300();
    searchBar->layer()->cornerRadius = 2;
    searchBar->textField->placeholder = std::string("请输入详细地址");
    searchBar->textField->textColor = vx_grey_600();
    searchBar->textField->font = UIFont::systemFontOfSize(13);
    searchBar->textField->accessibilityIdentifier = "address.search";
    searchBar->textField->addTarget(me, &SelectLocationCoordinateViewController::textFieldDidChange,
                                    UIControlEventEditingChanged);
    headView->addSubview(searchBar);

    const CGFloat top = CGRectGetMaxY(headView->frame());
    // Takes what is left below the head: a view 667 high leaves 667 - 152 = 515 points.
    mapViewContanier = make<UIView>(CGRectMake(0, top, b.size.width, b.size.height - top));
    view()->addSubview(mapViewContanier);
    const CGRect inside = mapViewContanier->bounds();
    mapView = make<MapView>(inside);
    mapView->setZoomLevel(14);
    mapView->delegate = weakSelf<SelectLocationCoordinateViewController>();
    mapView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    mapViewContanier->addSubview(mapView);

    myLocationButton = UIButton::buttonWithType(UIButtonTypeCustom);
    myLocationButton->setFrame(CGRectMake(15, inside.size.height - 25 - 44, 44, 44));
    myLocationButton->setBackgroundImage(UIImage::imageNamed("ic_lbs_location_n"), UIControlStateNormal);
    myLocationButton->addTarget(me, &SelectLocationCoordinateViewController::resetCurrentUserLocation,
                                UIControlEventTouchUpInside);
    mapViewContanier->addSubview(myLocationButton);

    // The pin's tip, at the bottom of its image, marks the map's centre.
    Ref<UIImage> pin = UIImage::imageNamed("ic_location");
    const CGSize pinSize = pin->size();
    locationPoint = UIButton::buttonWithType(UIButtonTypeCustom);
    locationPoint->setFrame(CGRectMake(0, 0, pinSize.width, pinSize.height));
    // The upper half of the pin image lies outside the button and would be cut off by clipping.
    locationPoint->setClipsToBounds(false);
    locationPoint->setCenter(CGPointMake(inside.size.width / 2, inside.size.height / 2));
    auto pinImage = make<UIImageView>(pin);
    pinImage->contentMode = UIViewContentModeScaleAspectFit;
    pinImage->setFrame(CGRectMake(0, 0, pinSize.width, pinSize.height));
    // The vertical centre works out to 0, the button's top edge, which puts the image's lower edge
    // at the button's own centre. With a pin 40 high the image spans -20 to 20, and the tip at 20
    // falls on the middle of the container.
    pinImage->setCenter(CGPointMake(pinSize.width / 2, pinSize.height / 2 - pinSize.height / 2));
    locationPoint->addSubview(pinImage);
    mapViewContanier->addSubview(locationPoint);

    // Uses the container's frame, which fits because both views have the same parent. Being added
    // last, the list covers the map when it is shown.
    suggestionView = make<UITableView>(mapViewContanier->frame(), UITableViewStylePlain);
    suggestionView->setHidden(true);
    suggestionView->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.3));
    // An empty footer keeps the table from drawing separator lines for rows that do not exist.
    suggestionView->setTableFooterView(make<UIView>());
    suggestionView->setDataSource(weakSelf<SelectLocationCoordinateViewController>());
    suggestionView->setDelegate(me);
    view()->addSubview(suggestionView);
}

// Puts the starting address in the field; without one the field is emptied.
void SelectLocationCoordinateViewController::viewDidAppealedFistHangdle() { setFieldText(editTitle.value_or("")); }

void SelectLocationCoordinateViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // viewWillDisappear takes the delegate away, so coming back from another screen has to restore
    // it, or map moves would no longer be reported.
    mapView->delegate = weakSelf<SelectLocationCoordinateViewController>();
    mapView->viewWillAppear();
}

void SelectLocationCoordinateViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    mapView->viewWillDisappear();
    // Closes a running position request, whose reply would otherwise move the map after the screen
    // has gone.
    BaiduLocationHelper::shareInstance()->closeNowLocation();
    mapView->delegate.reset();
    // Uses the member rather than geoSearch(), which would create a geocoder only to detach it.
    if (geoSearch_) geoSearch_->delegate.reset();
}

// Ending the edit also closes the suggestions, through textFieldDidEndEditing.
void SelectLocationCoordinateViewController::touchesBegan(const UITouchSet&, const Ref<UIEvent>&) { view()->endEditing(true); }

std::string SelectLocationCoordinateViewController::fieldText() const { return searchBar->textField->text(); }

void SelectLocationCoordinateViewController::setFieldText(const std::string& text) { searchBar->textField->setText(text); }

// A view's centre is given in the coordinates of its superview, so the conversion names the
// container as the source view and not the map.
CLLocationCoordinate2D SelectLocationCoordinateViewController::mapCentre() const {
    return mapView->convertPoint_toCoordinateFromView(mapView->center(), mapViewContanier);
}

// --- the region

LocationAddressFormat::Region SelectLocationCoordinateViewController::region() const {
    return {provinceStr_, cityStr_, districtStr_, areaId};
}

// This setter and the next two redraw the region row at once, so a change to one part cannot leave
// old text on screen.
void SelectLocationCoordinateViewController::setProvinceStr(const std::string& text) {
    provinceStr_ = text;
    updateCityLabelContent();
}

void SelectLocationCoordinateViewController::setCityStr(const std::string& text) {
    cityStr_ = text;
    updateCityLabelContent();
}

void SelectLocationCoordinateViewController::setDistrictStr(const std::string& text) {
    districtStr_ = text;
    updateCityLabelContent();
}

void SelectLocationCoordinateViewController::updateCityLabelContent() {
    // The label is null until setUpView has run, and a setter may be called before that.
    if (cityLabel) cityLabel->setText(LocationAddressFormat::regionRowText(region()));
}

// An empty list or a value of another type leaves the region as it was, so a reply without an area
// does not blank the row.
void SelectLocationCoordinateViewController::_updateCityAreaWithList(const Json& list) {
    if (!(list.is_array() || list.is_object()) || list.empty()) return;
    auto found = LocationAddressFormat::regionFromAreaList(list);
    setProvinceStr(found.province);
    setCityStr(found.city);
    setDistrictStr(found.district);
    areaId = found.areaId;
}

// Takes over the region from a reply about a place. Clearing isAddressSearch ends the protection
// of typed text, so the next map move writes a street name into the field again.
void SelectLocationCoordinateViewController::refreshViewWithLocationInfo(const Json& info, bool needUpdateLocation) {
    isAddressSearch = false;
    const Json& area = jsonValue(info, "area");
    if (area.is_object() && !area.empty()) {
        _updateCityAreaWithList(area);
        updateCityLabelContent();
    }
    // Optional because setLocation moves the map, and a move starts a new lookup.
    // updateCoorAdressContent passes false, as its reply describes the centre the map already
    // shows.
    if (needUpdateLocation) setLocation(_locationFromStr(lngLatText(jsonValue(info, "location"))));
}

void SelectLocationCoordinateViewController::updateCoorAdressContent() {
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    BaiduLocationHelper::shareInstance()->getLocationCityWithLocation(
        mapCentre(), [weak](const Json& info, const Ref<NSError>& error) {
            auto me = weak.lock();
            if (!me) return;
            if (error) {
                // An error is shown in its own words only if it names a domain other than Core
                // Location's; the rest get the general text.
                bool own = !error->domain.empty() && error->domain != "kCLErrorDomain";
                HUDView::showError(own ? error->localizedDescription : "定位失败", me->view());
                return;
            }
            me->refreshViewWithLocationInfo(info, false);
        });
}

// --- moving the map

CLLocationCoordinate2D SelectLocationCoordinateViewController::_locationFromStr(const std::string& text) {
    // Text that cannot be read gives 0, 0. saveAddress turns down a latitude of 0, so such a point
    // is not saved.
    return LocationAddressFormat::locationFromStr(text).value_or(CLLocationCoordinate2D{0, 0});
}

// Moves the map with a span of at most kSpanLimit on each axis: a map span of 0.05 by 0.01 becomes
// 0.02 by 0.01. Once either axis equals the limit, the stored span is used again, until
// mapView_regionDidChangeAnimated replaces it. The exact comparison works because std::min returns
// the constant itself. Setting a region also changes the zoom, so callers that want to keep the
// level read it beforehand and set it again afterwards.
void SelectLocationCoordinateViewController::setLocation(CLLocationCoordinate2D coordinate) {
    location = coordinate;
    if (currentSpan.latitudeDelta != kSpanLimit && currentSpan.longitudeDelta != kSpanLimit) {
        MapCoordinateSpan span = mapView->region().span;
        currentSpan = MapCoordinateSpanMake(std::min(span.latitudeDelta, kSpanLimit), std::min(span.longitudeDelta, kSpanLimit));
    }
    mapView->setRegion(MapCoordinateRegionMake(coordinate, currentSpan), false);
}

void SelectLocationCoordinateViewController::mapViewDidFinishLoading(const Ref<MapView>&) {
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    // Waits a tenth of a second, then chooses the starting place: given coordinates first, then a
    // geocoded title, then the user's own position.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 10), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (!me) return;
        if (me->addressData.is_object() && !me->addressData.empty()) {
            me->setLocation(_locationFromStr(lngLatText(me->addressData)));
        } else if (me->editTitle && !me->editTitle->empty()) {
            // Keeps the title in the field when the map moves to the place found for it.
            me->isAddressSearch = true;
            me->_getCoordinate(false, false, *me->editTitle, "", nullptr);
        } else {
            me->resetCurrentUserLocation();
        }
    });
}

// The span is stored first, so a later setLocation starts from what the map shows now. Giving up
// the keyboard at the end also closes the suggestions.
void SelectLocationCoordinateViewController::mapView_regionDidChangeAnimated(const Ref<MapView>& map, bool) {
    currentSpan = map->region().span;
    locateCurrentMapCenter();
    searchBar->textField->resignFirstResponder();
}

// Starts two separate lookups for the centre: the geocoder fills the field and location, while
// BaiduLocationHelper fills the region row. The first is left out during an address search,
// because setLocation has already recorded the point and the typed text should stay.
void SelectLocationCoordinateViewController::locateCurrentMapCenter() {
    locateAnimation();
    if (!isAddressSearch) getCoordinateFromAnnotation(mapView->centerCoordinate());
    updateCoorAdressContent();
}

// Lifts the pin 20 points and lets it fall back, a quarter of a second each way. Beginning from
// the current state lets a new move take over a running animation without a jump. The blocks hold
// the pin and not the controller.
void SelectLocationCoordinateViewController::locateAnimation() {
    Ref<UIButton> pin = locationPoint;
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState,
        [pin] { pin->setTransform(CGAffineTransformMakeTranslation(0, -20)); },
        [pin](bool) { UIView::animateWithDuration(0.25, [pin] { pin->setTransform(CGAffineTransformIdentity); }); });
}

void SelectLocationCoordinateViewController::getCoordinateFromAnnotation(CLLocationCoordinate2D coordinate) {
    reverseGeoOption.reverseGeoPoint = coordinate;
    // The previous result cleared the delegate; unless it is attached again, the reply would reach
    // no one.
    geoSearch()->delegate = weakSelf<SelectLocationCoordinateViewController>();
    mapView->delegate = weakSelf<SelectLocationCoordinateViewController>();
    geoSearch()->reverseGeoCode(reverseGeoOption);
}

void SelectLocationCoordinateViewController::onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher,
                                                                       const Ref<ReverseGeoCodeResult>& result, long error) {
    // On an error or an empty address, location and the field keep their values. On success the
    // field gets only street and number, since uploadAddress puts the region in front.
    if (error == MapSearchErrorNone && result && !result->address.empty()) {
        location = result->location;
        setFieldText(result->addressDetail.streetName + result->addressDetail.streetNumber);
    }
    searcher->delegate.reset();
}

// Answers the geocode that selectCityArea starts. A place that is not found is reported to the
// user, while other errors only take down messages still showing on the view.
void SelectLocationCoordinateViewController::onGetGeoCodeResult(const Ref<GeoCodeSearch>& searcher,
                                                                const Ref<GeoCodeResult>& result, long error) {
    if (error == MapSearchErrorResultNotFound) {
        HUDView::showMessage(kAddressNotFoundText, view());
    } else if (error != MapSearchErrorNone || !result) {
        for (const auto& sub : view()->subviews())
            if (auto hud = std::dynamic_pointer_cast<HUDView>(sub)) hud->hide(true);
    } else {
        // Read before setLocation and put back after it, so the map moves without changing its
        // zoom level.
        float zoom = mapView->zoomLevel();
        setLocation(result->location);
        mapView->setZoomLevel(zoom);
    }
    searcher->delegate.reset();
}

// --- the server's geocoder and saving

void SelectLocationCoordinateViewController::_getCoordinate(bool, bool save, const std::string& address, const std::string& city,
                                                            std::function<void(const Json&)> completion) {
    // Geocodes an address through the server. With save false the map moves to the result; with
    // save true the map stays where it is and only completion receives the result. Blank text
    // returns at once and a failed request just shows its error; completion runs in neither case.
    std::string text = NSString_stringByTrimmingCharactersInSet(address, NSCharacterSet::whitespaceAndNewlineCharacterSet());
    if (text.empty()) return;
    // An empty city falls back to the one in the region row. With "上海市" there, the text "南京东路" is
    // sent as "上海市南京东路".
    std::string inCity = city.empty() ? cityStr_ : city;
    Ref<HUDView> hud = HUDView::showMessag("", view());
    float zoom = mapView->zoomLevel();
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    APIClient::networkLbsGeocoderWithAddress(
        Json(inCity.empty() ? text : inCity + text),
        [weak, hud, save, zoom, completion](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            if (response->code != ResponseCodeSuccess) {
                hud->showError(kAddressNotFoundText);
                // A null value tells the caller that no place was found, and saveAddress stops on
                // it.
                if (completion) completion(Json());
                return;
            }
            hud->hide(true);
            if (!save) {
                // Set again here because refreshViewWithLocationInfo may have cleared it while the
                // request was under way.
                me->isAddressSearch = true;
                const Json& point = jsonValue(response->result, "location");
                me->setLocation(CLLocationCoordinate2D{jsonDouble(point, "lat"), jsonDouble(point, "lng")});
                me->mapView->setZoomLevel(zoom);
            }
            if (completion) completion(response->result);
        },
        [weak, hud](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (weak.lock()) hud->showError(error ? error->localizedDescription : "");
        });
}

// Checks the text, then the chosen point, and only then geocodes the text to compare the two.
// uploadAddress runs only from the reply, or from the user's answer to the alert it raises.
void SelectLocationCoordinateViewController::saveAddress() {
    // White space alone is no address either.
    if (LocationAddressFormat::isBlankAddress(fieldText())) {
        HUDView::showMessage("详细地址不能为空", view());
        return;
    }
    if (location.latitude <= 0) {
        HUDView::showMessage("请先选择地址再保存", view());
        return;
    }
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    _getCoordinate(false, true, fieldText(), "", [weak](const Json& result) {
        auto me = weak.lock();
        if (!me || result.is_null()) return;
        const Json& found = jsonValue(result, "location");
        // Each axis is tested on its own against one degree. A pin at latitude 31.2 and a result
        // at 32.3 differ by 1.1 and are refused; a result at 32.0 passes.
        if (std::fabs(me->location.latitude - jsonDouble(found, "lat")) > 1.0 ||
            std::fabs(me->location.longitude - jsonDouble(found, "lng")) > 1.0) {
            make<UIAlertView>("提示", "地理位置和文字描述不匹配，请重新选择", nullptr, "确定")->show();
            return;
        }
        // A confidence other than 0 saves without asking; 0 leaves the decision to the user.
        if (jsonLong(result, "confidence") != 0) {
            me->uploadAddress();
            return;
        }
        auto alert =
            make<UIAlertView>("提示", "地理位置和地址精准度不高是否保存？", nullptr, "取消", std::vector<std::string>{"保存"});
        UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [weak](long index) {
            // Index 1 is "保存", as the cancel button has index 0. The weak pointer is locked again
            // because the picker may be gone by the time the alert is answered.
            if (auto picker = weak.lock(); picker && index == 1) picker->uploadAddress();
        });
    });
}

// Sends nothing itself: it gives the result to addressSelectedBlock and leaves the screen. The
// coordinates are those of the map's centre at this moment, not the value of location.
void SelectLocationCoordinateViewController::uploadAddress() {
    const CLLocationCoordinate2D centre = mapCentre();
    const std::string address = LocationAddressFormat::addressWithRegionPrefix(region(), fieldText());
    auto nav = navigationController();
    // The same address as at the start counts as no change, so the screen closes without calling
    // the block.
    if (editTitle && address == *editTitle) {
        if (nav) nav->popViewControllerAnimated(true);
        return;
    }
    Json result{{"lng", centre.longitude}, {"lat", centre.latitude}, {"location_addr", address}};
    // The key is present only when the area is known, so a receiver has to allow for its absence.
    if (!areaId.empty()) result["area_id"] = areaId;
    if (addressSelectedBlock) addressSelectedBlock(result);
    if (nav) nav->popViewControllerAnimated(true);
}

// --- the user's position and the area list

void SelectLocationCoordinateViewController::resetCurrentUserLocation() {
    auto server = LocationServer::shareInstance();
    // Without permission the user is warned and the map's present centre is looked up instead, so
    // the row and the field can still be filled.
    if (!server->authStatusLocationManager()) {
        server->locationServerEnableWarn();
        locateCurrentMapCenter();
        return;
    }
    cityLabel->setText("定位中...");
    setFieldText("");
    // With both axes at the limit, setLocation keeps this span instead of taking the map's own.
    currentSpan = MapCoordinateSpanMake(kSpanLimit, kSpanLimit);
    float zoom = mapView->zoomLevel();
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    BaiduLocationHelper::shareInstance()->getNowLocationCooWithCallback([weak, zoom](const Json& fix, const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) {
            // Code 1 gets the same warning as the missing permission above; other errors appear in
            // the region row.
            if (error->code == 1) LocationServer::shareInstance()->locationServerEnableWarn();
            else me->cityLabel->setText("定位失败");
            return;
        }
        // Only the map moves here. The "定位中..." text is replaced later, by the region lookup that
        // follows the move.
        me->setLocation(_locationFromStr(lngLatText(fix)));
        me->mapView->setZoomLevel(zoom);
    });
}

void SelectLocationCoordinateViewController::selectCityArea() {
    // A position that arrives while the area list is open would move the map away from the area
    // being picked.
    BaiduLocationHelper::shareInstance()->closeNowLocation();
    auto list = make<LocationListController>();
    list->maxLevel = 3;
    Weak<SelectLocationCoordinateViewController> weak = weakSelf<SelectLocationCoordinateViewController>();
    // The weak capture keeps the list from holding this picker alive. Calls made before the choice
    // is finished are ignored.
    list->callback = [weak](const Json& info, bool finished) {
        auto me = weak.lock();
        if (!me || !finished) return;
        // Has to come first, because the geocode below reads the new cityStr_ and districtStr_.
        // The field is then cleared, as its street belonged to the old area.
        me->_updateCityAreaWithList(jsonValue(info, "selectList"));
        me->setFieldText("");
        me->currentSpan = MapCoordinateSpanMake(kSpanLimit, kSpanLimit);
        me->geoOption.city = me->cityStr_;
        me->geoOption.address = me->districtStr_;
        // viewWillDisappear may have detached both delegates while the list was on top, and the
        // geocode needs them for its reply and for the move that follows.
        me->geoSearch()->delegate = weak;
        me->mapView->delegate = weak;
        me->geoSearch()->geoCode(me->geoOption);
    };
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(list));
    nav->setNavigationBarHidden(true, false);
    presentViewController(nav, true);
}

// --- suggestions

void SelectLocationCoordinateViewController::textFieldDidBeginEditing(const Ref<UITextField>& textField) {
    searchBar->setShowsCancelButton(true, true);
    // Searches with the text already in the field, so suggestions can appear before the first key
    // press.
    baidumapSearchKey(textField->text());
}

void SelectLocationCoordinateViewController::textFieldDidChange(const Ref<UITextField>& textField) {
    baidumapSearchKey(textField->text());
}

// Empty text starts no search. A running position request is closed because its reply would move
// the map, and a map move ends the editing.
void SelectLocationCoordinateViewController::baidumapSearchKey(const std::string& text) {
    if (text.empty()) return;
    BaiduLocationHelper::shareInstance()->closeNowLocation();
    suggestSearch()->suggestionSearch(SuggestionSearchOption{text, cityStr_});
}

void SelectLocationCoordinateViewController::onGetSuggestionResult(const Ref<SuggestionSearch>&,
                                                                   const Ref<SuggestionResult>& result, long error) {
    // Rebuilds three parallel lists in which one index means the same place. Keys A, B and C with
    // the cities "上海市", "" and "北京市" leave A and C and a count of 2.
    suggestionCount = 0;
    // A reply can arrive after editing has ended. The list is then not shown again, and it has no
    // rows because textFieldDidEndEditing has dropped suggestResult.
    const bool editing = searchBar->textField->isEditing();
    if (error != MapSearchErrorNone || !result) {
        if (editing) suggestResult = nullptr;
    } else {
        keyList.clear();
        cityList.clear();
        districtList.clear();
        for (size_t i = 0; i < result->keyList.size(); ++i) {
            std::string city = i < result->cityList.size() ? result->cityList[i] : "";
            // The city is needed later, when a chosen row is geocoded, so a place without one is
            // left out.
            if (city.empty()) continue;
            keyList.push_back(result->keyList[i]);
            cityList.push_back(city);
            districtList.push_back(i < result->districtList.size() ? result->districtList[i] : "");
            ++suggestionCount;
        }
        if (editing) {
            suggestResult = result;
            suggestionView->setHidden(false);
        }
    }
    suggestionView->reloadData();
}

long SelectLocationCoordinateViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    // suggestResult works as the switch: an error during editing, or the end of editing, sets it
    // to null and so empties the table, even though the lists may keep their old entries.
    return suggestResult ? suggestionCount : 0;
}

std::optional<CGFloat> SelectLocationCoordinateViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                                 const NSIndexPath&) {
    return 50;
}

Ref<UITableViewCell> SelectLocationCoordinateViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                             const NSIndexPath& indexPath) {
    auto cell = tableView->dequeueReusableCellWithIdentifier(kSuggestionCellId);
    // No class is registered for this identifier, so new cells are made here. The subtitle style
    // is what provides detailTextLabel.
    if (!cell) cell = make<UITableViewCell>(UITableViewCellStyleSubtitle, std::optional<std::string>(kSuggestionCellId));
    cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    auto row = static_cast<size_t>(indexPath.row);
    // One check covers all three lists, because they are filled together and have equal length.
    if (row < keyList.size()) {
        cell->textLabel()->setText(keyList[row]);
        cell->textLabel()->textColor = UIColor::blackColor();
        cell->detailTextLabel()->setText(cityList[row] + districtList[row]);
        cell->detailTextLabel()->textColor = UIColor::grayColor();
    }
    return cell;
}

// The field shows only the name of the place, while the geocode gets city, district and name.
// isAddressSearch is set before the request, so a map move in the meantime does not replace the
// name.
void SelectLocationCoordinateViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                               const NSIndexPath& indexPath) {
    auto row = static_cast<size_t>(indexPath.row);
    if (row >= keyList.size()) return;
    setFieldText(keyList[row]);
    isAddressSearch = true;
    _getCoordinate(false, false, districtList[row] + keyList[row], cityList[row], nullptr);
    hideSuggestions();
    view()->endEditing(true);
}

// Geocodes the typed text within the current city. Dropping editTitle makes uploadAddress treat
// the address as changed, even if it reads the same as before.
bool SelectLocationCoordinateViewController::textFieldShouldReturn(const Ref<UITextField>& textField) {
    isAddressSearch = true;
    _getCoordinate(false, false, textField->text(), "", nullptr);
    editTitle = std::nullopt;
    view()->endEditing(true);
    hideSuggestions();
    return true;
}

// Cancel, return, a touch on the view and a map move all lead here, so the tidying up of
// suggestions belongs in this method.
void SelectLocationCoordinateViewController::textFieldDidEndEditing(const Ref<UITextField>&) {
    searchBar->setShowsCancelButton(false, true);
    suggestResult = nullptr;
    hideSuggestions();
}

// Keeps the typed text; textFieldDidEndEditing does the rest.
void SelectLocationCoordinateViewController::searchBarCancelButtonClicked(const Ref<CustomSearchBar>&) {
    view()->endEditing(true);
}

void SelectLocationCoordinateViewController::hideSuggestions() { suggestionView->setHidden(true); }

// --- keyboard

void SelectLocationCoordinateViewController::keyboardWillShow(const NSNotification& note) {
    // Takes the keyboard's end frame, which gives its height after the animation has finished.
    moveSuggestionView(note, UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey).size.height);
}

void SelectLocationCoordinateViewController::keyboardWillHide(const NSNotification& note) { moveSuggestionView(note, 0); }

// Starts from the container's frame and not from the list's own, so repeated notifications do not
// shrink the list twice. A container 515 high and a keyboard of 216 give 299, and a height of 0
// restores the full size.
void SelectLocationCoordinateViewController::moveSuggestionView(const NSNotification& note, CGFloat keyboardHeight) {
    // A missing duration counts as 0, so the frame then changes at once.
    const double duration = jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey)).value_or(0);
    const long curve = static_cast<long>(jsonAsDouble(jsonValue(note.userInfo, UIKeyboardAnimationCurveUserInfoKey)).value_or(0));
    CGRect frame = mapViewContanier->frame();
    frame.size.height -= keyboardHeight;
    Ref<UITableView> list = suggestionView;
    // UIKit keeps the animation curve in the option bits from 16 upward, so curve 7 becomes
    // 458752. This makes the list move in step with the keyboard.
    UIView::animateWithDuration(
        duration, 0, static_cast<UIViewAnimationOptions>(curve) << 16, [list, frame] { list->setFrame(frame); }, nullptr);
}
