#pragma once
// The plain search field with a category switch ("课程") as its left view; a tap on the
// switch goes to the delegate's styleBtnAction.

#include "search/bar/CustomSearchBar.h"
#include "search/entry/SeacherStyleView.h"

class CourseSearchBar : public CustomSearchBar {
public:
    using CustomSearchBar::CustomSearchBar;
    Ref<SeacherStyleView> styleView;
    void setUpView() override;
    void styleButtonTapped(const Ref<NSObject>& sender);
};
