/*
 * Builds a message row around a head picture whose side follows isSender. The constructor's model
 * is kept only until didInit has shaped the subviews with it; from then on layoutSubviews places
 * the head by messageModel, which the owner must set.
 */
#include "contacts/service/SEChatBaseCell.h"

#include "ui/widgets/categories/UIColor+VXCommon.h"

SEChatBaseCell::SEChatBaseCell(const Ref<SEMessageModel>& model, const std::string& reuseIdentifier)
    : UITableViewCell(UITableViewCellStyleDefault, reuseIdentifier),
      initialModel_(model) {}

void SEChatBaseCell::didInit() {
    UITableViewCell::didInit();
    headImageView = make<AsynImageView>(CGRect{5, 8, kHeadSize, kHeadSize});
    headImageView->userInteractionEnabled = true;
    headImageView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    contentView()->addSubview(headImageView);
    // The owner sets messageModel afterwards; the model only chooses the views.
    setupSubviewsForMessageModel(initialModel_);
    initialModel_.reset();
}

void SEChatBaseCell::setupSubviewsForMessageModel(const Ref<SEMessageModel>& model) {
    const bool sent = model && model->isSender;
    // A first position only; layoutSubviews sets the x again once the row has its real width.
    headImageView->setFrame({sent ? bounds().size.width - 45 : 0, 8, kHeadSize, kHeadSize});
}

void SEChatBaseCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect head = headImageView->frame();
    const bool sent = messageModel && messageModel->isSender;
    // In a row 320 wide a sent message's head starts at 320 - 40 - 5 = 275, a received one's at 5.
    head.origin.x = sent ? bounds().size.width - head.size.width - 5 : 5;
    headImageView->setFrame(head);
}

std::string SEChatBaseCell::cellIdentifierForMessageModel(const Ref<SEMessageModel>& model) {
    std::string identifier = "MessageCell";
    if (!model) return identifier;
    identifier += model->isSender ? "Sender" : "Receiver";
    // A type other than these two adds nothing, leaving for example "MessageCellSender".
    if (model->type == SEMessageModel::kTypeText) identifier += "Text";
    else if (model->type == SEMessageModel::kTypeList) identifier += "List";
    return identifier;
}
