/*
 * Wraps a platform text view and adds a placeholder label inside it and a counter label below it.
 * Setters mostly store a value and request layout, and layoutSubviews then pushes the stored
 * values into the inner views and positions them. Typing arrives through the inner view's delegate
 * calls: textViewDidChange updates the placeholder, applies the character limit and then informs
 * the outer delegate. The three inner views are built on first use, so their accessors work in any
 * order.
 */
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/editing/UIKeyboard.h"

UIPlaceHolderTextView::UIPlaceHolderTextView(CGRect frame)
    : UIView(frame),
      placeholderColor(UIColor::lightGrayColor()),
      textFont_(UIFont::systemFontOfSize(14)) {}

void UIPlaceHolderTextView::didInit() {
    UIView::didInit();
    setUpView();
}

void UIPlaceHolderTextView::setUpView() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(textView());
    // The placeholder is a child of the text view and so scrolls with its content, while the
    // counter is a sibling and stays in place.
    textView()->addSubview(placeHolderLabel());
    addSubview(lastWordLable());
}

Ref<UITextView> UIPlaceHolderTextView::textView() {
    if (!textView_) {
        // The insets leave a margin on each side: the default of 10 in a 300 by 120 view gives a
        // text view of 280 by 100 at (10, 10).
        auto insets = textViewInsert_;
        textView_ = make<UITextView>(CGRect{insets.left, insets.top, bounds().size.width - insets.left - insets.right,
                                            bounds().size.height - insets.top - insets.bottom});
        textView_->setBackgroundColor(UIColor::clearColor());
    }
    return textView_;
}

Ref<UILabel> UIPlaceHolderTextView::placeHolderLabel() {
    if (!placeHolderLabel_) {
        auto font = textView()->font() ? textView()->font() : textFont_;
        placeHolderLabel_ = make<UILabel>(CGRect{8, 8, bounds().size.width - 16, font->pointSize()});
        placeHolderLabel_->lineBreakMode = NSLineBreakByTruncatingTail;
        placeHolderLabel_->setNumberOfLines(0);
        placeHolderLabel_->setFont(font);
        placeHolderLabel_->setBackgroundColor(UIColor::clearColor());
        placeHolderLabel_->textColor = placeholderColor;
        // Starts transparent; layoutSubviews or textViewDidChange raises the alpha when the text
        // is empty.
        placeHolderLabel_->setAlpha(0);
        placeHolderLabel_->tag = kPlaceHolderLabelTag;
    }
    return placeHolderLabel_;
}

Ref<UILabel> UIPlaceHolderTextView::lastWordLable() {
    if (!lastWordLable_) {
        auto font = textView()->font() ? textView()->font() : textFont_;
        lastWordLable_ = make<UILabel>();
        lastWordLable_->setFont(UIFont::systemFontOfSize(font->pointSize() - 2));
        lastWordLable_->textAlignment = NSTextAlignmentRight;
        lastWordLable_->setBackgroundColor(UIColor::clearColor());
        lastWordLable_->textColor = placeholderColor;
    }
    return lastWordLable_;
}

void UIPlaceHolderTextView::setPlaceholder(const std::optional<std::string>& placeholder) {
    if (placeholder) placeholder_ = *placeholder;
    setNeedsLayout();
}

void UIPlaceHolderTextView::setTextFont(const Ref<UIFont>& font) {
    if (font) textFont_ = font;
    setNeedsLayout();
}

std::string UIPlaceHolderTextView::text() { return textView()->text(); }

void UIPlaceHolderTextView::setText(const std::string& text) {
    // Only held here: until the next layout pass text() still returns the old text, and a second
    // call before that pass replaces the first.
    storedText_ = text;
    setNeedsLayout();
}

void UIPlaceHolderTextView::setTextViewInsert(UIEdgeInsets insets) {
    textViewInsert_ = insets;
    setNeedsLayout();
}

