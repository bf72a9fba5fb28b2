#pragma once
// The centre and radius of the nearby-teachers search: the address picker with an orange
// circle showing the radius at the current zoom and a radius control of 1 to 15 km in steps of
// 1 km. "完成" hands the map's centre and the whole kilometres to the delegate; no address is
// checked or handed over.

#include "location/pickers/LbsSelectAddressSaveDelegate.h"
#include "location/pickers/SelectLocationCoordinateViewController.h"

class LbsSelectAddressViewController : public SelectLocationCoordinateViewController {
public:
    static constexpr long kMinRadius = 1000, kMaxRadius = 15000;  // metres

    // Kilometres, kept within 1 … 15.
    LbsSelectAddressViewController(long radiusKm, CLLocationCoordinate2D location);

    Weak<LbsSelectAddressSaveDelegate> delegate;
    long currentCircleRadius = kMinRadius;
    CLLocationCoordinate2D initLocation;

    Ref<UIView> circleOverlayView;
    Ref<UIButton> minusButton, plusButton;
    Ref<UILabel> kmNumberLabel;

    static long clampRadius(long metres);
    // The circle's radius on screen, in points.
    CGFloat calculateCircleRadius() const;
    void resetCircleRadius();
    void minusButtonAction();
    void plusButtonAction();
    void saveAddress() override;

    void viewDidLoad() override;
    void setUpView() override;
    void mapViewDidFinishLoading(const Ref<MapView>& mapView) override;
    void mapView_regionDidChangeAnimated(const Ref<MapView>& mapView, bool animated) override;

private:
    void showRadius();
};
