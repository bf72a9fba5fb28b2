#pragma once
// The reply page's bar: the reply text with its placeholder and the send button. It checks
// nothing itself; the page decides what a send does.

#include <cstdint>

#include "forum/post/BBSComposeToolbar.h"
#include "platform/uikit/controls/UIButton.h"

class BBSCommentInputView;

class BBSCommentInputViewDelegate {
public:
    virtual ~BBSCommentInputViewDelegate() = default;
    // The send button is index 1.
    virtual void bbsommentInputView_didClickButton_button(const Ref<BBSCommentInputView>&, int32_t, const Ref<UIButton>&) {}
};

class BBSCommentInputView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<BBSCommentInputViewDelegate> delegate;
    Ref<UIView> toplineView;
    Ref<BBSPostTopicTextView> inputTextView;
    Ref<UIButton> sendButton;

    void sendClick(const Ref<UIButton>& button);
    void layoutSubviews() override;
};
