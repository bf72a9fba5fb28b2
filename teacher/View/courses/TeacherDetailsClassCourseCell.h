#pragma once
// One class course in the class block: price (struck through for a join-late price), name,
// time and way, "详情", the promotion bar of an announced, coming or running promotion, and
// the status line with its button.

#include "app/Base/Model/ClassCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

class TeacherDetailsClassCourseCell : public UIView {
public:
    TeacherDetailsClassCourseCell(CGRect frame, const Ref<ClassCourseModel>& model) : UIView(frame), model(model) {}
    void didInit() override;

    Ref<ClassCourseModel> model;
    int64_t status = 0;  // the promotion state, 0 without a promotion
    Ref<UIButton> statusBtn;
    Ref<UILabel> priceLabel, nameLabel, timeLabel, wayLabel, marketPriceLabel, marketLabel, statusLabel;
    Ref<UIView> upperView, marketView;
};
