#pragma once
// The default row's cell: picture, title, value, arrow and separator, laid out at each bind.

#include "contacts/group/rows/IMDefaultCellMode.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class IMDefaultCell : public BaseModeCell {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;

    Ref<UIImageView> flagImageView();
    Ref<UILabel> titleLable();
    Ref<UILabel> valueLable();
    Ref<UIImageView> arrowImageView();
    Ref<UIView> lineView;

    void setMyCellMode(const Ref<BaseCellMode>& mode) override;
    void setCellValue(const std::string& value);
    void setCellArrowType(long type);

private:
    Ref<UIImageView> flagImageView_, arrowImageView_;
    Ref<UILabel> titleLable_, valueLable_;
};
