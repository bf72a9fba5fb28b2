#pragma once
// The voice bubble: one width for every clip, a speaker that runs its frames while the clip
// plays, the clip's length beside the bubble, and a red dot by another sender's unplayed clip.
// A tap raises the voice event; the list plays or stops the clip.

#include "chat/cells/VXChatBaseCell.h"

class VXAudioChatCell : public VXChatBaseCell {
public:
    static constexpr CGFloat kBubbleWidth = 119.5, kBubbleHeight = 38;
    VXAudioChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXAudioChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UIImageView> animationImageView;
    Ref<UILabel> timeLabel;
    Ref<UIView> isReadView;

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    void layoutSubviews() override;
    void bubbleViewPressed() override;
};
