#include "chat/cells/VXChatCellFactory.h"

#include "chat/cells/VXAudioChatCell.h"
#include "chat/cells/VXEmojiChatCell.h"
#include "chat/cells/VXImageChatCell.h"
#include "chat/cells/VXTextChatCell.h"

Ref<VXChatCellFactory> VXChatCellFactory::sharedInstance() { return Singletons::shared<VXChatCellFactory>(); }

void VXChatCellFactory::didInit() {
    NSObject::didInit();
    // The start-up registrations, in their order: the text cell takes the fallback last.
    registerClass(VXAudioChatCell::cellClass(), IMMessageTypeVoice);
    registerClass(VXImageChatCell::cellClass(), IMMessageTypeImage);
    registerClass(VXEmojiChatCell::cellClass(), IMMessageTypeEmoji);
    registerClass(VXTextChatCell::cellClass(), IMMessageTypeText);
    registerClass(VXTextChatCell::cellClass(), kFallbackType);
}

void VXChatCellFactory::registerClass(const VXChatCellClass& cellClass, long messageType) {
    if (!cellClass.create || !cellClass.cellHeightWithInfo) return;
    registerCellDic_[messageType] = cellClass;
}

bool VXChatCellFactory::canHandleMessageType(long messageType) const { return registerCellDic_.count(messageType) > 0; }

const VXChatCellClass* VXChatCellFactory::classWithMessageType(long messageType) const {
    auto found = registerCellDic_.find(messageType);
    if (found == registerCellDic_.end()) found = registerCellDic_.find(kFallbackType);
    return found == registerCellDic_.end() ? nullptr : &found->second;
}

std::string VXChatCellFactory::cellIdentifierWithMessageType(long messageType) const {
    const auto* cellClass = classWithMessageType(messageType);
    return cellClass ? cellClass->identifier : std::string();
}

Ref<UITableViewCell> VXChatCellFactory::cellWithMessageType(long messageType) const {
    const auto* cellClass = classWithMessageType(messageType);
    if (!cellClass) return nullptr;
    auto cell = cellClass->create();
    return std::dynamic_pointer_cast<VXChatViewCellProtocol>(cell) ? cell : nullptr;
}

CGFloat VXChatCellFactory::cellHeightWithMessage(const Ref<IMMessage>& message, const NSIndexPath& indexPath) const {
    const auto* cellClass = message ? classWithMessageType(message->msg_t) : nullptr;
    return cellClass ? cellClass->cellHeightWithInfo(message, indexPath) : 0;
}
