#pragma once
// The teacher's one-to-one courses as rows of name and price range under an orange "一对一"
// tab; taps are reported by row index.

#include <string>
#include <vector>

#include "app/Base/Model/CourseModel.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIView.h"

class TeacherDetailsOne2OneCourseView;

class TeacherDeatailsOne2OneCourseViewDelegate {
public:
    virtual ~TeacherDeatailsOne2OneCourseViewDelegate() = default;
    virtual void courseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsOne2OneCourseView>& view, long index) {
        (void)view, (void)index;
    }
};

class TeacherDetailsOne2OneCourseView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIView> contentView;
    std::vector<Ref<CourseModel>> coursesArray;
    Weak<TeacherDeatailsOne2OneCourseViewDelegate> delegate;

    void setCoursesArray(const std::vector<Ref<CourseModel>>& courses);
    // "￥low - ￥high" of the prices given, by integer value; one price when both ends are
    // the same text; "" for a course without prices.
    static std::string getPricerange(const Ref<CourseModel>& course);
    static double getViewHeight(size_t count);

    void rowTapped(const Ref<UITapGestureRecognizer>& tap);
};
