#pragma once
// A time row of the message list: the time text in a grey pill, centred.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXChatTimeCell : public UITableViewCell {
public:
    static constexpr const char* kIdentifier = "MessageCellTime";
    static constexpr CGFloat kRowHeight = 46;
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UILabel> timeLabel;
    void updateTime(const std::string& text);
    void layoutSubviews() override;
};
