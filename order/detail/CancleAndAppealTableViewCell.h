#pragma once
// One reason of the cancel and appeal pop-up: its text, a tick when chosen, a line below.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CancleAndAppealTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "CancleAndAppealTableViewCell";
    using BaseTableViewCell::BaseTableViewCell;

    const std::string& content() const { return content_; }
    void setContent(const std::string& content);
    void setSelected(bool selected, bool animated) override;

    Ref<UILabel> textLabelView;
    Ref<UIImageView> tickView;
    Ref<UIView> lineView;

    void setUpView() override;
    void layoutSubviews() override;

private:
    std::string content_;
};
