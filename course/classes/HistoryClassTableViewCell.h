#pragma once
// A row of a teacher's class history: name and price, the course time, and a framed pair of
// buttons — the class state (not pressable) and "查看详情".

#include "app/Base/Model/ClassCourseModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class HistoryClassTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<ClassCourseModel> data() const { return data_; }
    void setData(const Ref<ClassCourseModel>& data);
    Weak<ClassCourseTableCellProtocol> delegate;

    Ref<UILabel> nameLabel, priceLabel, signLabel, timeTitleLabel, timeLabel;
    Ref<UIView> buttonView, bottomLine;
    Ref<UIButton> stateBtn, detailBtn;

    static double height() { return 110; }
    std::string getState() const { return data_ ? data_->historyStateText() : ""; }

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;
    void detailBtnAction(const Ref<NSObject>& sender);

private:
    Ref<ClassCourseModel> data_;
};
