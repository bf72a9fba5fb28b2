#pragma once
// The position row: "位置：" and the teaching address, with an arrow to the map.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailPositionTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    std::optional<std::string> area;
    void setArea(const std::optional<std::string>& value);
    Ref<UILabel> label;
    void layoutSubviews() override;

private:
    Ref<UIView> line_;
};
