#pragma once
// What the map screens of this folder do alike: show and store the user's fix, fit the map to
// its pins, the red pin of a searched point, and the system version the alerts depend on.

#include "app/Base/Model/TeacherModel.h"
#include "platform/sdk/maps/MapView.h"

class UIViewController;

namespace LBSMapSupport {
// The map shows the fix, which becomes the stored location ("locate").
void showUserLocation(const Ref<MapView>& map, const Ref<MapUserLocation>& userLocation);
// Shows every pin (as the square of the map's height, centred); nothing without pins.
void fitToAnnotations(const Ref<MapView>& map);
// The smallest map rect holding every pin's map point (null without pins).
MapRect annotationsRect(const Ref<MapView>& map);
// Shows the rect, widened at the sides by half the map's width less its height, animated.
void fitToRect(const Ref<MapView>& map, const MapRect& rect);
// The SDK's red pin, without the drop, for a searched point.
Ref<AnnotationView> redPinView(const Ref<MapAnnotation>& annotation);
// The system version as a number (0 when unreadable).
float systemVersion();
// A nearby teacher opens through its detail link (the router), else as the teacher page by number.
void openTeacher(const Ref<UIViewController>& from, const Ref<TeacherModel>& teacher);
}  // namespace LBSMapSupport
