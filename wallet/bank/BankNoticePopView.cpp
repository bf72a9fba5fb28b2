/*
 * Builds a centred pop-up whose height follows its text and whose bottom band holds either one
 * closing button or a cancel and confirm pair. The constructors store the text with a button title
 * or a delegate; didInit then measures the text, sizes the content view, places the label and
 * picks the form from those two values. Both buttons end in dismiss, the confirm one after telling
 * the delegate.
 */
#include "wallet/bank/BankNoticePopView.h"

#include <algorithm>
#include <cfloat>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/UIScreen.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

namespace {
constexpr CGFloat kTextFont = 16;
constexpr CGFloat kShortTextFont = 19;
constexpr CGFloat kShortTextHeight = 50;  // under this (at the narrower wrap) the text gets the larger font
constexpr CGFloat kBand = 50;
}  // namespace

BankNoticePopView::BankNoticePopView(std::string text, std::string buttonTitle)
    : text_(std::move(text)),
      buttonTitle_(std::move(buttonTitle)) {}

BankNoticePopView::BankNoticePopView(std::string text, Ref<BankNoticePopViewDelegate> delegate)
    : delegate(std::move(delegate)),
      text_(std::move(text)) {}

// A 2x screen of 375 x 667 points gives 375 / 320 = 1.171875, so the 50-point band becomes about
// 58.6 high; a 2x screen of another height stays at 1.
CGFloat BankNoticePopView::scale() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    return 1;
}

void BankNoticePopView::didInit() {
    CustomPopView::didInit();
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width, s = scale();
    contentView_->setBackgroundColor(UIColor::whiteColor());
    const double textHeight = NSString_utils::stringHeightWithFont(text_, UIFont::systemFontOfSize(kTextFont), {w - 70, DBL_MAX});
    const CGFloat contentWidth = w - 40, labelWidth = contentWidth - 50;
    const auto narrow = [&](CGFloat font) {
        return NSString_utils::stringHeightWithFont(text_, UIFont::systemFontOfSize(font), {w - 80, DBL_MAX});
    };
    // The check uses the small font at a wrap of width - 80: a single line at 16 stays under 50
    // and is then set at 19, while longer text keeps 16.
    const CGFloat font = narrow(kTextFont) < kShortTextHeight ? kShortTextFont : kTextFont;
    // The label is narrower than the wrap the pop-up's height is measured at: it is as high as
    // its own lines need, and the pop-up grows with it, so no line of the text is lost.
    const CGFloat labelHeight =
        NSString_utils::stringHeightWithFont(text_, UIFont::systemFontOfSize(font), {labelWidth, DBL_MAX});
    // With s = 1 and a text 40 high the sum is 40 + 40 + 50 = 130, so the floor of 150 wins; a
    // text 100 high gives 190.
    const CGFloat contentHeight = std::max<CGFloat>(150 * s, std::max<CGFloat>(textHeight, labelHeight) + 40 + kBand * s);
    setContentViewSize({contentWidth, contentHeight});

    textLabel = label({}, text_, font, 0x9C9C9C);
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->setNumberOfLines(0);
    // Placed a little above the middle of the space over the band: for a height of 150 and a label
    // of 40 the top is (150 - 60 - 40) / 2 = 25.
    textLabel->setFrame({25, std::max<CGFloat>(0, (contentHeight - 60 * s - labelHeight) / 2), labelWidth, labelHeight});
    contentView_->addSubview(textLabel);

    const CGFloat bandTop = contentHeight - kBand * s;
    // A null delegate also ends here, as a confirm button would have nobody to tell.
    if (!buttonTitle_.empty() || !delegate) {
        closeButton = bandButton(buttonTitle_, {0, bandTop, contentWidth, kBand * s}, true);
        closeButton->addTarget(self<BankNoticePopView>(), &BankNoticePopView::dismissView, UIControlEventTouchUpInside);
        return;
    }
    closeButton = bandButton("取消", {0, bandTop, contentWidth / 2, kBand * s}, false);
    closeButton->addTarget(self<BankNoticePopView>(), &BankNoticePopView::dismissView, UIControlEventTouchUpInside);
    sureButton = bandButton("确定", {contentWidth / 2, bandTop, contentWidth / 2, kBand * s}, true);
    sureButton->addTarget(self<BankNoticePopView>(), &BankNoticePopView::sureView, UIControlEventTouchUpInside);
    // Added after the buttons so that it is drawn over their top edge.
    auto line = make<UIView>(CGRectMake(0, bandTop, contentWidth, 0.5));
    line->setBackgroundColor(hex(0xF1F1F1));
    contentView_->addSubview(line);
}

Ref<UIButton> BankNoticePopView::bandButton(const std::string& title, CGRect frame, bool orange) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(orange ? UIColor::whiteColor() : hex(0x333333), UIControlStateNormal);
    button->setBackgroundColor(orange ? hex(0xFD8C00) : UIColor::whiteColor());
    contentView_->addSubview(button);
    return button;
}

void BankNoticePopView::dismissView(const Ref<UIButton>&) { dismiss(); }

void BankNoticePopView::sureView(const Ref<UIButton>&) {
    // The delegate is told before the pop-up closes and is handed the pop-up itself, so one
    // receiver can tell several apart.
    if (delegate) delegate->sureButtonAction(self<BankNoticePopView>());
    dismiss();
}
