#pragma once
// The entry to the teacher's web detail page.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class UIImageView;

class TeacherDetailWebInfoTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<UIImageView> iconView;
    Ref<UILabel> label;
};
