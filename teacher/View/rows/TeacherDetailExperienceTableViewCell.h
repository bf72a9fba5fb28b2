/*
 * Shows a case in two steps: setCases stores it and asks for layout, and layoutSubviews writes and
 * measures the texts. The static height gives the same total without a cell.
 */
#pragma once
// One teaching case: its date and title over its text.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "app/Base/Model/CaseModel.h"

class TeacherDetailExperienceTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<CaseModel> cases;
    void setCases(const Ref<CaseModel>& item);
    Ref<UILabel> titleLabel, contentLabel;
    static double getExperienceCellHeight(const Ref<CaseModel>& item);
    void layoutSubviews() override;
};
