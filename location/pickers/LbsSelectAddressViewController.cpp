/*
 * Lets the user choose a map centre and a radius, and draws that radius as a circle fixed at the
 * middle of the map container. currentCircleRadius, in metres, is the shared state: the step
 * buttons change it, showRadius prints it and resetCircleRadius turns it into points. As the scale
 * depends on the visible region, the circle is recomputed after each region change as well as
 * after each step. Saving reads the centre from the map itself, then closes the page.
 */
#include "location/pickers/LbsSelectAddressViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// Metres, not kilometres: 0 becomes 1000 and 20000 becomes 15000.
long LbsSelectAddressViewController::clampRadius(long metres) { return std::clamp(metres, kMinRadius, kMaxRadius); }

LbsSelectAddressViewController::LbsSelectAddressViewController(long radiusKm, CLLocationCoordinate2D location)
    : currentCircleRadius(clampRadius(radiusKm * 1000)),
      initLocation(location) {}

void LbsSelectAddressViewController::viewDidLoad() {
    // The field is public and may have been set since construction, so the range is enforced
    // again.
    currentCircleRadius = clampRadius(currentCircleRadius);
    // The base class goes first, because the circle is inserted beneath locationPoint and the
    // region is set on mapView, neither of which is created here.
    SelectLocationCoordinateViewController::viewDidLoad();
    // The circle lies under the centre pin.
    circleOverlayView = make<UIView>(CGRectMake(0, 0, 50, 50));
    circleOverlayView->setBackgroundColor(vx_orange()->colorWithAlphaComponent(0.2));
    circleOverlayView->layer()->borderWidth = 1;
    circleOverlayView->layer()->borderColor = vx_orange();
    // Half of the 50-point side, which makes the square a circle; resetCircleRadius has to keep
    // this ratio when it changes the frame.
    circleOverlayView->layer()->cornerRadius = 25;
    circleOverlayView->setClipsToBounds(true);
    // Touches on the circle go through to the map, so it can still be dragged there.
    circleOverlayView->userInteractionEnabled = false;
    mapViewContanier->insertSubviewBelow(circleOverlayView, locationPoint);

    double metres = static_cast<double>(currentCircleRadius);
    mapView->setRegion(mapView->regionThatFits(MapCoordinateRegionMakeWithDistance(initLocation, metres, metres)), true);
}

void LbsSelectAddressViewController::setUpView() {
    SelectLocationCoordinateViewController::setUpView();
    // The radius control: minus, the kilometres, plus, with dividers, 18 from the right edge.
    CGRect container = mapViewContanier->frame();
    // The parts add up to 46 + 1 + 46 + 1 + 46 = 140, and starting 158 from the right leaves the
    // 18. A changed part width needs a changed start.
    CGFloat x = container.size.width - 143 - 15, y = CGRectGetMaxY(container) - 44 - 15;
    // Each call moves x on by the part's width, so the order of the calls is the order from left
    // to right.
    auto part = [&](CGFloat width, const Ref<UIView>& v) {
        v->setFrame(CGRectMake(x, y, width, 44));
        view()->addSubview(v);
        x += width;
    };
    auto divider = [&] {
        auto line = make<UIView>();
        line->setBackgroundColor(vx_grey_300());
        part(1, line);
    };
    auto stepButton = [&](const Ref<UIImage>& image, void (LbsSelectAddressViewController::*action)()) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setBackgroundColor(UIColor::colorWithWhite(1, 0.9));
        button->setImage(image, UIControlStateNormal);
        button->addTarget(self<LbsSelectAddressViewController>(), action, UIControlEventTouchUpInside);
        return button;
    };
    minusButton = stepButton(UIImage::imageNamed("ic_lbs_minus_n"), &LbsSelectAddressViewController::minusButtonAction);
    part(46, minusButton);
    divider();
    kmNumberLabel = make<UILabel>();
    kmNumberLabel->setBackgroundColor(UIColor::colorWithWhite(1, 0.9));
    kmNumberLabel->textAlignment = NSTextAlignmentCenter;
    kmNumberLabel->textColor = vx_grey_500();
    kmNumberLabel->setFont(UIFont::systemFontOfSize(13));
    part(46, kmNumberLabel);
    divider();
    plusButton = stepButton(UIImage::imageNamed("ic_lbs_plus_n"), &LbsSelectAddressViewController::plusButtonAction);
    part(46, plusButton);
    // Needs kmNumberLabel, so it comes after the label has been made.
    showRadius();
}

