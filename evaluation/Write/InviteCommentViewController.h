#pragma once
// The older form on which a student evaluates a teacher directly, without a purchase: subject,
// lesson way and length from the teacher's data, a verdict (good preselected), a text of up to
// 200 characters, up to five pictures, three aspects in stars, sent to teacher/postComment. No
// screen of the client opens it; an opener sets `teacherModel` and pushes it.

#include <string>
#include <vector>

#include "app/Base/Model/TeacherModel.h"
#include "evaluation/Photo/CommentPhotoForm.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/controls/DropDown.h"
#include "ui/widgets/indicators/RatingBar.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class HUDView;

// A selectable teacher tile: a round avatar over the name.
class CommentSelecTeachertBtn : public UIButton {
public:
    explicit CommentSelecTeachertBtn(CGRect frame);
    void didInit() override;
    Ref<UIImageView> avatar;
    Ref<UILabel> name;
    void setSelected(bool selected) override;
};

class InviteCommentViewController : public CommentPhotoForm {
public:
    Ref<TeacherModel> teacherModel;
    std::string imageIdStr;

    // The lesson-way code sent for a key of the teacher's `lesson_ways` (0: none).
    static long lessonWayCode(const std::string& key);

    Ref<UIButton> courseBtn, methodBtn, timeBtn, doneBtn;
    Ref<UIPlaceHolderTextView> textView;
    Ref<RatingBar> descBar, attitudeBar, serviceBar;
    Ref<DropDown> dropDown;  // only while open

    const std::string& courseId() const { return courseId_; }
    long lessonWay() const { return lessonWay_; }
    const std::string& teacherhours() const { return teacherhours_; }
    long sumRate() const { return sumRate_; }

    void viewDidLoad() override;
    void coureseBtnPressed(const Ref<NSObject>& sender);
    void methodBtnPressed(const Ref<NSObject>& sender);
    void timeBtnPressed(const Ref<NSObject>& sender);
    void btnPressed(const Ref<NSObject>& sender);
    void doneBtnPressed(const Ref<NSObject>& sender);

    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

protected:
    void photoWallResized(bool added) override;

private:
    void setUpView() override;
    Ref<UIButton> dropButton(CGRect frame, const std::string& title);
    void showList(const Ref<UIButton>& button, CGFloat rowHeight, const std::vector<std::string>& items,
                  std::function<void(long row, const std::string& text)> chosen);
    void layOutRows(CGFloat firstLabelTop, bool fixedLabels);
    std::string courseId_, teacherhours_;
    long lessonWay_ = 0, sumRate_ = 0;
    Ref<UIView> contentView_;
    Ref<UILabel> descLabel_, attitudeLabel_, serviceLabel_;
    CGFloat verdictBottom_ = 0;
    Ref<HUDView> sending_;
};
