#pragma once
// An action button of a course row, 64 × 26, whose look follows its type: orange, blue, the
// framed and the plain grey ones.

#include "platform/uikit/controls/UIButton.h"
#include "schedule/courses/StudentCourseModel.h"

class CoursesButton : public UIButton {
public:
    CoursesButton() = default;
    static Ref<CoursesButton> buttonWithData(const Ref<ButtonModel>& data);
    Ref<ButtonModel> data;

    enum class Look { orange, blue, blueFrame, grey, greyText, plain };
    static Look lookFor(const ButtonModel& button);
    void loadStyle(const Ref<ButtonModel>& button);
};
