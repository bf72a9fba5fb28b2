#pragma once
// A row of the pickers' lists: a title between two hairlines, which the row shows again at
// every layout pass; each kind of row gives its chosen and plain looks.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CategoryTitleCell : public UITableViewCell {
public:
    CategoryTitleCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
    void didInit() override;

    std::string title;
    Ref<UILabel> titleLabel;
    Ref<UIView> topLine, bottomLine;

    void setTitle(const std::string& text);
    void setSelected(bool selected, bool animated) override;
    void layoutSubviews() override;

protected:
    // Where the hairlines start.
    virtual CGFloat lineInset() const { return 0; }
    virtual void showState(bool selected) = 0;
};
