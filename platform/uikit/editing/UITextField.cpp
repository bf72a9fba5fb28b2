/*
 * Holds a line of text and turns touches, the return key and focus changes into delegate calls,
 * control events and notifications. Typed edits come from UITextInput::replace, which calls
 * shouldChange, replaceStoredText and textDidChange here in that order; the setters write text_
 * directly and stay silent. editing_ is set on gaining focus and cleared on losing it, and it
 * gates typing and the return key. A change of it only marks the layout as stale; layoutSubviews
 * later adds or removes the side views to match.
 */
#include "platform/uikit/editing/UITextField.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UITouch.h"

namespace {
constexpr CGFloat kTextFieldFontSize = 17;
}

UITextField::UITextField() = default;
UITextField::UITextField(CGRect frame) : UIControl(frame) {}

unsigned long UITextField::textLength() const { return TextUTF16::length(text_); }

void UITextField::setText(const std::string& text) {
    text_ = text;
    attributedText_ = nullptr;
    // Has to follow the assignment to text_, since it puts the cursor at the end of the text now
    // stored.
    resetEditingState();
    setNeedsDisplay();
}

Ref<NSAttributedString> UITextField::attributedText() const {
    // The stored object counts only while its string still equals text_; otherwise one uniform run
    // is built from the field's own font and colour.
    if (attributedText_ && attributedText_->string() == text_) return attributedText_;
    TextAttributes attributes;
    attributes.font = font ? font : UIFont::systemFontOfSize(kTextFieldFontSize);
    attributes.foregroundColor = textColor;
    return make<NSAttributedString>(text_, attributes);
}

void UITextField::setAttributedText(const Ref<NSAttributedString>& text) {
    text_ = text ? text->string() : "";
    attributedText_ = text;
    resetEditingState();
    setNeedsDisplay();
}

void UITextField::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    // Holds a reference for the whole call, because handlers run along the way may drop the last
    // other one.
    auto keep = selfRef();
    UIControl::touchesEnded(touches, event);
    // Checked after the base call, so a handler that disabled the field or took it out of its
    // window keeps it from gaining focus.
    if (touches.empty() || !isEnabled() || !window() || isFirstResponder()) return;
    if (pointInside(touches.front()->locationInView(keep), event)) becomeFirstResponder();
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    auto d = delegate.lock();
    if (d && !d->textFieldShouldBeginEditing(selfRef())) return false;
    auto keyboard = UIKeyboard::shared();
    // Raised only around the base call, in which the previous first responder may resign and
    // report to the keyboard. It is lowered before the result is looked at, so a refusal does not
    // leave it raised.
    keyboard->handingOver = true;
    bool became = UIControl::becomeFirstResponder();
    keyboard->handingOver = false;
    if (!became) return false;
    // From here canEditText() can pass, so a delegate may already insert text from
    // textFieldDidBeginEditing.
    editing_ = true;
    setNeedsLayout();  // the side views' modes may show or hide them now
    // Goes through setText, so this clearing asks no delegate and sends no change event.
    if (clearsOnBeginEditing && !text_.empty()) setText("");
    selectedRange_ = {textLength(), 0};
    // Locked again, since the calls above may have replaced or released the delegate.
    if (auto d2 = delegate.lock()) d2->textFieldDidBeginEditing(selfRef());
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextFieldTextDidBeginEditingNotification, selfRef());
    // Told last, so an input view or keyboard type set by the callbacks above is the one that gets
    // passed on.
    keyboard->textInputDidBecomeFirstResponder(inputView_, inputAccessoryView_, keyboardType, returnKeyType);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto d = delegate.lock();
    // A refusal returns before anything has changed: focus, editing_ and the keyboard stay as they
    // were.
    if (d && !d->textFieldShouldEndEditing(selfRef())) return false;
    if (!UIControl::resignFirstResponder()) return false;
    editing_ = false;
    setNeedsLayout();
    markedRange_.reset();  // a composition left open is kept as typed
    if (auto d2 = delegate.lock()) d2->textFieldDidEndEditing(selfRef());
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextFieldTextDidEndEditingNotification, selfRef());
    UIKeyboard::shared()->textInputDidResignFirstResponder();
    return true;
}

bool UITextField::shouldChange(NSRange range, const std::string& text) {
    auto d = delegate.lock();
    return !d || d->textField_shouldChangeCharactersInRange_replacementString(selfRef(), range, text);
}

void UITextField::replaceStoredText(NSRange range, const std::string& text) {
    // The range is in UTF-16 units and was already clamped to the text by replace().
    text_ = TextUTF16::replace(text_, range.location, range.length, text);
    attributedText_ = nullptr;
}

void UITextField::textDidChange() {
    setNeedsDisplay();
    sendActionsForControlEvents(UIControlEventEditingChanged);
    NSNotificationCenter::defaultCenter()->postNotificationName(UITextFieldTextDidChangeNotification, selfRef());
}

