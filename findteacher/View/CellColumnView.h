#pragma once
// One teacher's row of the comparison: avatar and name, distance, years of teaching, price and
// good evaluations, in columns as wide as the header's.

#include <vector>

#include "platform/uikit/views/UIView.h"

class FindTeacherBaseInfoModel;

class CellColumnView : public UIView {
public:
    CellColumnView(CGRect frame, std::vector<double> proportion, long column);

    long column = 0;
    std::vector<double> proportion;
    const Ref<FindTeacherBaseInfoModel>& data() const { return data_; }
    void setData(const Ref<FindTeacherBaseInfoModel>& data);

    void loadViewData();
    long getColumnMargin(long index) const;

    // The texts of columns 1–4 for a teacher.
    static std::vector<std::string> columnTexts(const FindTeacherBaseInfoModel& teacher);

private:
    Ref<FindTeacherBaseInfoModel> data_;
};
