#pragma once
// The text bubble, and the fallback for every message type without a cell of its own (which
// then reads "当前版本暂不支持查看此消息,请升级新版本"). White on blue for the user's own
// messages, dark grey on grey for others'; a tap on the bubble raises nothing.

#include "chat/cells/VXChatBaseCell.h"

class VXTextChatCell : public VXChatBaseCell {
public:
    static constexpr const char* kUnsupportedText = "当前版本暂不支持查看此消息,请升级新版本";
    VXTextChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXTextChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UILabel> displayTextView;
    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    void layoutSubviews() override;
    // The text the bubble shows for a message.
    static std::string displayText(const Ref<IMMessage>& message);
};
