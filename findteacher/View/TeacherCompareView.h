#pragma once
// The teacher comparison panel: one process-wide white panel set in a pop-up, a header row of
// column titles over a grid with one row per applicant. The body is 70 per teacher (scaled by
// width ÷ 320 on the 4.7- and 5.5-inch screens), capped at screen height − 180 from three
// teachers on, 40 taller for one or two.

#include <vector>

#include "platform/uikit/views/UIView.h"

class CustomAlertView;
class FindTeacherBaseInfoModel;

class TeacherCompareView : public UIView {
public:
    static constexpr CGFloat kHeaderHeight = 44;

    using UIView::UIView;
    static Ref<TeacherCompareView> shareInstance();
    static void showWithData(const std::vector<Ref<FindTeacherBaseInfoModel>>& data);
    static Ref<CustomAlertView> show();

    const std::vector<Ref<FindTeacherBaseInfoModel>>& data() const { return data_; }
    // An empty list is stored but keeps the panel as it was.
    void setData(const std::vector<Ref<FindTeacherBaseInfoModel>>& data);
    std::vector<double> gridHorizontalSpaces, gridVerticalSpaces;
    long row = 0;
    long column = 0;

    void loadWithData();
    long getColumnMargin(long index) const;

private:
    std::vector<Ref<FindTeacherBaseInfoModel>> data_;
    bool made_ = false;
};
