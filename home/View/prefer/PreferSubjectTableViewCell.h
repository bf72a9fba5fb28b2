#pragma once
// One section of the interest editor: its name over a white grid of its subjects, four to a
// row of 40 pt, each a button that is selected while the subject is ticked.

#include <vector>

#include "home/Model/PreferSubjectSectionModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class PreferSubjectTableViewCell;

class PreferSubjectTableViewCellDelegate {
public:
    virtual ~PreferSubjectTableViewCellDelegate() = default;
    virtual void preferSubjectTableViewCell_didSelectAtIndex(const Ref<PreferSubjectTableViewCell>& cell, long index) {
        (void)cell, (void)index;
    }
};

class PreferSubjectTableViewCell : public UITableViewCell {
public:
    static constexpr long kTagBase = 100;
    static constexpr long kColumns = 4;
    static constexpr CGFloat kRowHeight = 40;
    using UITableViewCell::UITableViewCell;

    // 40 per started row of four, plus 36 for the title.
    static CGFloat heightForModel(const Ref<PreferSubjectSectionModel>& section);

    Weak<PreferSubjectTableViewCellDelegate> delegate;
    Weak<PreferSubjectSectionModel> model;
    Ref<UILabel> titleLabel;
    Ref<UIView> customContentView;
    std::vector<Ref<UIButton>> btns;
    std::vector<Ref<UIView>> horLines;
    Ref<UIView> verticalLine1, verticalLine2, verticalLine3;

    void setModel(const Ref<PreferSubjectSectionModel>& section);
    void clickBtn(const Ref<UIButton>& button);
    Ref<UIButton> btnAtIndex(long index) const;

    void didInit() override;
    void layoutSubviews() override;
};
