#pragma once
// A past experience on a white box: the orange "start-end" dates over the trimmed text.

#include "app/Base/Model/ExperienceModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class PastExperienceTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<ExperienceModel>& experienceModel() const { return experienceModel_; }
    // A nil model keeps what is shown; either way the cell lays out again.
    void setExperienceModel(const Ref<ExperienceModel>& model);
    Ref<UIView> allView;
    Ref<UILabel> dateLabel, contentLabel;

    static CGFloat heightWithData(const Ref<ExperienceModel>& data);

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;

private:
    Ref<ExperienceModel> experienceModel_;
};
