#pragma once
// One video course in the video block: a white upper part with the title, the free-lessons
// note, the lesson count, the validity and "详情", over a strip with the students text and,
// when the course offers one, the server's button.

#include "app/Base/Model/VideoCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class TeacherDetailsVideoCourseCell : public UIView {
public:
    TeacherDetailsVideoCourseCell(CGRect frame, const Ref<VideoCourseModel>& model) : UIView(frame), model(model) {}
    void didInit() override;

    Ref<VideoCourseModel> model;
    Ref<UIButton> statusBtn;  // only for a course with a `button`
    Ref<UILabel> titleLabel, freeLabel, countLabel, expireLabel, studentLabel;
};
