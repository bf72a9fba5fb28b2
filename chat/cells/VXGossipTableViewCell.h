#pragma once
// A notification (and the command type): a centred grey box of small grey text. Plain text
// goes in one label; markup (a notification of type 1 that parses) is laid out piece by
// piece, line by line, its links blue and tappable, handed to the IM library's link handler.

#include <vector>

#include "chat/cells/CustomLable.h"
#include "chat/cells/VXChatCellFactory.h"

class MyNode;

class VXGossipTableViewCell : public UITableViewCell, public VXChatViewCellProtocol, public CustomLableDelegate {
public:
    static constexpr const char* kEmptyText = "空消息!";
    VXGossipTableViewCell() : UITableViewCell(UITableViewCellStyleDefault, "VXGossipTableViewCell") {}
    void didInit() override;
    static VXChatCellClass cellClass();

    Ref<IMMessage> message;
    NSIndexPath indexPath;
    Ref<UIView> gossipView;
    Ref<UILabel> contentLabel;
    std::vector<Ref<CustomLable>> lableArray;

    void setCellInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath) override;
    Ref<IMMessage> getCellInfo() const override { return message; }
    static CGFloat cellHeightWithInfo(const Ref<IMMessage>& message, const NSIndexPath& indexPath);
    void userHitHrefLink(const Ref<CustomLable>& label) override;

    // The markup's pieces laid out in lines of at most `maxWidth`; with a cell, its labels are
    // made. The box size: the widest line (or maxWidth once a line broke) + 20 by 17 a line + 32.
    static CGSize getRichTxtSize(VXGossipTableViewCell* cell, const Ref<MyNode>& root, const Ref<UIFont>& font, CGFloat maxWidth);

private:
    void makeBox();
};
