#pragma once
// The picture bubble: the picture itself, cut to the bubble's shape, at a size that keeps its
// proportions within 37–120 points wide and 37–240 high; the image service is asked for a
// picture of the download size. A tap raises the image event.

#include "chat/cells/VXChatBaseCell.h"

class VXImageChatCell : public VXChatBaseCell {
public:
    VXImageChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXImageChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UIImageView> chatImageView;
    static CGSize displaySize(CGSize image);
    static CGSize downloadSize(CGSize image);

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<UIImage> bubbleImage() const override;
    // The card shape pictures and cards are cut to: pointing right for the user's own message.
    static Ref<UIImage> cardShapeImage(bool mine);
    void layoutSubviews() override;
    void bubbleViewPressed() override;
};
