/*
 * Builds the whole bar once, in didInit, from the frame it was given, so that frame must already
 * have its final size. The other methods pass straight through to the text field made there and
 * can be called only after didInit. Nothing here reacts to typing or to the send button: its
 * selected state, which turns the title orange, is for the owner to set.
 */
#include "ui/base/popups/EditingTextPopView.h"

#include "foundation/kit/categories/UIView+VXCKBorders.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

EditingTextPopView::EditingTextPopView(CGRect frame) : UIView(frame) {}

void EditingTextPopView::didInit() {
    UIView::didInit();
    const CGFloat w = frame().size.width, h = frame().size.height;
    setBackgroundColor(UIColor_VXCommon::vx_grey_50());
    UIView_VXCKBorders::vxck_addTopBorderWithHeight(self<UIView>(), 0.5, vx_grey_300());
    // The colour's alpha and the opacity multiply, so the shadow is drawn at 0.5 × 0.5 = 0.25
    // black.
    layer()->shadowColor = UIColor::blackColor()->colorWithAlphaComponent(0.5);
    layer()->shadowOpacity = 0.5;
    layer()->shadowPath = UIBezierPath::bezierPathWithRect(bounds());
    layer()->shouldRasterize = true;
    // Rasterized layers default to scale 1, which would blur the text on a high-density screen.
    layer()->rasterizationScale = UIScreen::mainScreen()->scale();

    // In a 375 × 50 bar the field is at x 15, y 7.5, 292 wide and 35 high; the button then spans
    // 317 to 360, leaving 15 at the right.
    textView = make<UIPlaceHolderTextView>(CGRect{15, h / 2 - (h - 15) / 2, w - 30 - 43 - 10, h - 15});
    textView->returnKey = UIReturnKeyDefault;
    textView->setTextViewInsert({0, 0, 0, 0});
    textView->showCharacterLimit = true;
    textView->limitNumber = kDefaultLimit;
    textView->textView()->textColor = vx_grey_600();
    textView->textView()->setFont(UIFont::systemFontOfSize(14));
    textView->layer()->cornerRadius = 2;
    textView->setClipsToBounds(true);
    textView->layer()->borderWidth = 1;
    textView->layer()->borderColor = vx_orange();
    addSubview(textView);

    sendButton = UIButton::buttonWithType(UIButtonTypeCustom);
    const CGRect field = textView->frame();
    sendButton->setFrame({CGRectGetMaxX(field) + 10, field.origin.y, 43, h - 15});
    sendButton->setTitle(std::string("发送"), UIControlStateNormal);
    sendButton->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    sendButton->setTitleColor(UIColor_VXCommon::vx_grey_400(), UIControlStateNormal);
    sendButton->setTitleColor(vx_orange(), UIControlStateSelected);
    addSubview(sendButton);

    tap_ = make<UITapGestureRecognizer>(self<EditingTextPopView>(), &EditingTextPopView::tapped);
    tap_->numberOfTapsRequired = 1;
    addGestureRecognizer(tap_);
}

std::string EditingTextPopView::text() const { return textView->text(); }

void EditingTextPopView::setText(const std::string& text) { textView->setText(text); }

void EditingTextPopView::setPlaceholder(const std::string& placeholder) { textView->setPlaceholder(placeholder); }

void EditingTextPopView::setLimitCount(long count) {
    // limitNumber is unsigned, so a negative count would turn into a huge limit; 0 or less keeps
    // the limit in force.
    if (count > 0) textView->limitNumber = static_cast<unsigned long>(count);
}

void EditingTextPopView::setDelegate(const Weak<UITextViewDelegate>& delegate) { textView->delegate = delegate; }
