#pragma once
// The time row of the help desk: a small grey centred text on clear, never highlighted.

#include "platform/uikit/scrolling/UITableViewCell.h"

class SEChatTimeCell : public UITableViewCell {
public:
    static constexpr const char* kIdentifier = "SEMessageCellTime";
    static constexpr CGFloat kHeight = 20;
    using UITableViewCell::UITableViewCell;
    void didInit() override;
};