void LbsSelectAddressViewController::showRadius() { kmNumberLabel->setText(fmt::format("{}km", currentCircleRadius / 1000)); }

// The corner lies a full span from the centre in both directions, so d is about the diagonal of
// the visible region in metres. With d = 10000, a radius of 1000 and a map 375 wide, the result is
// 2 * 1000 / 10000 * 375 = 75 points.
CGFloat LbsSelectAddressViewController::calculateCircleRadius() const {
    MapCoordinateRegion region = mapView->region();
    CLLocationCoordinate2D corner{region.center.latitude + region.span.latitudeDelta,
                                  region.center.longitude + region.span.longitudeDelta};
    double d = MetersBetweenMapPoints(MapPointForCoordinate(region.center), MapPointForCoordinate(corner));
    // A region without extent would divide by zero; the circle shrinks to nothing instead.
    if (d <= 0) return 0;
    return 2.0 * static_cast<double>(currentCircleRadius) / d * mapView->bounds().size.width;
}

void LbsSelectAddressViewController::resetCircleRadius() {
    // Region callbacks can arrive while the base viewDidLoad is still running, before the circle
    // exists.
    if (!circleOverlayView) return;
    CGFloat r = calculateCircleRadius();
    CGRect b = mapViewContanier->bounds();
    circleOverlayView->setFrame(CGRectMake(b.size.width / 2 - r, b.size.height / 2 - r, 2 * r, 2 * r));
    circleOverlayView->layer()->cornerRadius = r;
}

void LbsSelectAddressViewController::minusButtonAction() {
    // Stops at the lower limit: a tap at 1000 leaves 1000. Label and circle are both refreshed,
    // since neither follows the field by itself.
    currentCircleRadius = std::max(kMinRadius, currentCircleRadius - 1000);
    showRadius();
    resetCircleRadius();
}

void LbsSelectAddressViewController::plusButtonAction() {
    currentCircleRadius = std::min(kMaxRadius, currentCircleRadius + 1000);
    showRadius();
    resetCircleRadius();
}

void LbsSelectAddressViewController::mapViewDidFinishLoading(const Ref<MapView>& map) {
    SelectLocationCoordinateViewController::mapViewDidFinishLoading(map);
    // The zoom changes the region, so it is set before the circle is measured against it.
    mapView->setZoomLevel(14);
    resetCircleRadius();
    // The weak reference keeps a pending request from holding a closed page in memory.
    Weak<LbsSelectAddressViewController> weak = weakSelf<LbsSelectAddressViewController>();
    APIClient::networkLbsGeoInfoWithLng(
        Json(initLocation.longitude), Json(initLocation.latitude),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            me->refreshViewWithLocationInfo(response->result, false);
            // The centre is read when the reply arrives, so it can differ from initLocation if the
            // map was moved in the meantime.
            me->getCoordinateFromAnnotation(me->mapView->centerCoordinate());
        },
        [weak](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) HUDView::showError(error ? error->localizedDescription : "", me->view());
        });
}

void LbsSelectAddressViewController::mapView_regionDidChangeAnimated(const Ref<MapView>& map, bool animated) {
    SelectLocationCoordinateViewController::mapView_regionDidChangeAnimated(map, animated);
    resetCircleRadius();
}

void LbsSelectAddressViewController::saveAddress() {
    // The delegate hears of the choice before the page goes, and the page closes even if the
    // delegate no longer exists. Metres are divided down to whole kilometres: 3000 is reported as
    // 3.
    if (auto d = delegate.lock()) d->didSelectAddress_radius(mapView->centerCoordinate(), currentCircleRadius / 1000);
    if (navigationController()) navigationController()->popViewControllerAnimated(true);
}
