/*
 * Holds multi-line text in a scroll view, lays it out on demand and keeps the content height in
 * step with it. Typed edits come from UITextInput::replace through shouldChange, replaceStoredText
 * and textDidChange; the setters change the text without telling the text delegate of an edit.
 * Measuring, hit testing and selection rectangles go through a fresh NSLayoutManager over the same
 * text, so there is no cached layout to invalidate. A view that is not editable can still take
 * focus and follow links, but it never sets editing_ and does not bring up the keyboard.
 */
#include "platform/uikit/editing/UITextView.h"

#include <cmath>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"

namespace {
// The platform's text view font when none is set.
constexpr CGFloat kTextViewFontSize = 12;
}  // namespace

UITextView::UITextView() = default;
UITextView::UITextView(CGRect frame) : UIScrollView(frame) {}

void UITextView::setDelegate(const Weak<UITextViewDelegate>& delegate) {
    textViewDelegate_ = delegate;
    // The same object also becomes the scroll delegate; an expired one clears the base's delegate
    // too.
    if (auto d = delegate.lock()) UIScrollView::setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(d));
    else UIScrollView::setDelegate(Weak<UIScrollViewDelegate>());
}

void UITextView::setDelegate(const Weak<UIScrollViewDelegate>& delegate) {
    // An object that is no UITextViewDelegate casts to null here: text callbacks stop while scroll
    // callbacks still reach it.
    textViewDelegate_ = std::dynamic_pointer_cast<UITextViewDelegate>(delegate.lock());
    UIScrollView::setDelegate(delegate);
}

unsigned long UITextView::textLength() const { return TextUTF16::length(text_); }

void UITextView::setText(const std::string& text) {
    text_ = text;
    attributedText_ = nullptr;
    resetEditingState();
    // Measures text_, so it has to come after the assignment.
    updateContentSize();
    setNeedsDisplay();
}

Ref<NSAttributedString> UITextView::attributedText() const {
    if (attributedText_ && attributedText_->string() == text_) return attributedText_;
    // typingAttributes is the base: font() always replaces its font, while colour and alignment
    // replace theirs only when set on the view.
    TextAttributes attributes = typingAttributes;
    attributes.font = font();
    if (textColor) attributes.foregroundColor = textColor;
    if (textAlignment_ != NSTextAlignmentNatural) {
        auto style = make<NSParagraphStyle>();
        style->alignment = textAlignment_;
        attributes.paragraphStyle = style;
    }
    return make<NSAttributedString>(text_, attributes);
}

void UITextView::setAttributedText(const Ref<NSAttributedString>& text) {
    text_ = text ? text->string() : "";
    attributedText_ = text;
    resetEditingState();
    updateContentSize();
    setNeedsDisplay();
}

Ref<UIFont> UITextView::font() const { return font_ ? font_ : UIFont::systemFontOfSize(kTextViewFontSize); }

void UITextView::setFont(const Ref<UIFont>& font) {
    font_ = font;
    updateContentSize();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void UITextView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    auto keep = selfRef();
    UIScrollView::touchesEnded(touches, event);
    // A touch that belongs to a scroll is not a tap, so it neither starts editing nor follows a
    // link.
    if (isDragging() || isDecelerating() || !window()) return;
    if (editable && !isFirstResponder()) becomeFirstResponder();
    else if (!editable && selectable && !touches.empty()) followLinkAt((*touches.begin())->locationInView(selfRef()));
}

void UITextView::followLinkAt(CGPoint point) {
    auto text = attributedText();
    // layoutManager() lays out a single space for an empty text, so an index from it would match
    // no character of this string.
    if (!text || text->length() == 0) return;
    // The point in the text container: the bounds' origin holds the scroll offset.
    CGPoint inContainer{point.x - textContainerInset.left - kLineFragmentPadding, point.y - textContainerInset.top};
    unsigned long index = layoutManager()->characterIndexForPoint(inContainer);
    // An index past the last character must not reach attributesAtIndex.
    if (index == NSNotFound || index >= text->length()) return;
    NSRange run{0, 0};
    auto link = text->attributesAtIndex(index, &run).text.link;
    if (!link) return;
    // The link's whole extent, across runs that differ in other attributes.
    unsigned long start = run.location, end = run.location + run.length;
    // Each step below jumps over a whole neighbouring run. With one link on runs {4, 3} and {7,
    // 5}, a tap at 8 starts with 7 to 12, widens to 4 to 12 and gives the delegate {4, 8}.
    NSRange next{0, 0};
    while (start > 0 && text->attributesAtIndex(start - 1, &next).text.link == link) start = next.location;
    while (end < text->length() && text->attributesAtIndex(end, &next).text.link == link) end = next.location + next.length;
    auto keep = selfRef();
    auto delegate = textViewDelegate_.lock();
    // Without a delegate the link simply opens; with one, its answer decides.
    bool open = delegate ? delegate->textView_shouldInteractWithURL_inRange(keep, *link, {start, end - start}) : true;
    if (open) UIApplication::sharedApplication()->openURL(*link);
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    auto d = textViewDelegate_.lock();
    // The delegate is asked only for an editable view; taking focus just to select is not editing.
    if (editable && d && !d->textViewShouldBeginEditing(selfRef())) return false;
    auto keyboard = UIKeyboard::shared();
    // Marks the time in which another text input may resign in favour of this one; lowered before
    // the result is checked, so a failure does not leave it raised.
    keyboard->handingOver = true;
    bool became = UIScrollView::becomeFirstResponder();
    keyboard->handingOver = false;
    if (!became) return false;
    if (!editable) return true;  // selectable only: no editing, no keyboard
    editing_ = true;
    selectedRange_ = {textLength(), 0};
    if (auto d2 = textViewDelegate_.lock()) d2->textViewDidBeginEditing(selfRef());
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextViewTextDidBeginEditingNotification, selfRef());
    // Comes after the begin callbacks, so input views they set are the ones passed to the
    // keyboard.
    keyboard->textInputDidBecomeFirstResponder(inputView_, inputAccessoryView_, keyboardType, returnKeyType);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto d = textViewDelegate_.lock();
    if (editing_ && d && !d->textViewShouldEndEditing(selfRef())) return false;
    if (!UIScrollView::resignFirstResponder()) return false;
    // A view that took focus only for selection sent no begin calls, so it sends no end calls
    // either.
    if (!editing_) return true;
    editing_ = false;
    // Only the mark goes; the composed characters stay in text_.
    markedRange_.reset();
    if (auto d2 = textViewDelegate_.lock()) d2->textViewDidEndEditing(selfRef());
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextViewTextDidEndEditingNotification, selfRef());
    UIKeyboard::shared()->textInputDidResignFirstResponder();
    return true;
}

