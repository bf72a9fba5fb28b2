/*
 * Builds the reply bar and lays out its line, text field and button. didInit makes the three views
 * without frames; layoutSubviews places them from the bar's size, except for the text field's
 * height, which the page sets and the layout only reads back. A tap on the button goes to the
 * delegate as index 1 together with the button, so the page can disable it while sending.
 */
#include "forum/thread/comments/BBSCommentInputView.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"

void BBSCommentInputView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::bbs_grey_50());
    toplineView = make<UIView>(CGRectZero);
    toplineView->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
    addSubview(toplineView);
    inputTextView = make<BBSPostTopicTextView>(CGRectZero);
    inputTextView->setBackgroundColor(UIColor::whiteColor());
    inputTextView->layer()->cornerRadius = 2;
    inputTextView->layer()->borderWidth = 0.5;
    inputTextView->layer()->borderColor = UIColor_VXCommon::bbs_grey_300();
    inputTextView->setFont(UIFont::systemFontOfSize(14));
    inputTextView->textContainerInset = {6, 2, 6, 2};
    inputTextView->textColor = UIColor_VXCommon::bbs_grey_400();
    addSubview(inputTextView);
    sendButton = UIButton::buttonWithType(UIButtonTypeCustom);
    sendButton->setTitle("发送", UIControlStateNormal);
    sendButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    sendButton->setTitleColor(UIColor_VXCommon::bbs_grey_500(), UIControlStateNormal);
    sendButton->layer()->cornerRadius = 1;
    sendButton->layer()->borderWidth = 0.5;
    sendButton->layer()->borderColor = UIColor_VXCommon::bbs_grey_300();
    sendButton->addTarget(self<BBSCommentInputView>(), &BBSCommentInputView::sendClick, UIControlEventTouchUpInside);
    addSubview(sendButton);
}

void BBSCommentInputView::sendClick(const Ref<UIButton>& button) {
    // The delegate is held weakly; with the page gone a tap does nothing.
    if (auto target = delegate.lock()) target->bbsommentInputView_didClickButton_button(self<BBSCommentInputView>(), 1, button);
}

void BBSCommentInputView::layoutSubviews() {
    UIView::layoutSubviews();
    const double w = bounds().size.width, h = bounds().size.height;
    toplineView->setFrame({0, 0, w, 1});
    // In a bar 320 wide and 45 high the button spans x 273 to 316 and y 7.5 to 40.5.
    sendButton->setFrame({w - 4 - 43, h - 4.5 - 33, 43, 33});
    // The text's height is the page's (it grows with the text); its bottom stays on the bar's.
    const double textHeight = inputTextView->frame().size.height > 0 ? inputTextView->frame().size.height : 33;
    // At width 320 the text runs from x 4 to 269, which leaves 4 before the button. The page
    // measures text with the same w - 55, so the two must change together.
    inputTextView->setFrame({4, h - 4.5 - textHeight, w - 55, textHeight});
}
