#pragma once
// A row of the subject picker's lists: the left list (second level, with a badge counting the
// subject's children) and the right list (third level, with a check mark on the current one).

#include <string>

#include "ui/base/BaseTableViewCell.h"

class TableViewCellBadgeView;
class UIImageView;
class UILabel;
class UIView;

class ClassCategoryTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kLeftIdentifier = "ClassCategoryLeftCell";
    static constexpr const char* kRightIdentifier = "ClassCategoryRightCell";
    static constexpr double kRowHeight = 40;

    using BaseTableViewCell::BaseTableViewCell;

    std::string name;
    long num = 0;
    bool isShowBadge = false;
    bool isCurrent = false;

    void setUpView() override;
    void loadViewData() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;

    const Ref<UILabel>& nameLabel() const { return nameLabel_; }
    const Ref<TableViewCellBadgeView>& badge() const { return badge_; }
    const Ref<UIImageView>& checkMark() const { return checkMark_; }

private:
    void applyLook();
    Ref<UILabel> nameLabel_;
    Ref<TableViewCellBadgeView> badge_;
    Ref<UIImageView> checkMark_;
    Ref<UIView> line_;
};
