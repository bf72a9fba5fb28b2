#pragma once
// One row of the profile screen: the title on the left, as the read-only value field's left
// view (75 pt wide, 150 pt for a title of more than 6 characters), the value or its placeholder,
// and a small grey arrow at the field's right end while the row can be edited.

#include <optional>
#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class MyProfileTableViewCell : public UITableViewCell {
public:
    MyProfileTableViewCell(UITableViewCellStyle style, const std::optional<std::string>& reuseIdentifier)
        : UITableViewCell(style, reuseIdentifier) {}
    void didInit() override;
    void layoutSubviews() override;

    void setTitle(const std::string& title);
    // An absent value leaves the text as it is.
    void setContent(const std::optional<std::string>& content);
    void setPlaceHold(const std::optional<std::string>& placeholder);
    void setEdited(bool edited);

    Ref<UILabel> titleLabel;
    Ref<UITextField> contentField;
    Ref<UIView> arrowView;
};
