#pragma once
// What the wallet's money forms share: their colours by hex, the white bordered box, the orange
// action button, the blue SMS code button and the leading number of a money text.

#include <initializer_list>
#include <string>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

class UINavigationController;
class UIViewController;

namespace WalletForm {

Ref<UIColor> hex(unsigned rgb);
// A white box with 4-point corners and a hairline #E5E5E5 border.
Ref<UIView> whiteBox(CGRect frame);
// A field with a blank 10-point margin on its left.
Ref<UITextField> marginField(CGRect frame, const std::string& placeholder);
// The orange (#FD8C00) button of a form, corner radius `radius`, disabled until the form allows it.
Ref<UIButton> orangeButton(const std::string& title, CGRect frame, CGFloat radius = 2);
// "获取验证码" on #437CBE, its counting state on #E5E5E5 with a #333333 two-line title.
Ref<UIButton> codeButton(CGRect frame, CGFloat fontSize = 12);
// A 0.5-point line #E5E5E5.
Ref<UIView> hairline(CGRect frame);
Ref<UILabel> label(CGRect frame, const std::string& text, CGFloat fontSize, unsigned colour);
// The leading decimal number of a money text; 0 when it has none ("12." is 12).
double leadingAmount(const std::string& text);
// The last four characters of a card number (the whole number when shorter).
std::string cardTail(const std::string& number);

// Takes every screen of the named classes but `keep` out of the stack (a money path's finished
// steps, so back leads past them).
void removeFromStack(const Ref<UINavigationController>& navigation, const UIViewController* keep,
                     std::initializer_list<const char*> classNames);

}  // namespace WalletForm
