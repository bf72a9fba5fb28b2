#pragma once
// A plain row reading "当前版本暂不支持查看此消息", 44 high. It registers for the fallback type
// before the text cell does, which then takes the fallback over: the factory never hands it out.

#include "chat/cells/VXChatCellFactory.h"

class VXChatUnSupportCell : public UITableViewCell, public VXChatViewCellProtocol {
public:
    static constexpr const char* kText = "当前版本暂不支持查看此消息";
    VXChatUnSupportCell() : UITableViewCell(UITableViewCellStyleDefault, "VXChatUnSupportCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<IMMessage> getCellInfo() const override { return message_; }
    NSIndexPath getIndexPath() const { return indexPath_; }

private:
    Ref<IMMessage> message_;
    NSIndexPath indexPath_;
};
