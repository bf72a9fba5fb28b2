#pragma once
// The shared floating live-lesson reminder, made once on first use; hidden until a lesson is
// due (the live subsystem fills it).

#include "platform/uikit/UIView.h"

class VXLiveCourseFloatView : public UIView {
public:
    static Ref<VXLiveCourseFloatView> shareInstance();
};
