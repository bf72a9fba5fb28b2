#pragma once
// An icon row of the course tab: the lesson way, the course plan or the institution, each with
// a title and a detail line; rows that lead somewhere show an arrow. The institution's member
// badge sits right of its name.

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CourseDetailAOtherInfoTableViewCell : public UITableViewCell {
public:
    static constexpr double kHeight = 63;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    // One of LessonWayModel, CoursePlanModel or OrganizationModel.
    Ref<NSObject> data() const { return data_; }
    void setData(const Ref<NSObject>& data);

    Ref<UIImageView> iconView, memberView;
    Ref<UILabel> titleLabel, detailLabel;
    Ref<UIView> lineView;

    // 63 for a present part, 0 for an absent one.
    static double heightWithData(const Ref<NSObject>& data);
    // Whether the row leads somewhere (shows its arrow).
    bool showsArrow() const { return accessoryView() != nullptr; }

    void loadViewData();
    void layoutSubviews() override;

private:
    void setArrow(bool on);
    void showMemberBadge(const Ref<OrganizationModel>& organization);
    Ref<NSObject> data_;
};
