#pragma once
// A trial course: an open one (status 1–3) shows its tags, price and action button, a booked
// one (4–6) its time and address; the parts are filled at the next layout.

#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "teacher/Model/TeacherDetailDemoCourseModel.h"

class TeacherDemoCourseTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    Ref<UILabel> titleLabel;
    Ref<UIView> tagView;
    Ref<UILabel> priceLabel, timeLabel, addressLabel;
    Ref<UIButton> actionBtn;
    std::vector<Ref<UILabel>> tagLabels;
    const Ref<TeacherDetailDemoCourseModel>& demoCourse() const { return demoCourse_; }
    void setDemoCourse(const Ref<TeacherDetailDemoCourseModel>& course);
    // vx_green for "green", vx_orange for "orange", nothing for any other colour.
    Ref<UIColor> getButttonColor() const;

    void didInit() override;
    void layoutSubviews() override;

private:
    void layoutTags();
    Ref<TeacherDetailDemoCourseModel> demoCourse_;
};
