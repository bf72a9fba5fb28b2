/*
 * Splits the work: setExperience stores the record and asks for layout, and layoutSubviews writes
 * the texts. The static height takes the content alone, because the date line has a fixed height.
 */
#pragma once
// One past-experience record: its dates over its text.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "app/Base/Model/ExperienceModel.h"

class TeacherDetailRecordTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<ExperienceModel> experience;
    void setExperience(const Ref<ExperienceModel>& record);
    Ref<UILabel> titleLabel, contentLabel;
    static double getRecordCellHeight(const std::optional<std::string>& content);
    void layoutSubviews() override;
};
