#pragma once
// The emoji bubble: the app's own picture of the emoji's name when it has one, else its
// picture from the web address, 60 points on its longer side, with no bubble background.
// A long press offers "复制".

#include "chat/cells/VXChatBaseCell.h"

class VXEmojiChatCell : public VXChatBaseCell {
public:
    VXEmojiChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXEmojiChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UIImageView> emojiImageView;

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<UIImage> bubbleImage() const override { return nullptr; }
    void layoutSubviews() override;
    // The copy menu: "复制" copies the emoji as the input bar's token "(*name*)".
    void bubbleViewLongPressed() override { showCopyMenu(); }

protected:
    std::optional<std::string> copyText() const override;
};
