#pragma once
// A subject row of the nearby-teachers entry: the name, the count of nearby teachers in a blue
// pill ("99+" above 99) and an arrow.

#include <string>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class NearTeacherTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr CGFloat kHeight = 55;
    static constexpr const char* kIdentifier = "NearTeacherTableViewCell";

    // The pill's text for a teacher count as sent.
    static std::string badgeText(const std::optional<std::string>& total);

    Ref<SubjectModel> model() const { return model_; }
    void setModel(const Ref<SubjectModel>& model);

    Ref<UIView> backView, lineView;
    Ref<UILabel> titleLabel, badgeView;
    Ref<UIImageView> iconView;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<SubjectModel> model_;
};
