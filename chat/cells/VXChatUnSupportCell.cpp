/*
 * Shows a fixed notice in the cell's built-in text label, whatever the message contains, and keeps
 * the message and its index path only for the getters.
 */
#include "chat/cells/VXChatUnSupportCell.h"

#include "platform/uikit/text/UILabel.h"

// The height does not depend on the message, so nothing is measured.
VXChatCellClass VXChatUnSupportCell::cellClass() {
    return {"VXChatUnSupportCell", [] { return std::static_pointer_cast<UITableViewCell>(make<VXChatUnSupportCell>()); },
            [](const Ref<IMMessage>&, const NSIndexPath&) { return CGFloat(44); }};
}

void VXChatUnSupportCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    if (auto label = textLabel()) label->setFont(UIFont::systemFontOfSize(14));
}

void VXChatUnSupportCell::setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) {
    message_ = message;
    indexPath_ = indexPath;
    if (auto label = textLabel()) label->setText(kText);
}
