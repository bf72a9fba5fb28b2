#pragma once
// A teaching achievement on a white card: the orange "date title" heading over the text,
// trimmed of blank space at both ends.

#include "app/Base/Model/CaseModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class TeachingAchievementsTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<CaseModel>& caseModel() const { return caseModel_; }
    void setCaseModel(const Ref<CaseModel>& caseModel);
    Ref<UIView> allView;
    Ref<UILabel> dateLabel, contentLabel;

    static CGFloat heightWithData(const Ref<CaseModel>& data);

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;

private:
    Ref<CaseModel> caseModel_;
};
