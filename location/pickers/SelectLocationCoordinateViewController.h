#pragma once
// The address picker ("选择地址"): a point under a fixed pin at the map's centre and a detail
// text, typed, taken from a suggestion or filled in by reverse geocoding of the centre. The
// region row above the map shows province > city > district and opens the area list; "完成"
// checks the text against the point through the server's geocoder and hands the coordinate,
// the full address and the area id to `addressSelectedBlock`, then pops.
//
// Openers that must not include this header make it through its key:
//   kSelectLocationCoordinateViewController.make(editTitle, addressData, addressSelectedBlock)

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "location/service/LocationAddressFormat.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/maps/MapSearch.h"
#include "platform/sdk/maps/MapView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/bar/CustomSearchBar.h"
#include "ui/base/screens/BaseViewController.h"

class HUDView;

inline constexpr const char* kAddressNotFoundText = "未搜索到该地址，请拖动地图选择地址";

class SelectLocationCoordinateViewController : public BaseViewController,
                                               public MapViewDelegate,
                                               public GeoCodeSearchDelegate,
                                               public SuggestionSearchDelegate,
                                               public CustomSearchBarDelegate,
                                               public UITableViewDataSource,
                                               public UITableViewDelegate {
public:
    // Registers the maker through kSelectLocationCoordinateViewController.
    static void registerScreen();

    SelectLocationCoordinateViewController();
    ~SelectLocationCoordinateViewController() override;

    // --- set by the opener before the push
    std::optional<std::string> editTitle;
    // {"lat", "lng", optional "location_addr"}; null or an empty dictionary gives no point.
    Json addressData;
    std::function<void(const Json&)> addressSelectedBlock;

    // --- state
    CLLocationCoordinate2D location{0, 0};
    MapCoordinateSpan currentSpan{0.02, 0.02};
    bool isAddressSearch = false;
    const std::string& provinceStr() const { return provinceStr_; }
    const std::string& cityStr() const { return cityStr_; }
    const std::string& districtStr() const { return districtStr_; }
    void setProvinceStr(const std::string& text);
    void setCityStr(const std::string& text);
    void setDistrictStr(const std::string& text);
    std::string areaId;
    std::vector<std::string> keyList, cityList, districtList;
    long suggestionCount = 0;
    Ref<SuggestionResult> suggestResult;
    GeoCodeSearchOption geoOption;
    ReverseGeoCodeOption reverseGeoOption;
    Ref<GeoCodeSearch> geoSearch();
    Ref<SuggestionSearch> suggestSearch();

    // --- views
    Ref<UIView> headView;
    Ref<UIButton> cityButton;  // the region row
    Ref<UILabel> cityLabel;
    Ref<CustomSearchBar> searchBar;
    Ref<UIView> mapViewContanier;
    Ref<MapView> mapView;
    Ref<UIButton> locationPoint;
    Ref<UIButton> myLocationButton;
    Ref<UITableView> suggestionView;

    // --- operations
    void setLocation(CLLocationCoordinate2D coordinate);
    // "lng,lat" (longitude first) to a coordinate; (0, 0) for text that is not two numbers.
    static CLLocationCoordinate2D _locationFromStr(const std::string& text);
    void locateCurrentMapCenter();
    void locateAnimation();
    void getCoordinateFromAnnotation(CLLocationCoordinate2D coordinate);
    void updateCoorAdressContent();
    void refreshViewWithLocationInfo(const Json& info, bool needUpdateLocation);
    void _updateCityAreaWithList(const Json& list);
    void updateCityLabelContent();
    // The server geocoder; `completion` (when set) gets the reply's result, or null for a reply
    // whose code is not 1. The first argument is not consulted.
    void _getCoordinate(bool unused, bool save, const std::string& address, const std::string& city,
                        std::function<void(const Json&)> completion);
    virtual void saveAddress();
    void uploadAddress();
    void resetCurrentUserLocation();
    void selectCityArea();
    void baidumapSearchKey(const std::string& text);
    void textFieldDidChange(const Ref<UITextField>& textField);

    // --- screen
    void viewDidLoad() override;
    void setUpView() override;
    void viewDidAppealedFistHangdle() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    // --- map and searches
    void mapViewDidFinishLoading(const Ref<MapView>& mapView) override;
    void mapView_regionDidChangeAnimated(const Ref<MapView>& mapView, bool animated) override;
    void onGetGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<GeoCodeResult>& result, long error) override;
    void onGetReverseGeoCodeResult(const Ref<GeoCodeSearch>& searcher, const Ref<ReverseGeoCodeResult>& result,
                                   long error) override;
    void onGetSuggestionResult(const Ref<SuggestionSearch>& searcher, const Ref<SuggestionResult>& result, long error) override;

    // --- the bar's text field
    void textFieldDidBeginEditing(const Ref<UITextField>& textField) override;
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    void textFieldDidEndEditing(const Ref<UITextField>& textField) override;
    void searchBarCancelButtonClicked(const Ref<CustomSearchBar>& bar) override;
    void styleBtnAction(const Ref<UIButton>& button) override { (void)button; }

    // --- the suggestion list
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

protected:
    LocationAddressFormat::Region region() const;

private:
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void moveSuggestionView(const NSNotification& note, CGFloat keyboardHeight);
    void hideSuggestions();
    std::string fieldText() const;
    void setFieldText(const std::string& text);
    // The coordinate of the map view's centre point.
    CLLocationCoordinate2D mapCentre() const;

    std::string provinceStr_, cityStr_, districtStr_;
    Ref<GeoCodeSearch> geoSearch_;
    Ref<SuggestionSearch> suggestSearch_;
};
