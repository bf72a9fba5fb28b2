#pragma once
// The teacher row of lists: avatar, name, teaching years, subject, distance and the lowest
// price. The row is laid out again only when its teacher changes.

#include "app/Base/Model/TeacherModel.h"
#include "ui/base/BaseTableViewCell.h"

class AsynImageView;

class TeacherTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "TeacherTableViewCell";
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<TeacherModel>& data() const { return data_; }
    void setData(const Ref<TeacherModel>& teacher);

    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel, ageLabel, subjectLabel, distanceLabel, priceLabel;
    Ref<UIView> card;

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;

private:
    Ref<TeacherModel> data_;
};
