#pragma once
// The rate rows: the online-class punctuality rate, or the reply time and reply rate.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailOnlineDesTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    std::optional<std::string> point;
    // A nil rate leaves the row as it was.
    void setPoint(const std::optional<std::string>& rate);
    void setTime(const std::optional<std::string>& time, const std::optional<std::string>& rate);
    Ref<UILabel> label;
    void layoutSubviews() override;

private:
    Ref<UIView> line_;
};
