#pragma once
// A row of the three-row class start-date list: "不限" with a check image, or "开始日期：" /
// "结束时间：" with a read-only date field. Selected or highlighted, the caption turns blue and
// the first row shows its check.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/BaseTableViewCell.h"

class StartClassTimeTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr long kTagBase = 4444;

    Ref<UILabel> descriptionLabel;
    Ref<UIImageView> checkImageView;
    Ref<UITextField> dateField;
    Ref<UIView> lineView;

    // Tags the row with row + kTagBase and shows its caption and the text in the field.
    void setData(long row, const std::string& text);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    void showState();
    long row_ = 0;
};
