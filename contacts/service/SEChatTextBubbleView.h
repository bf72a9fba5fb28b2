#pragma once
// The text bubble of the help desk: the text wrapped at 200 points, the bubble at most 239 wide
// and at least 40 high.

#include "contacts/service/SEChatBaseBubbleView.h"
#include "platform/uikit/text/UILabel.h"

class SEChatTextBubbleView : public SEChatBaseBubbleView {
public:
    static constexpr CGFloat kTextWidth = 200;
    using SEChatBaseBubbleView::SEChatBaseBubbleView;
    void didInit() override;

    Ref<UILabel> textLabel;

    void setModel(const Ref<SEMessageModel>& message) override;
    CGSize sizeThatFits(CGSize size) override;
    void layoutSubviews() override;
    static CGFloat heightForBubbleWithObject(const Ref<SEMessageModel>& message);
    static Ref<UIFont> textLabelFont();
    static NSLineBreakMode textLabelLineBreakModel() { return NSLineBreakByCharWrapping; }

private:
    static CGSize measured(const std::string& text);
};
