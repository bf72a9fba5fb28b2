/*
 * Keeps the bar's frame, its row and its text view in step as the text grows or shrinks. Each edit
 * is measured, clamped and applied as a difference from the last height, after which
 * heightChanged() tells the subclass. buildBackground() must have made the row, and the subclass
 * must have set inputTextView, before any height change.
 */
#include "qa/InputBar/QaInputBarBase.h"

#include <cmath>

void QaInputBarBase::buildBackground(const char* imageName) {
    backgroundImageView = make<UIImageView>(bounds());
    backgroundImageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backgroundImageView->setBackgroundColor(UIColor::clearColor());
    if (auto image = UIImage::imageNamed(imageName))
        backgroundImageView->setImage(image->resizableImageWithCapInsets({4, 4, 4, 4}));
    addSubview(backgroundImageView);
    toolbarView = make<UIView>(CGRect{{0, 0}, {bounds().size.width, kRowHeight}});
    toolbarView->setBackgroundColor(UIColor::clearColor());
    toolbarBackgroundImageView = make<UIImageView>(toolbarView->bounds());
    toolbarBackgroundImageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    toolbarBackgroundImageView->setBackgroundColor(UIColor::clearColor());
    toolbarView->addSubview(toolbarBackgroundImageView);
    addSubview(toolbarView);
}

void QaInputBarBase::setFrame(CGRect frame) {
    // Also covers callers that pass a smaller frame: a height of 30 becomes 46.
    frame.size.height = std::max(frame.size.height, kRowHeight);
    UIView::setFrame(frame);
}

CGFloat QaInputBarBase::getTextViewContentH(const Ref<UITextView>& textView) {
    if (!textView) return kTextHeight;
    // Rounded up to whole points, so the last line is not cut off. The current width decides where
    // the text wraps.
    return std::ceil(textView->sizeThatFits(textView->frame().size).height);
}

void QaInputBarBase::willShowInputTextViewToHeight(CGFloat height) {
    // std::clamp requires the maximum to be no lower than kTextHeight.
    height = std::clamp<CGFloat>(height, kTextHeight, maxTextInputViewHeight_);
    if (height == previousTextViewContentHeight_) return;
    // From 36 to 60, d is 24: a bar at y 400 and 46 high moves to 376 and becomes 70 high, so its
    // bottom edge stays at 446. A panel below the row keeps its height, because only the
    // difference is added.
    CGFloat d = height - previousTextViewContentHeight_;
    CGRect bar = frame();
    bar.origin.y -= d;
    bar.size.height += d;
    setFrame(bar);
    CGRect row = toolbarView->frame();
    row.size.height += d;
    toolbarView->setFrame(row);
    // Read after the row has been resized, since a flexible-height text view has been stretched by
    // then; the exact height set here wins.
    CGRect text = inputTextView->frame();
    text.size.height = height;
    inputTextView->setFrame(text);
    inputTextView->setContentOffset(inputTextView->contentOffset(), true);
    previousTextViewContentHeight_ = height;
    heightChanged(frame().size.height);
}

void QaInputBarBase::emptyTextAndShrink() {
    inputTextView->setText("");
    // Called by hand because UIKit does not send textViewDidChange() for text set from code.
    willShowInputTextViewToHeight(getTextViewContentH(inputTextView));
}

void QaInputBarBase::textViewDidBeginEditing(const Ref<UITextView>& textView) {
    if (textView && !textView->isFirstResponder()) textView->becomeFirstResponder();
    editingBegan();
}

void QaInputBarBase::textViewDidEndEditing(const Ref<UITextView>& textView) {
    if (textView) textView->resignFirstResponder();
}

bool QaInputBarBase::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange,
                                                                      const std::string& text) {
    // Only a replacement that is exactly one newline counts as Send; pasted text that contains
    // newlines is inserted. The text is cleared only if sendText() took it.
    if (text != "\n") return true;
    if (textView && sendText(textView->text())) emptyTextAndShrink();
    return false;
}

void QaInputBarBase::textViewDidChange(const Ref<UITextView>& textView) {
    willShowInputTextViewToHeight(getTextViewContentH(textView));
}
