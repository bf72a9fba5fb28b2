#pragma once
// The centre and radius of the nearby-teachers search ("选择地址"): the map's centre under a
// fixed pin, an orange circle showing the radius at the current zoom, and a radius control of
// 1 to 15 km in steps of 1 km. "完成" hands the centre and the whole kilometres to the delegate.

#include "location/LbsSelectAddressSaveDelegate.h"
#include "platform/sdk/maps/MapView.h"
#include "platform/uikit/UIButton.h"
#include "ui/base/BaseViewController.h"

class LbsSelectAddressViewController : public BaseViewController, public MapViewDelegate {
public:
    static constexpr long kMinRadius = 1000, kMaxRadius = 15000;  // metres

    // Kilometres, kept within 1 … 15.
    LbsSelectAddressViewController(long radiusKm, CLLocationCoordinate2D location);

    Weak<LbsSelectAddressSaveDelegate> delegate;
    long currentCircleRadius = kMinRadius;
    CLLocationCoordinate2D initLocation;

    Ref<UIView> mapViewContanier;
    Ref<MapView> mapView;
    Ref<UIView> circleOverlayView, centerPin;
    Ref<UIButton> minusButton, plusButton;
    Ref<UILabel> kmNumberLabel, cityLabel;

    static long clampRadius(long metres);
    // The circle's radius on screen, in points.
    CGFloat calculateCircleRadius() const;
    void resetCircleRadius();
    void minusButtonAction();
    void plusButtonAction();
    void saveAddress();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void mapViewDidFinishLoading(const Ref<MapView>& mapView) override;
    void mapView_regionDidChangeAnimated(const Ref<MapView>& mapView, bool animated) override;

private:
    void showRadius();
};
