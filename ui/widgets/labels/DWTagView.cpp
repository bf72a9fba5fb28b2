/*
 * Measures a tag's text, shows it in a label under a full-size button, and handles the edit menu.
 * updateWithString gets size and text in one go through DWTagTextSize, so an attributed text is
 * shown exactly as it was measured. The view neither places nor removes itself: its owner sets the
 * origin after each update, and delete: only reaches the delegate.
 */
#include "ui/widgets/labels/DWTagView.h"

#include <algorithm>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIPasteboard.h"

std::string DWTagPlainText(const DWTagText& text) {
    if (const auto* plain = std::get_if<std::string>(&text)) return *plain;
    const auto& attributed = std::get<Ref<NSAttributedString>>(text);
    // A null attributed string counts as empty text.
    return attributed ? attributed->string() : std::string();
}

CGSize DWTagTextSize(const DWTagText& text, const Ref<UIFont>& font, CGFloat maxWidth, Ref<NSAttributedString>* shown) {
    const Ref<UIFont> f = font ? font : UIFont::systemFontOfSize(13);
    if (const auto* attributed = std::get_if<Ref<NSAttributedString>>(&text)) {
        // Works on a copy, so the caller's string keeps its own fonts; a null entry is measured as
        // an empty string.
        auto copy = *attributed ? (*attributed)->mutableCopy() : make<NSMutableAttributedString>();
        TextAttributes withFont;
        withFont.font = f;
        copy->addAttributes(withFont, NSRange{0, copy->length()});
        if (shown) *shown = copy;
        return copy->boundingRectWithSize(CGSize{maxWidth, CGFLOAT_MAX}, NSStringDrawingUsesLineFragmentOrigin).size;
    }
    // The height limit of one line height keeps plain text on a single line. `shown` is left
    // untouched on this path, which updateWithString relies on.
    return NSString_Drawing::sizeWithFont(std::get<std::string>(text), f, CGSize{maxWidth, f->lineHeight()},
                                          NSLineBreakByTruncatingTail);
}

DWTagView::DWTagView() = default;

void DWTagView::didInit() {
    UIView::didInit();
    label = make<UILabel>(CGRectZero);
    label->textColor = UIColor::blackColor();
    label->shadowColor = UIColor::whiteColor();
    label->shadowOffset = CGSize{0, 1};
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    addSubview(label);

    // Added after the label so that it lies on top and receives the touches. The flexible mask
    // makes it follow the tag's size, as updateWithString sets no frame for it.
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    button->setFrame(bounds());
    addSubview(button);

    // Clips the label and button to the rounded corners.
    layer()->masksToBounds = true;
    layer()->cornerRadius = 10;
    layer()->borderColor = UIColor::lightGrayColor();
    layer()->borderWidth = 1;
}

void DWTagView::updateWithString(const DWTagText& text, const Ref<UIFont>& font, CGFloat maxWidth, CGSize padding,
                                 CGFloat minimumWidth) {
    Ref<NSAttributedString> attributed;
    const CGSize size = DWTagTextSize(text, font, maxWidth, &attributed);
    // Filled only for an attributed entry, so null here means plain text and std::get finds its
    // string.
    if (attributed) label->setAttributedText(attributed);
    else label->setText(std::get<std::string>(text));
    // A text of 30 × 16 with padding 7 × 3 gives a tag of 44 × 22. With a minimumWidth of 50 the
    // tag is 64 wide and the text is centred in the extra room.
    const CGFloat t = std::max(size.width, minimumWidth);
    // Also resets the origin to 0, 0, so any position must be set after this call.
    setFrame(CGRect{0, 0, t + 2 * padding.width, size.height + 2 * padding.height});
    // The label starts after the side padding but takes the full height, vertical padding
    // included.
    label->setFrame(CGRect{padding.width, 0, std::min(t, frame().size.width), size.height + 2 * padding.height});
    if (font) label->setFont(font);
    // The button covers the label, so it carries the text for accessibility.
    button->accessibilityLabel = label->text();
}

void DWTagView::setCornerRadius(CGFloat radius) { layer()->cornerRadius = radius; }
void DWTagView::setBorderColor(const Ref<UIColor>& color) { layer()->borderColor = color; }
void DWTagView::setBorderWidth(CGFloat width) { layer()->borderWidth = width; }
void DWTagView::setLabelText(const std::string& text) { label->setText(text); }
void DWTagView::setTextColor(const Ref<UIColor>& color) { label->textColor = color; }
void DWTagView::setTextShadowColor(const Ref<UIColor>& color) { label->shadowColor = color; }
void DWTagView::setTextShadowOffset(CGSize offset) { label->shadowOffset = offset; }

bool DWTagView::canPerformAction(const std::string& action, const Ref<NSObject>&) const {
    return action == "copy:" || action == "delete:";
}

void DWTagView::performEditAction(const std::string& action, const Ref<NSObject>& sender) {
    if (action == "copy:") copy(sender);
    else if (action == "delete:") delete_(sender);
    else UIView::performEditAction(action, sender);
}

// Takes the label's plain text, so attributes are not copied.
void DWTagView::copy(const Ref<NSObject>&) { UIPasteboard::generalPasteboard()->setString(label->text()); }

void DWTagView::delete_(const Ref<NSObject>&) {
    if (auto d = delegate.lock()) d->tagViewWantsToBeDeleted(self<DWTagView>());
}
