#pragma once
// The bubble of a help-desk message: a stretched background, blue for the user's own messages
// and outlined for the service's, that takes touches.

#include "contacts/service/SEMessageModel.h"
#include "platform/uikit/images/UIImageView.h"

class SEChatBaseBubbleView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<SEMessageModel> model;
    Ref<UIImageView> backImageView;

    virtual void setModel(const Ref<SEMessageModel>& message);
    static CGFloat heightForBubbleWithObject(const Ref<SEMessageModel>&) { return 30; }
};
