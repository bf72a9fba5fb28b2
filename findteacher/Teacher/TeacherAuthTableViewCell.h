#pragma once
// A row of certification icons, 44 points each and 49 apart; a tap reports the icon's kind.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "ui/base/BaseTableViewCell.h"

class TeacherAuthTableViewCell;

class TeacherAuthTableViewCellDelegate {
public:
    virtual ~TeacherAuthTableViewCellDelegate() = default;
    // Kind codes: 1 teacher, 2 identity, 3 education, 4 organization, 5 professional, 6 other, 0 anything else.
    virtual void teacherAuthTableViewCell_didSelect(const Ref<TeacherAuthTableViewCell>& cell, long kind) = 0;
};

class TeacherAuthTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    std::vector<std::string> data;
    Weak<TeacherAuthTableViewCellDelegate> delegate;
    // A nil list keeps the icons; either way the cell lays out (and rebuilds them) again.
    void setData(const std::optional<std::vector<std::string>>& kinds);
    void authAction(const Ref<UIButton>& sender);
    static long codeForKind(const std::string& kind);

    void layoutSubviews() override;
};
