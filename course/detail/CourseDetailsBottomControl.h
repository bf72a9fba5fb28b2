#pragma once
// The 50-point bar under the course detail page: collect, consult, trial and enrol, chosen by
// the course type and whether the course offers a trial. It only draws; the page connects the
// buttons to its actions.

#include "platform/uikit/views/UIView.h"

class CourseDetailViewModel;
class UIButton;

class CourseDetailsBottomControl : public UIView {
public:
    enum Style : long {
        CourseBottomStyleAll = 0,
        CourseBottomStyleNoneCollected = 1,
        CourseBottomStyleNonePreListenBtn = 2,
        CourseBottomStyleNonePreListenBtnCollected = 3,
    };

    CourseDetailsBottomControl(CGRect frame, const Ref<CourseDetailViewModel>& model);
    void didInit() override;

    // The style of a course type and trial presence.
    static Style styleFor(unsigned long courseType, bool hasTrial);
    // The width unit of the trial and enrol buttons: 100 × the screen width factor.
    static double widthUnit();

    Style style() const { return style_; }
    const Ref<CourseDetailViewModel>& courseDetailViewModel() const { return model_; }
    // A present model other than the current one replaces it and refreshes the data; the
    // layout stays.
    void setCourseDetailViewModel(const Ref<CourseDetailViewModel>& model);

    Ref<UIButton> collectedBtn, contactBtn, preListenBtn, applicateBtn;

private:
    void setCourseBottomStyleAll();
    void setCourseBottomStyleNoneCollected();
    void setCourseBottomStyleNonePreListenBtn();
    void setCourseBottomStyleNonePreListenBtnCollected();
    void makeButtons();
    void placeRightButtons(bool withTrial);
    void addLine(CGRect frame, const Ref<UIColor>& colour);
    void updateData();

    Ref<CourseDetailViewModel> model_;
    Style style_ = CourseBottomStyleAll;
};