void UIPlaceHolderTextView::setLastWordLableInsert(UIEdgeInsets insets) {
    lastWordLableInsert_ = insets;
    setNeedsLayout();
}

std::string UIPlaceHolderTextView::counterText(long count) const {
    // The format's one object placeholder takes the number; a format without one shows as it is.
    std::string out = limitNumberFormateStr;
    // With the default format, 42 gives "42字". Only the first "%@" is replaced.
    if (auto at = out.find("%@"); at != std::string::npos) out.replace(at, 2, std::to_string(count));
    return out;
}

void UIPlaceHolderTextView::layoutSubviews() {
    UIView::layoutSubviews();
    auto tv = textView();
    auto counter = lastWordLable();
    auto holder = placeHolderLabel();
    const CGSize size = bounds().size;
    counter->setHidden(!showCharacterLimit);

    const auto in = textViewInsert_;
    tv->setFrame({in.left, in.top, size.width - in.left - in.right, size.height - in.top - in.bottom});
    // A weak reference, because this view owns the text view and a strong one back would keep both
    // alive. Delegate calls reach this view only after the first layout pass has set it.
    tv->setDelegate(Weak<UITextViewDelegate>(self<UIPlaceHolderTextView>()));
    tv->setFont(textFont_);
    tv->returnKeyType = returnKey;
    // The stored text goes in once: a later pass keeps what the user has typed since.
    if (storedText_) {
        tv->setText(*storedText_);
        // Emptied after use, which is what stops later passes from overwriting typed text.
        storedText_.reset();
    }

    const auto font = tv->font();
    if (!placeholder_.empty()) {
        const auto container = tv->textContainerInset;
        const CGFloat t = container.top;
        // The side margins never go below 4 points: an inset of 0 becomes 4, while one of 8 stays
        // 8.
        const CGFloat l = std::max<CGFloat>(container.left, 4);
        const CGFloat r = std::max<CGFloat>(container.right, 4);
        const CGFloat width = tv->frame().size.width - (l + r);
        CGRect frame{l, t, width, font->pointSize()};
        holder->setFont(font);
        holder->textColor = placeholderColor;
        holder->setText(placeholder_);
        // A placeholder too wide for one line wraps over as many as it needs.
        if (NSString_utils::stringLengthWithFont(placeholder_, font) > size.width - 26) {
            frame.size.height = NSString_utils::stringHeightWithFont(placeholder_, font, {width, CGFLOAT_MAX});
        }
        holder->setFrame(frame);
        // Kept at the back so that the placeholder does not cover the text view's other subviews.
        tv->sendSubviewToBack(holder);
    } else {
        holder->setAlpha(0);
    }

    if (!counter->isHidden() || limitNumberBlock) {
        // Measured with the full limit rather than the current remainder, so the frame keeps its
        // width while the user types; a remainder never has more digits than the limit.
        const std::string text = counterText(static_cast<long>(limitNumber));
        auto counterFont = UIFont::systemFontOfSize(font->pointSize() - 2);
        TextAttributes attributes;
        attributes.font = counterFont;
        const CGSize measured =
            NSString_Drawing::boundingRectWithSize(
                text, {1e9, 1e9}, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, attributes)
                .size;
        const auto tvFrame = tv->frame();
        // The label's right edge lands on the text view's right edge: in a 300-point view with
        // default insets and a text 40 wide, x is 240 and the width 50, ending at 290. It starts
        // below the text view, so the bottom text inset has to leave room for it.
        counter->setFrame({size.width - lastWordLableInsert_.right - measured.width - in.right,
                           tvFrame.origin.y + tvFrame.size.height + lastWordLableInsert_.top,
                           measured.width + lastWordLableInsert_.right, measured.height});
        counter->setFont(counterFont);
        // The limit on an empty text; what is left of it once there is text.
        const unsigned long length = std::min<unsigned long>(NSString_length(tv->text()), limitNumber);
        // The length is capped at the limit because the subtraction is unsigned: 120 units against
        // a limit of 100 shows 0 instead of wrapping to a huge number.
        counter->setText(counterText(static_cast<long>(limitNumber - length)));
    }
    if (tv->text().empty() && !placeholder_.empty()) holder->setAlpha(1);
}

