#pragma once
// The card of one live course in the channel's lists: a thumbnail with a "直播中" strip and its
// frame animation while the course is live, the title, a second line, the price, a state text,
// a class-type label and, while live, the green "进入教室" button. Every card is 90 points high.

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class AsynImageView;

class LiveCourseContentView : public UIView {
public:
    static constexpr CGRect kThumbFrame{10, 10, 100, 64};

    using UIView::UIView;
    void didInit() override;

    Ref<ClassCourseListModel> course() const { return course_; }
    // The texts and thumbnail change only for another object; the live state follows every call.
    void setCourse(const Ref<ClassCourseListModel>& course);
    bool isShowClassType() const { return isShowClassType_; }
    // Shows the class-type label of a course that is not live.
    void setIsShowClassType(bool show);
    static double heightForCourse(const Ref<ClassCourseListModel>& course);
    // The button has no destination yet.
    void gotoClassroom(const Ref<NSObject>& sender);

    Ref<AsynImageView> avatarImageView;
    Ref<UIView> liveView;
    Ref<UIImageView> livingImageView;
    Ref<UILabel> livingLabel, titleLabel, subTitleLabel, priceLabel, stateLabel, classTypeLabel;
    Ref<UIButton> toClassroom;

    void layoutSubviews() override;

private:
    void showLiveState();
    Ref<ClassCourseListModel> course_;
    bool isShowClassType_ = false;
};
