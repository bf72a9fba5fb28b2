/*
 * Shows a hint in an empty text view by drawing it in drawRect instead of adding a subview.
 * setPlaceHolder fits the hint to the width once, when called, so the frame, font and
 * placeHolderTextAlignment must be set before it; later changes to them do not refit the stored
 * string. The overridden setters and the text-change notification ask for a redraw, because the
 * hint depends on the current text, font and alignment.
 */
#include "qa/InputBar/XHMessageTextView.h"

#include <cmath>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"

namespace {
std::string trimmedEnds(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
}  // namespace

XHMessageTextView::XHMessageTextView(CGRect frame) : UITextView(frame) {}

XHMessageTextView::~XHMessageTextView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void XHMessageTextView::didInit() {
    UITextView::didInit();
    UITextView::setFont(UIFont::systemFontOfSize(16));
    textColor = UIColor::blackColor();
    setBackgroundColor(UIColor::whiteColor());
    UITextView::setTextAlignment(NSTextAlignmentLeft);
    keyboardType = UIKeyboardTypeDefault;
    returnKeyType = UIReturnKeyDefault;
    scrollEnabled = true;
    scrollsToTop = false;
    userInteractionEnabled = true;
    setContentInset({0, 0, 0, 0});
    setScrollIndicatorInsets({10, 0, 10, 8});
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // Passing the view itself as the object limits this to its own edits, since other text views
    // post the same notification.
    NSNotificationCenter::defaultCenter()->addObserver(self<XHMessageTextView>(),
                                                       &XHMessageTextView::didReceiveTextDidChangeNotification,
                                                       UITextViewTextDidChangeNotification, self<NSObject>());
}

// Here n estimates how many characters as wide as the font size fit, less two: 269 points at size
// 16 give 17 - 2 = 15. A left-aligned hint of 16 or more UTF-16 units then keeps its first 7 plus
// three dots, and with n at 8 or less only the dots remain. A centred hint of 9 units gets an
// offset of (15 - 9) / 2 = 3.
void XHMessageTextView::setPlaceHolder(const std::optional<std::string>& placeHolder) {
    if (placeHolder == placeHolder_) return;
    CGFloat pointSize = font() ? font()->pointSize() : 16;
    long n = long(std::ceil(bounds().size.width / pointSize)) - 2;
    if (n < 0) n = 0;
    std::optional<std::string> value = placeHolder;
    if (value) {
        std::u16string text = TextUTF16::fromUTF8(*value);
        long length = long(text.size());
        if (placeHolderTextAlignment == 0 && length > n) {
            std::u16string head = n > 8 ? text.substr(0, size_t(n - 8)) : std::u16string();
            value = trimmedEnds(TextUTF16::toUTF8(head)) + "...";
        } else if (placeHolderTextAlignment == 1 && length < n) {
            value = formatCenterString(*value, (n - length) / 2);
        }
    }
    placeHolder_ = value;
    setNeedsDisplay();
}

std::string XHMessageTextView::formatCenterString(const std::string& text, long offset) {
    std::string pad;
    // Each step adds three spaces to both sides, so an offset of 3 puts nine before the text and
    // nine after.
    for (long i = 0; i < offset; ++i) pad += "   ";
    return pad + text + pad;
}

void XHMessageTextView::setPlaceHolderTextColor(const Ref<UIColor>& color) {
    if (color == placeHolderTextColor_) return;
    placeHolderTextColor_ = color;
    setNeedsDisplay();
}

unsigned long XHMessageTextView::maxCharactersPerLine() {
    return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPhone ? 33 : 109;
}

// A rough count that ignores line breaks: 40 UTF-16 units on a phone give 40 / 33 + 1 = 2, and
// empty text counts as 1.
unsigned long XHMessageTextView::numberOfLinesForMessage(const std::string& text) {
    return TextUTF16::fromUTF8(text).size() / maxCharactersPerLine() + 1;
}

unsigned long XHMessageTextView::numberOfLinesOfText() const { return numberOfLinesForMessage(text()); }

void XHMessageTextView::setText(const std::string& text) {
    UITextView::setText(text);
    setNeedsDisplay();
}

void XHMessageTextView::setAttributedText(const Ref<NSAttributedString>& text) {
    UITextView::setAttributedText(text);
    setNeedsDisplay();
}

void XHMessageTextView::setFont(const Ref<UIFont>& font) {
    UITextView::setFont(font);
    setNeedsDisplay();
}

void XHMessageTextView::setTextAlignment(NSTextAlignment alignment) {
    UITextView::setTextAlignment(alignment);
    setNeedsDisplay();
}

void XHMessageTextView::didReceiveTextDidChangeNotification(const NSNotification&) {
    // Longer text skips the redraw on each keystroke. Clearing 600 units in one go still redraws,
    // as the new length is 0.
    if (TextUTF16::fromUTF8(text()).size() <= 500) setNeedsDisplay();
}

void XHMessageTextView::drawRect(CGRect rect) {
    UITextView::drawRect(rect);
    if (!text().empty() || !placeHolder_) return;
    TextAttributes attributes;
    attributes.font = font();
    attributes.foregroundColor = placeHolderTextColor_;
    auto style = make<NSMutableParagraphStyle>();
    style->lineBreakMode = NSLineBreakByTruncatingTail;
    // The hint follows the alignment of the text itself; placeHolderTextAlignment only affects the
    // fitting in setPlaceHolder.
    style->alignment = textAlignment();
    attributes.paragraphStyle = style;
    NSString_Drawing::drawInRect(*placeHolder_, {{10, 7}, {rect.size.width - 10, rect.size.height - 7}}, attributes);
}