bool UIPlaceHolderTextView::becomeFirstResponder() {
    UIView::becomeFirstResponder();
    // The inner text view is the one that takes the typing, so its answer is returned and the base
    // class's result is dropped.
    return textView()->becomeFirstResponder();
}

bool UIPlaceHolderTextView::resignFirstResponder() {
    UIView::resignFirstResponder();
    return textView()->resignFirstResponder();
}

// Cuts the text to the limit and reports what is left to the counter and the block. With a limit
// of 100, a text of 40 leaves 60, and one of 103 is cut and leaves 0.
void UIPlaceHolderTextView::applyLimit() {
    auto tv = textView();
    const std::string text = tv->text();
    long remaining;
    if (NSString_length(text) > limitNumber) {
        // Never cuts a character of two code units in half.
        tv->setText(NSString_substringToIndex(text, limitNumber));
        // An empty range at the end of the shortened text; the length is read again because the
        // cut may not fall exactly on the limit.
        tv->scrollRangeToVisible(NSMakeRange(NSString_length(tv->text()), 0));
        // Set directly rather than computed from the cut text, whose length can differ from the
        // limit when a two-unit character straddles it.
        remaining = 0;
    } else {
        remaining = static_cast<long>(limitNumber - NSString_length(text));
    }
    lastWordLable()->setText(counterText(remaining));
    if (limitNumberBlock) limitNumberBlock(remaining);
}

bool UIPlaceHolderTextView::textViewShouldBeginEditing(const Ref<UITextView>&) {
    auto d = delegate.lock();
    // Editing is allowed when no delegate is set or it no longer exists.
    return d ? d->textViewShouldBeginEditing(textView()) : true;
}

bool UIPlaceHolderTextView::textViewShouldEndEditing(const Ref<UITextView>&) {
    auto d = delegate.lock();
    return d ? d->textViewShouldEndEditing(textView()) : true;
}

void UIPlaceHolderTextView::textViewDidBeginEditing(const Ref<UITextView>&) {
    if (auto d = delegate.lock()) d->textViewDidBeginEditing(textView());
}

void UIPlaceHolderTextView::textViewDidEndEditing(const Ref<UITextView>&) {
    if (auto d = delegate.lock()) d->textViewDidEndEditing(textView());
}

bool UIPlaceHolderTextView::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange range,
                                                                             const std::string& text) {
    auto d = delegate.lock();
    // The character limit is not checked here: every change the delegate permits goes in, and
    // textViewDidChange cuts the text afterwards.
    return d ? d->textView_shouldChangeTextInRange_replacementText(textView(), range, text) : true;
}

void UIPlaceHolderTextView::textViewDidChangeSelection(const Ref<UITextView>&) {
    if (auto d = delegate.lock()) d->textViewDidChangeSelection(textView());
}

void UIPlaceHolderTextView::textViewDidChange(const Ref<UITextView>&) {
    auto tv = textView();
    tv->scrollRangeToVisible(tv->selectedRange());
    placeHolderLabel()->setAlpha(tv->text().empty() ? 1 : 0);
    // Read here rather than from the counter's visibility: the switch takes effect at the next change.
    if (showCharacterLimit || limitNumberBlock) {
        auto mode = UITextInputMode::currentInputMode();
        // While Chinese input is being composed, the marked letters are provisional and may shrink
        // to fewer characters, so cutting now would disturb the composition. The limit is applied
        // at a later change, when no marked text remains.
        const bool composing = mode && mode->primaryLanguage == "zh-Hans" && tv->markedTextRange();
        if (!composing) applyLimit();
    }
    // Called last, so the delegate sees the text after any cut.
    if (auto d = delegate.lock()) d->textViewDidChange(tv);
}
