/*
 * Pairs a fixed caption with a number that setTeacherID writes straight into detailLabel, so
 * didInit must have run first. A missing number shows as empty text.
 */
#pragma once
// The teacher's ID row.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailTeacherIDTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    std::optional<std::string> teacherID;
    void setTeacherID(const std::optional<std::string>& number);
    Ref<UILabel> label, detailLabel;
    void layoutSubviews() override;

private:
    Ref<UIView> line_;
};
