#pragma once
// The text bubble, and the fallback for every message type without a cell of its own (which
// then reads "当前版本暂不支持查看此消息,请升级新版本"). White on blue for the user's own
// messages, dark grey on grey for others'; links, phone numbers and dates in the match colour.
// A tap on the bubble raises nothing; a tap on a web link raises the link event, on a number
// written as digits only the phone event; a long press offers "复制".

#include "chat/cells/VXChatBaseCell.h"
#include "platform/uikit/editing/UITextView.h"

class VXTextChatCell : public VXChatBaseCell, public UITextViewDelegate {
public:
    static constexpr const char* kUnsupportedText = "当前版本暂不支持查看此消息,请升级新版本";
    VXTextChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXTextChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UITextView> displayTextView;
    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    void layoutSubviews() override;
    void bubbleViewLongPressed() override;
    // The link tap: true, the tap is taken, in every case.
    bool textView_clickedOnLink_atIndex(const std::string& linkText, unsigned long index);
    bool textView_shouldInteractWithURL_inRange(const Ref<UITextView>& textView, const std::string& URL,
                                                NSRange characterRange) override;
    // The text the bubble shows for a message.
    static std::string displayText(const Ref<IMMessage>& message);

protected:
    std::optional<std::string> copyText() const override;
};
