/*
 * Builds the UIKit pieces that the money forms are put together from, plus small helpers for
 * amounts, card numbers, bank logos and the navigation stack. Nothing here keeps state: each
 * builder returns a configured view that is not yet attached, and the caller adds it to a parent
 * and sets its targets and delegate. The two action buttons come back disabled and the form has to
 * enable them, while the SMS code button comes back ready to tap.
 */
#include "wallet/common/WalletForm.h"

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace WalletForm {

// Takes 0xRRGGBB and shifts each byte down: 0xFD8C00 gives 253, 140 and 0, so about 0.99, 0.55 and
// 0. The divisor must stay 255.0, as integer division would turn nearly every component into 0.
// Bits above the lowest 24 are ignored and the colour is opaque.
Ref<UIColor> hex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

Ref<UIView> whiteBox(CGRect frame, CGFloat radius) {
    auto box = make<UIView>(frame);
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->cornerRadius = radius;
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = hex(0xE5E5E5);
    return box;
}

Ref<UITextField> marginField(CGRect frame, const std::string& placeholder) {
    auto field = make<UITextField>(frame);
    // The blank left view is the margin; it shows only because its mode is set to always, as UIKit
    // hides side views by default.
    field->leftView = make<UIView>(CGRectMake(0, 0, 10, frame.size.height));
    field->leftViewMode = UITextFieldViewModeAlways;
    field->placeholder = placeholder;
    field->font = UIFont::systemFontOfSize(15);
    field->textColor = hex(0x666666);
    field->clearButtonMode = UITextFieldViewModeWhileEditing;
    field->contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;
    return field;
}

Ref<UIButton> orangeButton(const std::string& title, CGRect frame, CGFloat radius) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setBackgroundImage(UIImage_utils::imageWithColor(hex(0xFD8C00), radius), UIControlStateNormal);
    button->layer()->cornerRadius = radius;
    button->setClipsToBounds(true);
    button->setEnabled(false);
    return button;
}

Ref<UIButton> stepButton(const std::string& title, CGRect frame) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setTitleColor(hex(0xCCCCCC), UIControlStateDisabled);
    // The outer 4 points keep their size and only the middle stretches, so the corners stay
    // undistorted at full width.
    auto orange = UIImage::imageNamed("btn_orange_normal")->resizableImageWithCapInsets({4, 4, 4, 4});
    button->setBackgroundImage(orange, UIControlStateNormal);
    button->setBackgroundImage(orange, UIControlStateHighlighted);
    button->setBackgroundImage(UIImage::imageNamed("btn_white_label"), UIControlStateDisabled);
    button->layer()->cornerRadius = 3;
    button->layer()->borderWidth = 1;
    button->layer()->borderColor = hex(0xE6E6E6);
    button->setClipsToBounds(true);
    button->setEnabled(false);
    return button;
}

Ref<UIButton> codeButton(CGRect frame, CGFloat fontSize) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle("获取验证码", UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setTitleColor(hex(0x333333), UIControlStateDisabled);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(fontSize));
    // The counting title has a line break in it, so a single line would cut off its second half.
    button->titleLabel()->setNumberOfLines(2);
    button->titleLabel()->textAlignment = NSTextAlignmentCenter;
    button->setBackgroundImage(UIImage_utils::imageWithColor(hex(0x437CBE)), UIControlStateNormal);
    button->setBackgroundImage(UIImage_utils::imageWithColor(hex(0xE5E5E5)), UIControlStateDisabled);
    button->layer()->cornerRadius = 4;
    button->setClipsToBounds(true);
    return button;
}

Ref<UIView> hairline(CGRect frame) {
    // The caller's height is overwritten, so only origin and width matter.
    frame.size.height = 0.5;
    auto line = make<UIView>(frame);
    line->setBackgroundColor(hex(0xE5E5E5));
    return line;
}

Ref<UILabel> label(CGRect frame, const std::string& text, CGFloat fontSize, unsigned colour) {
    auto l = make<UILabel>(frame);
    l->setFont(UIFont::systemFontOfSize(fontSize));
    l->textColor = hex(colour);
    l->setText(text);
    return l;
}

double leadingAmount(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod leaves `end` at `begin` when it could read no number, which tells "元12" (0) from
    // "12.5元" (12.5).
    return end == begin ? 0 : value;
}

void loadBankIcon(const Ref<UIImageView>& view, const std::string& url, int edge) {
    if (!view || url.empty()) return;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    const CGSize size = view->frame().size;
    // The frame is in points and the service wants pixels: a 30-point view at scale 3 asks for 90.
    // The view therefore needs its final size before this call.
    UIImageView_WebCache::setImageWithURL(view, url + AsynImageView::aliyunSuffix(edge, size.width * scale, size.height * scale));
}

std::string cardTailTitle(const std::string& title, const std::string& cardNo) {
    // "021234" gives the tail "1234"; two characters or fewer leave it empty, so the title then
    // ends in "尾号".
    const std::string tail = TextUTF16::length(cardNo) > 2 ? NSString_substringFromIndex(cardNo, 2) : "";
    return title + "尾号" + tail;
}

std::string cardTail(const std::string& number) {
    const unsigned long length = TextUTF16::length(number);
    // This return also keeps the unsigned subtraction below from wrapping. For 19 digits the tail
    // starts at index 15.
    if (length <= 4) return number;
    return NSString_substringFromIndex(number, length - 4);
}

void removeFromStack(const Ref<UINavigationController>& navigation, const UIViewController* keep,
                     std::initializer_list<const char*> classNames) {
    if (!navigation) return;
    std::vector<Ref<UIViewController>> kept;
    for (const auto& vc : navigation->viewControllers()) {
        const std::string name = vc->className();
        const bool named = std::any_of(classNames.begin(), classNames.end(), [&](const char* n) { return name == n; });
        // `keep` is compared by address, so other instances of its class still go: the stack A,
        // S1, S2 with S named and S2 kept becomes A, S2.
        if (vc.get() == keep || !named) kept.push_back(vc);
    }
    // The stack is replaced only when something was dropped, so repeated calls leave it untouched.
    if (kept.size() != navigation->viewControllers().size()) navigation->setViewControllers(kept, false);
}

}  // namespace WalletForm
