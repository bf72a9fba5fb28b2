/*
 * Declares a view that holds a list of class courses, the static height helpers that go with it,
 * and a delegate for its taps. Row taps and apply taps reach the delegate through separate
 * callbacks.
 */
#pragma once
// The teacher's class courses as stacked rows under an orange "班课" tab; taps are reported by
// row index.

#include <vector>

#include "app/Base/Model/ClassCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIView.h"

class TeacherDetailsUseableClassCourseView;

class TeacherDetailsUseableClassCourseViewDelegate {
public:
    virtual ~TeacherDetailsUseableClassCourseViewDelegate() = default;
    // The empty defaults let a delegate handle only the taps it needs.
    virtual void classCourseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsUseableClassCourseView>& view, long index) {
        (void)view, (void)index;
    }
    virtual void classCourseView_didApply(const Ref<TeacherDetailsUseableClassCourseView>& view, long index) {
        (void)view, (void)index;
    }
};

class TeacherDetailsUseableClassCourseView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<UIView> contentView;
    std::vector<Ref<ClassCourseModel>> classCourses;
    // Weak, so the delegate needs another owner.
    Weak<TeacherDetailsUseableClassCourseViewDelegate> delegate;

    void setClassCourses(const std::vector<Ref<ClassCourseModel>>& courses);
    // 125 without a promotion, 169 announced, 184 coming or running.
    static double getCellHeight(const Ref<ClassCourseModel>& course);
    // Static like getCellHeight, so a host can work out the frame before it creates the view.
    static double getViewHeight(const std::vector<Ref<ClassCourseModel>>& courses);

    void rowTapped(const Ref<UITapGestureRecognizer>& tap);
    void applyTapped(const Ref<UIButton>& button);
};
