#include "location/maps/LBSMapSupport.h"

#include <string>

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"

namespace LBSMapSupport {

void showUserLocation(const Ref<MapView>& map, const Ref<MapUserLocation>& userLocation) {
    map->updateLocationData(userLocation);
    CLLocationCoordinate2D c = userLocation->coordinate();
    UserDefaultTool::shareInstance()->setLocate(c.latitude, c.longitude);
}

MapRect annotationsRect(const Ref<MapView>& map) {
    MapRect rect = MapRectNull;
    for (const auto& annotation : map->annotations())
        rect = MapRectUnion(rect, MapRect{MapPointForCoordinate(annotation->coordinate()), {0, 0}});
    return rect;
}

void fitToRect(const Ref<MapView>& map, const MapRect& rect) {
    CGSize size = map->bounds().size;
    CGFloat side = (size.width - size.height) / 2;
    map->setVisibleMapRect(map->mapRectThatFits(rect, UIEdgeInsets{0, side, 0, side}), true);
}

void fitToAnnotations(const Ref<MapView>& map) {
    MapRect rect = annotationsRect(map);
    if (!MapRectIsNull(rect)) fitToRect(map, rect);
}

Ref<AnnotationView> redPinView(const Ref<MapAnnotation>& annotation) {
    auto pin = make<PinAnnotationView>(annotation, "renameMark");
    pin->pinColor = PinAnnotationColorRed;
    pin->animatesDrop = false;
    return pin;
}

float systemVersion() {
    try {
        return std::stof(UIDevice::currentDevice()->systemVersion());
    } catch (...) {
        return 0;
    }
}

void openTeacher(const Ref<UIViewController>& from, const Ref<TeacherModel>& teacher) {
    if (!from || !teacher) return;
    const std::string url = teacher->detail_url.value_or("");
    if (!url.empty()) {
        VXSURLScheme::sendTotarget_handleWithUrl(from, url);
        return;
    }
    auto page = kTeacherDetailsAViewController.make(teacher->number, 0);
    if (page && from->navigationController()) from->navigationController()->pushViewController(page, true);
}

}  // namespace LBSMapSupport
