#pragma once
// The buy-lessons page of one teacher ("购买课时"): the class courses, the video courses and the
// one-to-one lessons the teacher offers, each kind a tab under a segment bar when there are at
// least two of them.

#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"

class LineSegmentControl;

class ReserveLessonViewController : public SegmentSwitchBaseViewController {
public:
    enum Kind : long { kClassCourses, kVideoCourses, kOneToOne };

    Ref<TeacherModel> teacherModel;
    unsigned long segmentIndex = 0;
    long row = 0;
    bool isTwoType = false;

    bool haveCourse() const { return haveCourse_; }
    bool haveOneToOne() const { return haveOneToOne_; }
    bool haveVideoClass() const { return haveVideoClass_; }
    // The tab position of a kind, as the page counts it.
    long positionOf(Kind kind) const;
    // The position the page opens on for a segment index; 0 for one past its tabs.
    long firstPosition() const;

    Ref<UIButton> classTeachBtn, videoClassBtn, oneToOneBtn;
    Ref<LineSegmentControl> segment;

    void viewDidLoad() override;
    void classTeachBtnPressed(const Ref<UIButton>& sender);
    void videoClassBtnPressed(const Ref<UIButton>& sender);
    void oneToOneBtnPressed(const Ref<UIButton>& sender);
    void segmentControl(long position);

private:
    void switchLater(long position);
    bool haveCourse_ = false, haveOneToOne_ = false, haveVideoClass_ = false;
};
