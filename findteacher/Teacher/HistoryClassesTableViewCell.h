#pragma once
// A compact row for a past class course on a white card: name and price on the first line,
// the time and the status under them.

#include "app/Base/Model/ClassCourseHistoryModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class HistoryClassesTableViewCell : public BaseTableViewCell {
public:
    static constexpr CGFloat kCardHeight = 50;
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UIView> allView;
    Ref<UILabel> moneyLabel, classNameLabel, statusLabel, dateLabel;
    Ref<UIView> lineView;
    Ref<ClassCourseHistoryModel> classCourseHistoryModel;

    void setViewWithData(const Ref<ClassCourseHistoryModel>& model);

    void setUpView() override;
    void layoutSubviews() override;

private:
    void layoutRow();
};
