/*
 * Chooses, builds and measures the message list's cells by message type. Registration fills one
 * map from type to class, and the identifier, the new cell and the row height all start from the
 * same lookup, so they agree on the class of a type. Measured heights go into a second map, which
 * refers to the messages only weakly and so does not keep them alive.
 */
#include "chat/cells/VXChatCellFactory.h"

#include <algorithm>

#include "chat/cells/VXAudioChatCell.h"
#include "chat/cells/VXCardChatCell.h"
#include "chat/cells/VXChatUnSupportCell.h"
#include "chat/cells/VXGossipTableViewCell.h"
#include "chat/cells/VXEmojiChatCell.h"
#include "chat/cells/VXImageChatCell.h"
#include "chat/cells/VXTextChatCell.h"

Ref<VXChatCellFactory> VXChatCellFactory::sharedInstance() { return Singletons::shared<VXChatCellFactory>(); }

void VXChatCellFactory::didInit() {
    NSObject::didInit();
    // The start-up registrations, in their order: the text cell takes the fallback last.
    registerClass(VXEmojiChatCell::cellClass(), IMMessageTypeEmoji);
    registerClass(VXCardChatCell::cellClass(), IMMessageTypeCard);
    // Commands and notifications share one cell, which reads its text from either kind of body.
    registerClass(VXGossipTableViewCell::cellClass(), IMMessageTypeCommand);
    registerClass(VXGossipTableViewCell::cellClass(), IMMessageTypeNotification);
    registerClass(VXAudioChatCell::cellClass(), IMMessageTypeVoice);
    registerClass(VXImageChatCell::cellClass(), IMMessageTypeImage);
    registerClass(VXChatUnSupportCell::cellClass(), kFallbackType);
    registerClass(VXTextChatCell::cellClass(), IMMessageTypeText);
    registerClass(VXTextChatCell::cellClass(), kFallbackType);
}

// An entry without a height rule is dropped as well, so the lookups below can call both functions
// unchecked.
void VXChatCellFactory::registerClass(const VXChatCellClass& cellClass, long messageType) {
    if (!cellClass.create || !cellClass.cellHeightWithInfo) return;
    registerCellDic_[messageType] = cellClass;
}

// Counts only an entry of the type itself; a type that fails here can still get a cell through the
// fallback.
bool VXChatCellFactory::canHandleMessageType(long messageType) const { return registerCellDic_.count(messageType) > 0; }

// The pointer leads into the map: it survives later insertions, but registering the same type
// again overwrites what it points to.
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
    if (!cellClass) return 0;
    auto found = heights_.find(message.get());
    // The key is a bare address, which a new message can take over once the old one is freed, so
    // the weak reference must still lead to this very message.
    if (found != heights_.end() && found->second.message.lock() == message && found->second.msgType == message->msg_t)
        return found->second.height;
    const CGFloat height = cellClass->cellHeightWithInfo(message, indexPath);
    // Entries of messages gone are dropped whenever the map has doubled since the last sweep.
    if (heights_.size() >= heightsSwept_ * 2) {
        std::erase_if(heights_, [](const auto& entry) { return entry.second.message.expired(); });
        // With 100 entries left after a sweep the next one comes at 200; the floor of 64 keeps it
        // from coming before 128.
        heightsSwept_ = std::max<size_t>(64, heights_.size());
    }
    heights_[message.get()] = {message, message->msg_t, height};
    return height;
}
