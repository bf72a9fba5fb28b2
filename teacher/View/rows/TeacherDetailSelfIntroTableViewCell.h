#pragma once
// The self-introduction row: the whole text, as many lines as it takes.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class TeacherDetailSelfIntroTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    std::optional<std::string> introduce;
    void setIntroduce(const std::optional<std::string>& text);
    Ref<UILabel> label;
    static double getSelfIntroCellHeight(const std::optional<std::string>& text);
    void layoutSubviews() override;
};