bool UITextField::userPressReturn() {
    if (!editing_) return false;
    auto d = delegate.lock();
    bool answer = !d || d->textFieldShouldReturn(selfRef());
    if (!answer) return false;
    // Did end on exit ends editing only when someone listens for it, as on the platform.
    bool listened = actionCount(UIControlEventEditingDidEndOnExit) > 0;
    // Listeners were counted before this send, so a handler that removes itself still lets editing
    // end.
    sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
    if (listened) resignFirstResponder();
    return true;
}

bool UITextField::clearButtonShows() const {
    if (text_.empty()) return false;
    switch (clearButtonMode) {
        case UITextFieldViewModeNever: return false;
        case UITextFieldViewModeWhileEditing: return editing_;
        case UITextFieldViewModeUnlessEditing: return !editing_;
        case UITextFieldViewModeAlways: return true;
    }
    return false;
}

bool UITextField::userTapClearButton() {
    if (!clearButtonShows()) return false;
    auto d = delegate.lock();
    if (d && !d->textFieldShouldClear(selfRef())) return false;
    // Bypasses replace(), so should-change is not asked; textFieldShouldClear has already given
    // the answer. Unlike setText(""), this ends in textDidChange(), so the change event and
    // notification go out.
    text_.clear();
    attributedText_ = nullptr;
    resetEditingState();
    textDidChange();
    return true;
}

std::string UITextField::displayedText() const {
    // A set placeholder wins even when it is an empty string; the attributed one counts only when
    // placeholder is unset.
    if (text_.empty()) return placeholder.value_or(attributedPlaceholder ? attributedPlaceholder->string() : "");
    if (!secureTextEntry) return text_;
    std::string bullets;
    // One bullet per UTF-16 unit: "a" followed by an emoji stored as a surrogate pair has length 3
    // and shows three bullets.
    for (unsigned long i = 0; i < textLength(); ++i) bullets += "\u2022";
    return bullets;
}

CGSize UITextField::sizeThatFits(CGSize size) {
    (void)size;
    auto f = font ? font : UIFont::systemFontOfSize(kTextFieldFontSize);
    auto measurer = TextMeasurer::current();
    std::string shown = displayedText();
    CGFloat width = measurer->widthOfText(shown, *f);
    CGFloat height = measurer->metricsOfFont(*f).lineHeight;
    // Room for the border: text 50 wide with a line height of 20 becomes 64 by 33.
    if (borderStyle == UITextBorderStyleRoundedRect) width += 14, height += 13;
    // Side views count whatever their modes say, so the fitted width does not jump when editing
    // starts or ends.
    if (leftView) width += leftView->frame().size.width;
    if (rightView) width += rightView->frame().size.width;
    return {width, height};
}

CGSize UITextField::intrinsicContentSize() { return sizeThatFits(CGSizeZero); }

namespace {
bool modeShows(UITextFieldViewMode mode, bool editing) {
    switch (mode) {
        case UITextFieldViewModeNever: return false;
        case UITextFieldViewModeWhileEditing: return editing;
        case UITextFieldViewModeUnlessEditing: return !editing;
        case UITextFieldViewModeAlways: return true;
    }
    return false;
}
}  // namespace

CGRect UITextField::leftViewRectForBounds(CGRect b) {
    CGSize s = leftView ? leftView->frame().size : CGSizeZero;
    // A 20 by 20 view in bounds of 100 by 44 at the origin lands at (0, 12); on the right side the
    // same view lands at (80, 12).
    return CGRectMake(b.origin.x, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height);
}

CGRect UITextField::rightViewRectForBounds(CGRect b) {
    CGSize s = rightView ? rightView->frame().size : CGSizeZero;
    return CGRectMake(CGRectGetMaxX(b) - s.width, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height);
}

void UITextField::layoutSubviews() {
    UIControl::layoutSubviews();
    // Handles one side: takes out the stale view, forgets it, then adds and positions the wanted
    // one. The weak placed reference is what still finds the old view after leftView or rightView
    // has been reassigned.
    auto place = [&](const Ref<UIView>& view, Weak<UIView>& placed, UITextFieldViewMode mode, bool left) {
        // A view that was replaced, or whose mode now hides it, leaves the field.
        if (auto old = placed.lock(); old && (old != view || !modeShows(mode, editing_)) && old->superview().get() == this)
            old->removeFromSuperview();
        placed.reset();
        if (!view || !modeShows(mode, editing_)) return;
        // Skipped for a view that is already a child, so repeated layout passes leave the subview
        // order alone.
        if (view->superview().get() != this) addSubview(view);
        CGRect r = left ? leftViewRectForBounds(bounds()) : rightViewRectForBounds(bounds());
        if (view->frame() != r) view->setFrame(r);
        placed = view;
    };
    place(leftView, placedLeft_, leftViewMode, true);
    place(rightView, placedRight_, rightViewMode, false);
}
