#pragma once
// The service's answer: its text, one row per follow-up question and the four fixed rows
// (online service, phone, forum, feedback). A row's tap goes up the responder chain as a
// named event carrying the question, or the whole entry for the fixed rows.

#include <vector>

#include "contacts/service/SEChatBaseBubbleView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"

inline constexpr const char* kRouterEventChatListItemBubbleTapEventName = "kRouterEventChatListItemBubbleTapEventName";
inline constexpr const char* kRouterEventChatListItemBubbleTapCallPhone = "kRouterEventChatListItemBubbleTapCallPhone";
inline constexpr const char* kRouterEventChatListItemBubbleTapToBBS = "kRouterEventChatListItemBubbleTapToBBS";
inline constexpr const char* kRouterEventChatListItemBubbleTapToFeedBack = "kRouterEventChatListItemBubbleTapToFeedBack";

class SEChatListBubbleView : public SEChatBaseBubbleView {
public:
    static constexpr CGFloat kBubbleWidth = 220;
    static constexpr CGFloat kRowHeight = 35;
    static constexpr CGFloat kFixedRowsHeight = 140;
    using SEChatBaseBubbleView::SEChatBaseBubbleView;

    // Made on first use.
    Ref<UILabel> titleLabel();
    Ref<UIView> btnContainsView();

    void setModel(const Ref<SEMessageModel>& message) override;
    CGSize sizeThatFits(CGSize size) override;
    void layoutSubviews() override;
    static CGFloat heightForBubbleWithObject(const Ref<SEMessageModel>& message);
    static CGFloat heightForTitle(const std::string& title);
    static Ref<UIFont> textLabelFont();
    static NSLineBreakMode textLabelLineBreakModel() { return NSLineBreakByCharWrapping; }

    void loadBtns(const std::vector<Ref<SEChildModel>>& items);
    void itemBtnPressed(const Ref<UIButton>& button);

private:
    static CGFloat innerWidth(CGFloat bubbleWidth) { return bubbleWidth - 5 - 26; }
    Ref<UILabel> titleLabel_;
    Ref<UIView> btnContainsView_;
    Ref<UIView> titleLine_;
};
