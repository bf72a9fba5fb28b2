/*
 * Builds the booking sheet once as a stack of fixed bands and then refills its texts whenever it
 * is laid out. didInit creates the subviews and ends with loadData, which reads the title, the
 * mode, an optional button title and the stored user; layoutSubviews runs loadData again, so
 * values assigned after creation appear at the next layout. The view sends nothing itself: a tap
 * on the head goes out through tapBlock, and the button passes the typed message to actionBlock.
 */
#include "course/trial/PreListeningActionView.h"

#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

namespace {
Ref<UILabel> label(CGRect frame, double size, const Ref<UIColor>& colour, NSTextAlignment alignment) {
    auto l = make<UILabel>(frame);
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->textAlignment = alignment;
    return l;
}
// Draws a line one device pixel thick along the bottom edge, for example 0.5 points at scale 2, at
// y = 31.5 in a 32-point band. The band's size is read once, so its frame must be final before
// this call.
void hairline(const Ref<UIView>& band) {
    double px = 1 / UIScreen::mainScreen()->scale();
    auto line = make<UIView>(CGRect{0, band->frame().size.height - px, band->frame().size.width, px});
    line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    band->addSubview(line);
}
}  // namespace

// Only stores the values. The subview fields stay null until didInit has run, so loadData must not
// be called before it.
PreListeningActionView::PreListeningActionView(CGRect frame, bool m, std::string t)
    : UIView(frame),
      mode(m),
      title(std::move(t)) {}

void PreListeningActionView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    double w = frame().size.width, h = frame().size.height;
    headView = make<UIView>(CGRect{0, 0, w, 40});
    headView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    titleLabel = label({10, 0, w - 20, 40}, 16, UIColor_VXCommon::vx_grey_600(), NSTextAlignmentLeft);
    headView->addSubview(titleLabel);
    hairline(headView);
    headView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<PreListeningActionView>(), &PreListeningActionView::headTapped));
    addSubview(headView);

    firstCellView = make<UIView>(CGRect{0, 40, w, 32});
    desLabel = label({10, 0, w - 40, 32}, 12, UIColor_VXCommon::vx_grey_400(), NSTextAlignmentLeft);
    firstCellView->addSubview(desLabel);
    siginBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    siginBtn->setImage(UIImage::imageNamed("ic_prompt_orange_n"), UIControlStateNormal);
    firstCellView->addSubview(siginBtn);
    hairline(firstCellView);
    addSubview(firstCellView);

    secondCellView = make<UIView>(CGRect{0, 72, w, 45});
    auto mobile = label({10, 0, 50, 45}, 14, UIColor_VXCommon::vx_grey_500(), NSTextAlignmentRight);
    mobile->setText("手机号");
    secondCellView->addSubview(mobile);
    numTextField = make<UITextField>(CGRect{70, 0, w - 80, 45});
    // The number is shown for information; with interaction off it cannot take the keyboard, which
    // leaves the message field as the one place to type.
    numTextField->userInteractionEnabled = false;
    secondCellView->addSubview(numTextField);
    hairline(secondCellView);
    addSubview(secondCellView);

    // The button is placed from the bottom and the message band takes what is left above it. At a
    // height of 250 the button starts at 195, the band is 195 - 10 - 117 = 68 high and the text
    // view 43. Below a height of 182 the band would turn negative, hence the clamp to zero.
    double buttonTop = h - 15 - 40;
    thirdCellView = make<UIView>(CGRect{0, 117, w, std::max(0.0, buttonTop - 10 - 117)});
    auto words = label({10, 10, 50, 30}, 14, UIColor_VXCommon::vx_grey_500(), NSTextAlignmentRight);
    words->setText("留言");
    thirdCellView->addSubview(words);
    textView = make<UIPlaceHolderTextView>(CGRect{70, 10, w - 100, std::max(0.0, thirdCellView->frame().size.height - 25)});
    textView->setTextViewInsert({0, 0, 0, 0});
    textView->setTextFont(UIFont::systemFontOfSize(14));
    textView->setPlaceholder(std::string("简单介绍学习意愿或想要咨询的问题"));
    textView->limitNumber = kWordsLimit;
    textView->limitNumberFormateStr = "%@";
    textView->showCharacterLimit = false;
    // The text view owns this block, so a strong capture of the text view would make it keep
    // itself alive.
    Weak<UIPlaceHolderTextView> weakText = textView;
    textView->limitNumberBlock = [weakText](long remaining) {
        // The counter stays out of sight until the value passed in falls to 10 or less.
        if (auto t = weakText.lock()) t->lastWordLable()->setHidden(remaining > 10);
    };
    textView->lastWordLable()->textColor = UIColor_VXCommon::vx_orange();
    thirdCellView->addSubview(textView);
    addSubview(thirdCellView);

    actionBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    actionBtn->setFrame({12, buttonTop, w - 24, 40});
    actionBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    actionBtn->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    actionBtn->setBackgroundImage(
        UIImage_utils::imageWithBorderColor(UIColor_VXCommon::vx_blue(), UIColor_VXCommon::vx_blue(), 2), UIControlStateNormal);
    actionBtn->addTarget(self<PreListeningActionView>(), &PreListeningActionView::actionBtnAction, UIControlEventTouchUpInside);
    addSubview(actionBtn);
    // Must come last: loadData dereferences the labels, the buttons and the number field created
    // above.
    loadData();
}

// The null check covers a call before didInit. Only the message field counts as editing; the
// controller uses this to choose between closing the keyboard and closing the sheet.
bool PreListeningActionView::isEditing() const { return textView && textView->textView()->isFirstResponder(); }

void PreListeningActionView::loadData() {
    titleLabel->setText(title);
    desLabel->setText(mode ? "老师将直接与你预留的此手机号联系，确定试听时间" : "老师将直接与你预留的此手机号联系，解答疑问");
    // Fitting is done for the width only; the height goes back to the band's 32 so the text stays
    // centred. The icon follows 5 points after the text: a fitted width of 200 puts it at x = 215,
    // y = 8.5.
    desLabel->sizeToFit();
    auto d = desLabel->frame();
    desLabel->setFrame({10, 0, d.size.width, 32});
    siginBtn->setFrame({10 + d.size.width + 5, (32 - 15) / 2.0, 15, 15});
    // A title that has been set wins over the wording for the mode, even if it is an empty string.
    actionBtn->setTitle(actionBtnTitle ? *actionBtnTitle : std::string(mode ? "预约试听" : "预约咨询"), UIControlStateNormal);
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    // With no stored user, or one without a mobile number, the field is cleared, so an older
    // number does not linger.
    numTextField->setText(user && user->mobile ? *user->mobile : "");
}

void PreListeningActionView::layoutSubviews() {
    UIView::layoutSubviews();
    loadData();
}

void PreListeningActionView::actionBtnAction(const Ref<NSObject>&) {
    // The keyboard is dismissed before the block runs, so the sheet is no longer being edited when
    // the owner acts on the message.
    endEditing(true);
    if (actionBlock) actionBlock(textView->text());
}

void PreListeningActionView::headTapped(const Ref<NSObject>&) {
    if (tapBlock) tapBlock();
}