void UITextView::setSelectedRange(NSRange range) {
    UITextInput::setSelectedRange(range);
    // Sent even when the clamped range equals the old one. Cursor moves made by typing or by
    // setting the text write selectedRange_ directly and do not come through here.
    if (auto d = textViewDelegate_.lock()) d->textViewDidChangeSelection(selfRef());
}

bool UITextView::shouldChange(NSRange range, const std::string& text) {
    auto d = textViewDelegate_.lock();
    return !d || d->textView_shouldChangeTextInRange_replacementText(selfRef(), range, text);
}

void UITextView::replaceStoredText(NSRange range, const std::string& text) {
    text_ = TextUTF16::replace(text_, range.location, range.length, text);
    // Drops the styled copy, which describes the text before the edit; attributedText() then
    // builds a uniform one.
    attributedText_ = nullptr;
}

void UITextView::textDidChange() {
    // Done before the delegate is told, so textViewDidChange can already read the new content
    // size.
    updateContentSize();
    setNeedsDisplay();
    if (auto d = textViewDelegate_.lock()) d->textViewDidChange(selfRef());
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextViewTextDidChangeNotification, selfRef());
}

CGFloat UITextView::containerWidth(CGFloat width) const {
    // With side insets of 8 and a padding of 5, a width of 320 leaves 294; a view narrower than
    // its margins gives 0.
    return std::max<CGFloat>(0, width - textContainerInset.left - textContainerInset.right - 2 * kLineFragmentPadding);
}

// An empty text still takes one line, as the caret does.
static Ref<NSAttributedString> shownText(const UITextView& view) {
    if (!view.text().empty()) return view.attributedText();
    TextAttributes attributes;
    attributes.font = view.font();
    return make<NSAttributedString>(" ", attributes);
}

Ref<NSLayoutManager> UITextView::layoutManager() const {
    CGFloat width = containerWidth(bounds().size.width);
    // Built anew on each call, so a caller that needs several answers should keep the one it got.
    // Where the margins leave no room the text is laid out 1 point wide instead of 0.
    return make<NSLayoutManager>(shownText(*this), CGSizeMake(width > 0 ? width : 1, 0));
}

std::vector<CGRect> UITextView::selectionRectsForRange(NSRange range) const {
    std::vector<CGRect> rects;
    if (range.length == 0 || text().empty()) return rects;
    auto manager = layoutManager();
    const unsigned long end = range.location + range.length;
    for (const auto& line : manager->lines()) {
        // The part of the range on this line: {5, 10} gives 5 to 8 on a line {0, 8} and 8 to 15 on
        // the next line {8, 12}.
        const unsigned long from = std::max(range.location, line.range.location);
        const unsigned long to = std::min(end, line.range.location + line.range.length);
        if (from >= to) continue;
        CGRect r = manager->boundingRectForCharacterRange(NSMakeRange(from, to - from));
        // Parts with no visible extent are left out, so there may be fewer rectangles than lines
        // touched.
        if (r.size.width <= 0 || r.size.height <= 0) continue;
        // Moves from container to view coordinates, the reverse of the subtraction in
        // followLinkAt.
        r.origin.x += textContainerInset.left + kLineFragmentPadding;
        r.origin.y += textContainerInset.top;
        rects.push_back(r);
    }
    return rects;
}

CGSize UITextView::sizeThatFits(CGSize size) {
    // Only the height is fitted; a width of zero or less stands for the current one.
    CGFloat width = size.width > 0 ? size.width : bounds().size.width;
    CGFloat inner = containerWidth(width);
    auto manager = make<NSLayoutManager>(shownText(*this), CGSizeMake(inner > 0 ? inner : 1, 0));
    // Rounded up so the last line is not cut: 43.2 of text with insets of 8 above and below gives
    // 60.
    CGFloat height = std::ceil(manager->usedRect().size.height + textContainerInset.top + textContainerInset.bottom);
    return {width, height};
}

void UITextView::updateContentSize() {
    CGSize fit = sizeThatFits(CGSizeMake(bounds().size.width, 0));
    setContentSize(CGSizeMake(bounds().size.width, fit.height));
}

void UITextView::setFrame(CGRect frame) {
    UIScrollView::setFrame(frame);
    // A new width can wrap the lines differently, so the height is measured again after the base
    // has stored the frame.
    updateContentSize();
}

void UITextView::scrollRangeToVisible(NSRange range) {
    auto manager = layoutManager();
    CGRect r = manager->boundingRectForCharacterRange(range);
    // The rectangle is relative to the text container, so the top inset moves it down to its place
    // in the scrolled content.
    r.origin.y += textContainerInset.top;
    scrollRectToVisible(r, false);
}
