#pragma once
// The five captioned facts of a teacher (location, subjects, teaching age, lesson ways, range),
// one under another; the view takes the height its rows need.

#include "app/Base/Model/TeacherModel.h"
#include "platform/uikit/text/UILabel.h"

class CourseContentView : public UIView {
public:
    using UIView::UIView;

    Ref<UILabel> locateStrLabel, courseNameStrLabel, studentAgeStrLabel, courseMethodStrLabel, courseRangeStrLabel;
    Ref<UILabel> locateLabel, courseNameLabel, studentAgeLabel, courseMethodLabel, courseRangeLabel;
    const Ref<TeacherModel>& data() const { return data_; }

    void setData(const Ref<TeacherModel>& data);
    void loadView(const Ref<TeacherModel>& data);
    CGFloat getViewHeight(const Ref<NSObject>& ignored);
    void loadData() {}

    // The value texts of the five rows, top to bottom, for a teacher (nil: none).
    static std::vector<std::string> valueTexts(const Ref<TeacherModel>& data);

    void didInit() override;

private:
    Ref<TeacherModel> data_;
};
