#pragma once
// One history entry or suggested word of the search history list, with a hairline below.

#include "platform/uikit/text/UILabel.h"
#include "search/entry/SearchHistoryModel.h"
#include "ui/base/BaseTableViewCell.h"

class HistoryTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<SearchHistoryModel>& data() const { return data_; }
    // Nothing is ignored.
    void setData(const Ref<SearchHistoryModel>& data);
    // 0, 1 and 2 show the bottom line, 3 hides it; other values change nothing.
    void setCellStyle(long style);

    Ref<UILabel> nameLabel;
    Ref<UIView> lineView;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<SearchHistoryModel> data_;
};
