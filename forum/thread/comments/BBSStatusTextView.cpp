/*
 * Wraps a text view that shows one reply and reports touches on it to the delegate. The methods
 * here only read specialSegments, commentModel and indexPath, so the owner sets them along with
 * the text, and the ranges must fit that text. The hit test is the one BBSSingleCommentView uses.
 */
#include "forum/thread/comments/BBSStatusTextView.h"

#include "forum/thread/comments/BBSSingleCommentView.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/events/UITouch.h"

void BBSStatusTextView::didInit() {
    UIView::didInit();
    auto text = make<UITextView>(bounds());
    // The negative side insets cancel the 5-point line padding a UITextView has by default, so the
    // text starts at the view's edge.
    text->textContainerInset = {0, -5, 0, -5};
    text->editable = false;
    text->scrollEnabled = false;
    text->userInteractionEnabled = false;
    text->setBackgroundColor(UIColor::clearColor());
    addSubview(text);
    // tv is a weak reference; the subview list is what keeps the text view alive.
    tv = text;
}

Ref<NSAttributedString> BBSStatusTextView::attributedText() const {
    auto text = tv.lock();
    return text ? text->attributedText() : nullptr;
}

void BBSStatusTextView::setAttributedText(const Ref<NSAttributedString>& text) {
    if (auto view = tv.lock()) view->setAttributedText(text);
}

void BBSStatusTextView::layoutSubviews() {
    UIView::layoutSubviews();
    if (auto view = tv.lock()) view->setFrame(bounds());
}

void BBSStatusTextView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !commentModel) return;
    auto target = delegate.lock();
    if (!target) return;
    auto me = self<BBSStatusTextView>();
    const CGPoint point = touches.front()->locationInView(me);
    // With no segments, or with the text view gone, segmentAt returns null and the touch counts as
    // an answer to the reply.
    if (auto segment = BBSSingleCommentView::segmentAt(tv.lock(), specialSegments, point)) {
        if (segment->text == BBSSingleCommentView::kDeleteMark)
            target->statusTextView_commentId_deleteIndexPath(me, commentModel->commentId, indexPath);
        else if (segment->text == commentModel->threadUserName.value_or("")) target->statusTextView_commentData(me, commentModel);
        return;
    }
    target->statusTextView_postid_commentid_name(me, commentModel->postId, commentModel->commentId,
                                                 commentModel->threadUserName.value_or(""));
}
