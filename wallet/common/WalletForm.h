#pragma once
// What the wallet's money forms share: their colours by hex, the white bordered box, the orange
// action button, the blue SMS code button and the leading number of a money text.

#include <initializer_list>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"

class UINavigationController;
class UIViewController;

namespace WalletForm {

Ref<UIColor> hex(unsigned rgb);
// A white box with rounded corners (4 points unless told) and a hairline #E5E5E5 border.
Ref<UIView> whiteBox(CGRect frame, CGFloat radius = 4);
// A field with a blank 10-point margin on its left.
Ref<UITextField> marginField(CGRect frame, const std::string& placeholder);
// The orange (#FD8C00) button of a form, corner radius `radius`, disabled until the form allows it.
Ref<UIButton> orangeButton(const std::string& title, CGRect frame, CGFloat radius = 2);
// The full-width step button of the recharge: white title on the stretched "btn_orange_normal",
// "btn_white_label" and a #CCCCCC title while disabled (as it starts).
Ref<UIButton> stepButton(const std::string& title, CGRect frame);
// "获取验证码" on #437CBE, its counting state on #E5E5E5 with a #333333 two-line title.
Ref<UIButton> codeButton(CGRect frame, CGFloat fontSize = 12);
// A 0.5-point line #E5E5E5.
Ref<UIView> hairline(CGRect frame);
Ref<UILabel> label(CGRect frame, const std::string& text, CGFloat fontSize, unsigned colour);
// The leading decimal number of a money text; 0 when it has none ("12." is 12).
double leadingAmount(const std::string& text);
// A bank logo loaded through the image downloader from the picture service's copy of `url` at
// the view's size in pixels (`edge` is the service's "e" field); an empty address loads nothing.
void loadBankIcon(const Ref<UIImageView>& view, const std::string& url, int edge);
// "%@尾号%@": the card's title and its number without the first two characters.
std::string cardTailTitle(const std::string& title, const std::string& cardNo);
// The last four characters of a card number (the whole number when shorter).
std::string cardTail(const std::string& number);

// Takes every screen of the named classes but `keep` out of the stack (a money path's finished
// steps, so back leads past them).
void removeFromStack(const Ref<UINavigationController>& navigation, const UIViewController* keep,
                     std::initializer_list<const char*> classNames);

}  // namespace WalletForm
