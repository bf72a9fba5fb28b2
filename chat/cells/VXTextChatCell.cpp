/*
 * Shows a message's text in a bubble sized to fit it. setCellInfo has the shared bubble helper
 * colour the text, adds font and line spacing, and then forces a layout; layoutSubviews measures
 * that text and places the bubble and the text view around it. The message and its attributed text
 * must therefore be in place before layout runs. Taps on links arrive through the text view's
 * delegate call and leave as router events.
 */
#include "chat/cells/VXTextChatCell.h"

#include "chat/cells/XHMessageBubbleHelper.h"
#include "chat/model/IMMessage+ViewModel.h"
#include "chat/model/VXChatRouterEvents.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/categories/UIResponder+Router.h"

namespace {
// The widest text: two margins of 10, two avatars of 40, and 35.
CGFloat textBubbleWidth() { return UIScreen::mainScreen()->bounds().size.width - 135; }
constexpr CGFloat kTextFontSize = 16, kTextLineSpacing = 3;

// An integer and nothing after it.
bool isPureInt(const std::string& text) {
    if (text.empty()) return false;
    // One leading sign is stepped over: "+86138" passes, "+" alone fails at the next check, and
    // "138-0013" fails at the dash.
    size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}
}  // namespace

VXChatCellClass VXTextChatCell::cellClass() { return bubbleCellClass<VXTextChatCell>("VXTextChatCell"); }

void VXTextChatCell::didInit() {
    // The base set-up goes first, because the lines below use bubbleContainerView and tapGesture,
    // which this class does not create.
    VXChatBaseCell::didInit();
    bubbleContainerView->removeGestureRecognizer(tapGesture);
    displayTextView = make<UITextView>();
    displayTextView->setBackgroundColor(UIColor::clearColor());
    // Read-only; selectable only so that its links take taps (the long press is the bubble's).
    displayTextView->editable = false;
    displayTextView->selectable = true;
    displayTextView->scrollEnabled = false;
    // The text fills the view: no container inset, and the line padding taken back.
    displayTextView->textContainerInset = {0, -UITextView::kLineFragmentPadding, 0, -UITextView::kLineFragmentPadding};
    displayTextView->setFont(UIFont::systemFontOfSize(kTextFontSize));
    displayTextView->accessibilityIdentifier = "chat.text";
    // Link taps reach the cell only through this delegate, in
    // textView_shouldInteractWithURL_inRange.
    displayTextView->setDelegate(self<VXTextChatCell>());
    bubbleContainerView->addSubview(displayTextView);
    copyMenuEnabled = true;
}

// A null message counts as unsupported, while a text message without content gives an empty string
// and so an empty bubble.
std::string VXTextChatCell::displayText(const Ref<IMMessage>& message) {
    if (!message || message->msg_t != IMMessageTypeText) return kUnsupportedText;
    return IMMessage_ViewModel::content(message).value_or("");
}

// Reads the message's own content instead of displayText, so the fallback sentence is not offered
// for copying; missing and empty content both mean there is nothing to copy.
std::optional<std::string> VXTextChatCell::copyText() const {
    auto text = IMMessage_ViewModel::content(message);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

void VXTextChatCell::setCellInfo(const Ref<IMMessage>& newMessage, const NSIndexPath& path) {
    // The lines below read the member message, not the parameter, so the base call that is handed
    // the new message has to come first.
    VXChatBaseCell::setCellInfo(newMessage, path);
    backImageView->setImage(bubbleImage());
    auto match = UIColor::colorWithRed(0.185, 0.383, 1.0, 1);
    auto normal = IMMessage_ViewModel::isMySend(message) ? UIColor::whiteColor() : UIColor_Util::colorWithHexString("#3c3d3d");
    auto coloured =
        XHMessageBubbleHelper::sharedMessageBubbleHelper()->bubbleAttributtedStringWithText(displayText(message), match, normal);
    // The view's font and line spacing over the whole text, under the colours.
    auto shown = make<NSMutableAttributedString>();
    // The helper returns the very object it keeps in its cache, so font and spacing go onto a
    // separate string; adding them to the cached one would alter it for other cells.
    shown->setAttributedString(coloured);
    TextAttributes look;
    look.font = UIFont::systemFontOfSize(kTextFontSize);
    auto paragraph = make<NSMutableParagraphStyle>();
    paragraph->lineSpacing = kTextLineSpacing;
    paragraph->lineBreakMode = NSLineBreakByWordWrapping;
    look.paragraphStyle = paragraph;
    // addAttributes merges with what is there, so the helper's colours and links survive.
    shown->addAttributes(look, {0, shown->length()});
    displayTextView->textColor = normal;
    displayTextView->setAttributedText(shown);
    setNeedsLayout();
    layoutIfNeeded();
}

// The bubble is sized from the text, then the base lays out, then the text view is fitted to the
// bubble. Text measuring 100.3 by 19.1 gives a bubble of 101 + 31 = 132 by 20 + 24 = 44, and a
// text view of 101 by 20.
void VXTextChatCell::layoutSubviews() {
    const CGFloat width = textBubbleWidth();
    displayTextView->setFrame({0, 0, width, 20});
    auto text = displayTextView->attributedText();
    CGSize fitted{0, 0};
    // Wraps at the bubble's widest text, 240 on a screen 375 wide; empty text stays at 0 by 0 and
    // leaves a bubble of 31 by 24.
    if (text && text->length() > 0) fitted = make<NSLayoutManager>(text, CGSizeMake(width, 0))->usedRect().size;
    CGRect bubble = bubbleContainerView->frame();
    bubble.size = {std::ceil(fitted.width) + 24 + 7, std::ceil(fitted.height) + 24};
    bubbleContainerView->setFrame(bubble);
    VXChatBaseCell::layoutSubviews();
    // Read again after the base layout, so the text view follows the size the bubble has by then.
    // The extra 7 of width falls on the left for others' messages (19 and 12) and on the right for
    // the user's own (12 and 19).
    const CGSize size = bubbleContainerView->frame().size;
    displayTextView->setFrame({IMMessage_ViewModel::isMySend(message) ? 12.0 : 19.0, 12, size.width - 31, size.height - 24});
}

void VXTextChatCell::bubbleViewLongPressed() { showCopyMenu(); }

bool VXTextChatCell::textView_shouldInteractWithURL_inRange(const Ref<UITextView>& textView, const std::string&,
                                                            NSRange characterRange) {
    // The URL argument is not used: the range picks the tapped words out of the displayed text,
    // and those words decide the event.
    auto text = textView ? textView->attributedText() : nullptr;
    if (text)
        textView_clickedOnLink_atIndex(NSString_substringWithRange(text->string(), characterRange), characterRange.location);
    return false;  // the cell has taken the tap; the application opens nothing
}

bool VXTextChatCell::textView_clickedOnLink_atIndex(const std::string& linkText, unsigned long) {
    const char* event = nullptr;
    // rfind from position 0 matches only at the very start of the text. Words that are neither
    // this nor a whole number, such as a date, raise no event.
    if (linkText.rfind("http", 0) == 0) event = kVXRouterEventLinkName;
    else if (isPureInt(linkText)) event = kVXRouterEventPhoneCall;
    if (event) {
        VXRouterUserInfo info;
        info.dictionary[kVXRouterEventUserInfoObject] = linkText;
        UIResponder_Router::routerEventWithName(self<UIResponder>(), event, info);
    }
    return true;
}
