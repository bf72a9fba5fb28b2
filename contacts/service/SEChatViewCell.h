#pragma once
// The help desk's message row with its bubble: a text bubble for the user's picks, a list
// bubble for the service's answers, none for other types.

#include "contacts/service/SEChatBaseCell.h"

class SEChatViewCell : public SEChatBaseCell {
public:
    using SEChatBaseCell::SEChatBaseCell;
    void didInit() override;

    void setupSubviewsForMessageModel(const Ref<SEMessageModel>& model) override;
    static Ref<SEChatBaseBubbleView> bubbleViewForMessageModel(const Ref<SEMessageModel>& model);
    void setMessageModel(const Ref<SEMessageModel>& model);
    void layoutSubviews() override;
    bool canBecomeFirstResponder() const override { return true; }

    static CGFloat bubbleViewHeightForMessageModel(const Ref<SEMessageModel>& model);
    // The bubble's whole height plus 16 once above 40, else 56.
    static CGFloat tableView_heightForRowAtIndexPath_withObject(const Ref<UITableView>& tableView, const NSIndexPath& indexPath,
                                                                const Ref<SEMessageModel>& model);
};
