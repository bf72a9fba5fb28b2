#pragma once
// An open-class row: name and price, class length, class size, time and lesson way, then
// "查看详情" and an enrol button that shows the places left. The texts are filled at each layout.

#include <array>

#include "app/Base/Model/ClassCourseModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class UsableClassTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr double kLineTop = 40, kLineHeight = 20, kCaptionWidth = 80;
    static constexpr double kButtonHeight = 35, kButtonGap = 5;

    Ref<ClassCourseModel> data() const { return data_; }
    void setData(const Ref<ClassCourseModel>& data);
    Weak<ClassCourseTableCellProtocol> delegate;

    Ref<UILabel> nameLabel, priceLabel, signLabel;
    // Class length, class size, time, lesson way.
    std::array<Ref<UILabel>, 4> captionLabels, valueLabels;
    Ref<UIButton> detailBtn, applyBtn;
    Ref<UIView> bottomLine;

    static double height() { return 140; }

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;
    void detailBtnAction(const Ref<NSObject>& sender);
    void applyBtnAction(const Ref<NSObject>& sender);

private:
    Ref<ClassCourseModel> data_;
};
