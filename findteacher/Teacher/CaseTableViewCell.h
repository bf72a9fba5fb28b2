#pragma once
// A teaching case: "date  title" in bold over the case text, drawn as one slice of a rounded
// card; the rows of a group overlap their slices so they read as one card. Sized by the screen.

#include <cstdint>

#include "app/Base/Model/CaseModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CaseTableViewCell : public BaseTableViewCell {
public:
    enum : int32_t { kSingle = 0, kFirst = 1, kMiddle = 2, kLast = 3 };

    using BaseTableViewCell::BaseTableViewCell;

    Ref<UILabel> timeLabel, desLabel;
    Ref<UIImageView> lineImageView, lineImageView1, backGroundImageView;
    const Ref<CaseModel>& data() const { return data_; }

    void setData(const Ref<CaseModel>& data);
    void setCellStyle(int32_t style);
    void setLaseLine();
    void setSelected(bool selected, bool animated) override;
    static CGFloat heightWithData(const Ref<CaseModel>& data);

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<CaseModel> data_;
};
