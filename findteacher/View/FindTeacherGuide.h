#pragma once
// The four-step guide of the teacher-finding service, shown once by itself (the user default
// "findTeacherGuideView") and again from the question-mark button of the list and the form.

#include "platform/uikit/views/UIView.h"

class CustomAlertView;

inline constexpr const char* kFindTeacherGuideViewKey = "findTeacherGuideView";

namespace FindTeacherGuide {
bool wasShown();
// The 240 × 280 content: the joining line and the four steps.
Ref<UIView> guidePageView();
// Marks the guide shown and shows it in an alert with the one button "知道了".
Ref<CustomAlertView> showGuideView();
// The same alert, leaving the mark as it is.
Ref<CustomAlertView> showGuideAlert();
}  // namespace FindTeacherGuide
