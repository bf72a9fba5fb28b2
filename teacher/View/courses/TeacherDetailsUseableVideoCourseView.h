#pragma once
// The teacher's video courses as stacked rows under an orange "视频课" tab, with an optional
// "全部视频课" button; taps are reported by row index.

#include <vector>

#include "app/Base/Model/VideoCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/views/UIView.h"

class TeacherDetailsUseableVideoCourseView;

class TeacherDetailsUseableVideoCoureseDelegate {
public:
    virtual ~TeacherDetailsUseableVideoCoureseDelegate() = default;
    virtual void getAllVideoCourse(const Ref<TeacherDetailsUseableVideoCourseView>& view) { (void)view; }
    virtual void videoCourseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsUseableVideoCourseView>& view, long index) {
        (void)view, (void)index;
    }
    virtual void videoCourseView_didApply(const Ref<TeacherDetailsUseableVideoCourseView>& view, long index) {
        (void)view, (void)index;
    }
};

class TeacherDetailsUseableVideoCourseView : public UIView {
public:
    TeacherDetailsUseableVideoCourseView(CGRect frame, bool haveMore) : UIView(frame), isHaveMore(haveMore) {}
    void didInit() override;

    Ref<UIView> contentView;
    bool isHaveMore = false;
    std::vector<Ref<VideoCourseModel>> videoCourses;
    Weak<TeacherDetailsUseableVideoCoureseDelegate> delegate;
    Ref<UIButton> allButton;  // with isHaveMore, once filled

    void setVideoCourses(const std::vector<Ref<VideoCourseModel>>& courses);
    // 135 a course + 13, and 58 more with the "all" button.
    static double getViewHeight(size_t count, bool haveMore);

    void rowTapped(const Ref<UITapGestureRecognizer>& tap);
    void applyTapped(const Ref<UIButton>& button);
    void allTapped();
};
