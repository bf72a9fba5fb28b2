#pragma once
// The cell of the moderation forms; its reuse identifier is its kind: an account row, the
// duration row with three buttons, the first reason under its heading, or a plain reason. The
// forms fill the texts, wire the buttons and swap the check images.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

inline constexpr const char* kReasonUserName = "ComplexTypeWithUserName";
inline constexpr const char* kReasonTime = "ComplexTypeWithTime";
inline constexpr const char* kReasonContentLabel = "ComplexTypeWithContentLabel";
inline constexpr const char* kReasonItemAndContent = "ComplexTypeWithItemAndContentlable";

class BBSGroupsReasonCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr const char* kCheckOff = "ic_check_nor_n.png";
    static constexpr const char* kCheckOn = "ic_check_press_n.png";

    Ref<UILabel> itemNameLabel, nameLabel, bbsContentLabel;
    Ref<UIButton> bbsTimeOneButton, bbsTimeTwoButton, bbsTimeThreeButton;
    Ref<UIImageView> bbsSelectImageview;

    void didInit() override;
    void addContentViewWithIdentifier(const std::string& identifier);
    void layoutSubviews() override;

private:
    std::string kind_;
};
