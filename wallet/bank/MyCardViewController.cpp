/*
 * Lays out one page of fixed texts and plain colour blocks, from top to bottom, in viewDidLoad;
 * nothing is loaded and the button is the one view kept. The top of each lower block is worked out
 * from the block above it, so a change of one height moves everything below.
 */
#include "wallet/bank/MyCardViewController.h"

#include <cfloat>

#include "app/Base/NSString+utils.h"
#include "wallet/common/WalletForm.h"

using namespace WalletForm;

void MyCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的银行卡");
    setEnableBackButton(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGFloat w = view()->bounds().size.width;
    using L = Layout;

    auto logo = make<UIView>(CGRectMake(L::kMargin, L::kTop, L::kLogo, L::kLogo));
    logo->setBackgroundColor(UIColor::redColor());
    view()->addSubview(logo);
    const std::string bank = "招商银行";
    const CGFloat nameX = L::kMargin + L::kLogo + 10;
    // The label is as wide as its text so that the grey card kind can follow 5 points behind it,
    // whatever the length of the name; the kind takes the rest of the row up to the margin.
    const CGFloat nameWidth = NSString_utils::stringLengthWithFont(bank, UIFont::systemFontOfSize(18));
    auto name = label({nameX, L::kTop, nameWidth, L::kLogo}, bank, 18, 0x000000);
    view()->addSubview(name);
    auto kind =
        label({nameX + nameWidth + 5, L::kTop, w - nameX - nameWidth - 5 - L::kMargin, L::kLogo}, "(储蓄卡)", 14, 0x9C9C9C);
    view()->addSubview(kind);

    // 84 + 50 + 20 = 154; the note further down then starts at 154 + 20 + 20 = 194.
    const CGFloat markY = L::kTop + L::kLogo + L::kGap;
    auto mark = make<UIView>(CGRectMake(L::kMargin, markY, L::kMark, L::kMark));
    mark->setBackgroundColor(UIColor::blueColor());
    view()->addSubview(mark);
    const CGFloat ruleX = L::kMargin + L::kMark + 10;
    view()->addSubview(label({ruleX, markY, w - ruleX - L::kMargin, L::kMark}, "后续只能提现到该持卡人的银行卡", 14, 0x9C9C9C));

    const std::string note = "如果你的隐含卡信息需要更改或者是银行卡丢失，请解除绑定";
    const CGFloat noteY = markY + L::kMark + L::kGap;
    // Measured with the font and width the label is given, the height left open, so the wrapped
    // text fits and the button can sit 30 points under it.
    const CGFloat noteHeight =
        NSString_utils::stringHeightWithFont(note, UIFont::systemFontOfSize(12), {w - 2 * L::kMargin, DBL_MAX});
    auto noteLabel = label({L::kMargin, noteY, w - 2 * L::kMargin, noteHeight}, note, 12, 0x9C9C9C);
    noteLabel->setNumberOfLines(0);
    view()->addSubview(noteLabel);

    unbindButton = UIButton::buttonWithType(UIButtonTypeCustom);
    unbindButton->setFrame({10, noteY + noteHeight + 30, w - 20, L::kButtonHeight});
    unbindButton->setTitle("解除绑定", UIControlStateNormal);
    unbindButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    unbindButton->setBackgroundColor(hex(0xFD8C00));
    unbindButton->layer()->cornerRadius = 5;
    view()->addSubview(unbindButton);
}
