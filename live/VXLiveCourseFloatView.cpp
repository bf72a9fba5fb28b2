#include "live/VXLiveCourseFloatView.h"

Ref<VXLiveCourseFloatView> VXLiveCourseFloatView::shareInstance() {
    return Singletons::shared<VXLiveCourseFloatView>();
}
