#pragma once
// The class course row: a white card with the name, the price (struck through diagonally for a
// join-late price, replaced by the promotion price while a promotion runs), the time and lesson
// way, the promotion strip with its red parts, the class state and the apply button. The row is
// rebuilt from scratch on every setData.

#include <string>
#include <vector>

#include "app/Base/Model/ClassCourseModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/foundation/text/NSRange.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class ClassCourseTableViewCell : public UITableViewCell {
public:
    static constexpr double kBlockHeight = 92;
    static constexpr double kStateLineHeight = 33;

    ClassCourseTableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);

    Ref<ClassCourseModel> data() const { return data_; }
    void setData(const Ref<ClassCourseModel>& data);
    Weak<ClassCourseTableCellProtocol> delegate;
    long promotionState = 0;

    Ref<UIView> cardView, blockView, marketView;
    Ref<UILabel> nameLabel, priceLabel, marketPriceLabel, timeLabel, wayLabel, detailLabel, marketLabel, stateLabel;
    Ref<UIButton> applyBtn;

    // 135 without promotion, 179 in state 1, 194 in states 2 and 3.
    static double getCellHeight(const Ref<ClassCourseModel>& data);
    // The red ranges (UTF-16) of the promotion strip's text for the state.
    struct Strip {
        std::string text;
        std::vector<NSRange> red;
    };
    static Strip stripText(const Ref<ClassCourseModel>& data, long state);

    void applyBtnAction(const Ref<NSObject>& sender);

private:
    Ref<ClassCourseModel> data_;
};
