#pragma once
// The cell contract of the message list and the map from message type to cell class, with the
// fallback entry -100. A "class" here is its maker, its reuse identifier and its row-height
// rule; cell classes register at start-up in a fixed order, so -100 ends with the text cell.

#include <functional>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>

#include "im/core/Models/IMMessage.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXChatViewCellProtocol {
public:
    virtual ~VXChatViewCellProtocol() = default;
    virtual void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) = 0;
    virtual Ref<IMMessage> getCellInfo() const { return nullptr; }
};

struct VXChatCellClass {
    std::string identifier;
    std::function<Ref<UITableViewCell>()> create;
    std::function<CGFloat(const Ref<IMMessage>&, const NSIndexPath&)> cellHeightWithInfo;
};

class VXChatCellFactory : public NSObject {
public:
    static constexpr long kFallbackType = -100;
    static Ref<VXChatCellFactory> sharedInstance();
    void didInit() override;

    // A class without a maker is ignored; a later registration for a type replaces the earlier.
    void registerClass(const VXChatCellClass& cellClass, long messageType);
    bool canHandleMessageType(long messageType) const;
    const VXChatCellClass* classWithMessageType(long messageType) const;
    std::string cellIdentifierWithMessageType(long messageType) const;
    // A new cell of the type's class; nothing when the class does not follow the cell contract.
    Ref<UITableViewCell> cellWithMessageType(long messageType) const;
    // Measured once per message and type: a reload asks for every row's height, and a message's
    // bubble does not change while it is shown (a card that replaces a sent text has another type).
    CGFloat cellHeightWithMessage(const Ref<IMMessage>& message, const NSIndexPath& indexPath) const;

    // The row-height prototypes of the bubble cells, one per message type.
    std::map<long, Ref<UITableViewCell>> prototypes;

private:
    std::map<long, VXChatCellClass> registerCellDic_;
    struct MeasuredHeight {
        Weak<IMMessage> message;
        long msgType;
        CGFloat height;
    };
    mutable std::unordered_map<const IMMessage*, MeasuredHeight> heights_;
    mutable size_t heightsSwept_ = 64;
};
