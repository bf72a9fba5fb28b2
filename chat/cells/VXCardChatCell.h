#pragma once
// A card (a teacher, a course, a page): its title, up to four lines of content and a
// thumbnail when it has one, in the card-shaped bubble. A tap raises the card event.

#include "chat/cells/VXChatBaseCell.h"

class VXCardChatCell : public VXChatBaseCell {
public:
    VXCardChatCell() : VXChatBaseCell(UITableViewCellStyleDefault, "VXCardChatCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<UILabel> titleLabel;
    Ref<UILabel> contentLabel;
    Ref<UIImageView> cardImageView;

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<UIImage> bubbleImage() const override;
    void layoutSubviews() override;
    void bubbleViewPressed() override;
};
