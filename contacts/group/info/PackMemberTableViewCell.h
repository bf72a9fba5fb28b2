#pragma once
// One student of the group's students list: avatar and name over a thin separator.

#include "ui/base/BaseTableViewCell.h"

class AsynImageView;
class User;
class UILabel;

class PackMemberTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void layoutSubviews() override;
    void setViewWithData(const Ref<User>& user);

    Ref<AsynImageView> memberImageVeiw;
    Ref<UILabel> memberNameLabel;
    Ref<UIView> lineView;

private:
    void placeViews();
};
