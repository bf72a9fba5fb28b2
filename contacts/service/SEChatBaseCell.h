#pragma once
// A help-desk message row: the author's round head at the top of its side, the bubble beside it.

#include <optional>
#include <string>

#include "contacts/service/SEChatBaseBubbleView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class SEChatBaseCell : public UITableViewCell {
public:
    static constexpr CGFloat kHeadSize = 40;
    SEChatBaseCell(const Ref<SEMessageModel>& model, const std::string& reuseIdentifier);
    void didInit() override;

    Ref<SEMessageModel> messageModel;
    Ref<AsynImageView> headImageView;
    Ref<SEChatBaseBubbleView> bubbleView;

    virtual void setupSubviewsForMessageModel(const Ref<SEMessageModel>& model);
    void layoutSubviews() override;
    // "MessageCell", then Sender or Receiver, then Text or List by the type: rows of other
    // sides or kinds never share a reused cell.
    static std::string cellIdentifierForMessageModel(const Ref<SEMessageModel>& model);
    static CGFloat tableView_heightForRowAtIndexPath_withObject(const Ref<UITableView>&, const NSIndexPath&,
                                                                const Ref<SEMessageModel>&) {
        return 56;
    }

protected:
    Ref<SEMessageModel> initialModel_;
};
