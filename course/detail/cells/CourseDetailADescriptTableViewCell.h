#pragma once
// One entry of the course description: an optional heading ("tag") over its body text.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CourseDetailADescriptTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Json& data() const { return data_; }
    void setData(const Json& data);

    Ref<UILabel> titleLabel, contentLabel;

    // Body height + 39 under a heading, + 17 without one; 15 more on the section's last row.
    static double heightWithData_isLast(const Json& data, bool isLast);
    void loadViewData();
    void layoutSubviews() override;

private:
    Json data_;
};
