#pragma once
// A row of the evaluations received: the teacher's name with the rating, the text in full, the
// time and the course. The rows of one list draw one white card between them: the style says
// where the row sits (0 alone, 1 first, 2 middle, 3 last), and the clipped cell shows rounded
// corners only at the card's ends.

#include "me/credit/MyCreditModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class MyCreditCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    static CGFloat heightWithData(const Ref<MyCreditModel>& data);

    const Ref<MyCreditModel>& data() const { return data_; }
    // A nil model is ignored.
    void setData(const Ref<MyCreditModel>& data);
    void setCellStyle(int style);

    Ref<UIView> backGroundImageView;
    Ref<UILabel> nameLabel;
    Ref<UIImageView> faceImageView;
    Ref<UILabel> levelLabel, commentLabel, timeLabel, courseLabel;
    Ref<UIView> lineImageView;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<MyCreditModel> data_;
};
