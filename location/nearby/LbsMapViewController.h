#pragma once
// The map page of the nearby teachers ("地图模式"): the search centre's pin, the teachers and
// clusters the server returns for the centre and radius, a locate button and a search-area
// button. Only the reply of the latest request changes the lists and the pins.

#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "location/nearby/filters/LbsFilterView.h"
#include "location/nearby/LbsTeacherGroupModel.h"
#include "location/nearby/LbsTeacherInfoView.h"
#include "location/nearby/LbsTeacherList.h"
#include "location/nearby/NearTeacherViewController.h"
#include "platform/sdk/maps/MapLocationService.h"
#include "platform/sdk/maps/MapView.h"
#include "platform/uikit/alerts/CustomViewActionSheet.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"

inline constexpr const char* kLbsSearchAreaTitle = "查看屏幕内的老师";

class LbsMapViewController : public BaseViewController,
                             public MapViewDelegate,
                             public MapLocationServiceDelegate,
                             public UIAlertViewDelegate,
                             public LbsTeacherListDelegate {
public:
    Weak<NearTeacherViewController> parentVC;
    // The filter values of the nearby-teachers screen, shared with its list.
    Ref<Json> filtDic = std::make_shared<Json>(Json::object());
    // The filter bar of the nearby-teachers screen: while its panel is open the page does not
    // reload on appearing.
    Weak<LbsFilterView> lbsFilterView;
    // Told when a teacher card is shown or hidden.
    std::function<void(bool shown)> teacherInfoChanged;
    bool needRefresh = true;
    bool isShowTeacherInfo = false;

    std::vector<Ref<TeacherModel>> teacherArray;
    std::vector<Ref<LbsTeacherGroupModel>> groupArray;
    int64_t totalNum = 0, map_total_number = 0;

    // The dimming layer over the page with the teacher card on it, while a card is shown.
    Ref<UIView> backgroundView;
    Ref<LbsTeacherInfoView> infoView;
    // The bottom sheet with a group pin's teacher list; a tap outside the list closes it.
    Ref<CustomViewActionSheet> actionSheet;
    Ref<LbsTeacherList> teacherList;
    Ref<MapView> mapView;
    Ref<MapLocationService> locationService;
    Ref<PointAnnotation> centerAnnotation;
    Ref<UIButton> locateBtn, searchBtn;
    bool isShowSearchInfo = false;

    // The search-area button's title after a search.
    static std::string searchInfoTitle(double radiusKm, int64_t total, int64_t shown);
    // Half the ground distance of the visible height, in kilometres.
    double radiusFromMap() const;

    void viewDidLoad() override;
    void setUpView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void reloadData() { requestServer(); }
    void requestServer() override;
    void handleDataToUpdateView() override;
    void updateMapviewVisibleRegion();
    void updateSearchBtn();
    void searchAreaAction();
    void locateAction();
    void infoTap();
    void backgroundViewTap();
    void dismissActionSheet();
    void lbsteacherList_didSelectTeacher(const Ref<LbsTeacherList>& list, const Ref<TeacherModel>& teacher) override;
    // The teacher's detail link through the router, else the teacher page by number.
    void openTeacher(const Ref<TeacherModel>& teacher);

    Ref<AnnotationView> mapView_viewForAnnotation(const Ref<MapView>& mapView, const Ref<MapAnnotation>& annotation) override;
    void mapView_regionWillChangeAnimated(const Ref<MapView>& mapView, bool animated) override;
    void mapView_didSelectAnnotationView(const Ref<MapView>& mapView, const Ref<AnnotationView>& view) override;
    void mapview_onLongClick(const Ref<MapView>& mapView, CLLocationCoordinate2D coordinate) override;
    void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) override;
    void didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) override;
    void didStopLocatingUser() override;
    void didFailToLocateUserWithError(const Ref<NSError>& error) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

private:
    void requestServer(CLLocationCoordinate2D centre);
    void setDelegates(bool set);
    void showTeacherCard(const Ref<TeacherModel>& teacher, CLLocationCoordinate2D at);
    void showGroupList(const Ref<LbsTeacherGroupModel>& group);
    void closeTeacherCard();
    long latestRequest_ = 0;
};
