/*
 * Fills a card with an icon, a message, an optional description and one or two buttons. The public
 * variants store the callback, choose the first button's look and an icon, and end in the
 * showWithMessage that takes a description and an image, which sets the texts and calls show().
 * Both buttons lead to firstBtnAction, which tells them apart by tag and then closes. A tap on the
 * backdrop closes through the base class without running the callback.
 */
#include "ui/base/popups/SuccessAndErrorPopView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr CGSize kContentSize{270, 200};
constexpr CGRect kCardFrame{{0, 25}, {270, 175}};
constexpr const char* kDefaultTitle = "确定";

CGFloat right(const Ref<UIView>& v) { return v->frame().origin.x + v->frame().size.width; }
}  // namespace

void SuccessAndErrorPopView::didInit() {
    // The base call comes first because it creates contentView_; the size set there is then
    // replaced.
    CustomPopView::didInit();
    setContentViewSize(kContentSize);
    card_ = make<UIView>(kCardFrame);
    card_->setBackgroundColor(UIColor::whiteColor());
    card_->layer()->cornerRadius = 4;
    card_->setClipsToBounds(true);
    contentView_->addSubview(card_);

    // The 50-pt icon is centred at (270 − 50) / 2 = 110 and straddles the card's top edge at 25.
    // It goes on the content view, after the card, because the card clips and would cut off its
    // upper half.
    icon_ = make<UIImageView>(CGRect{110, 0, 50, 50});
    contentView_->addSubview(icon_);

    messageLabel_ = make<UILabel>(CGRect{30, 35, 210, 60});
    messageLabel_->setBackgroundColor(UIColor::clearColor());
    messageLabel_->textAlignment = NSTextAlignmentCenter;
    messageLabel_->textColor = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    messageLabel_->setFont(UIFont::systemFontOfSize(20));
    messageLabel_->setNumberOfLines(0);
    messageLabel_->adjustsFontSizeToFitWidth = true;
    card_->addSubview(messageLabel_);

    // Tags go up in tens because firstBtnAction divides by 10 to get the button's number.
    firstBtn_ = makeButton({20, 120, 230, 35}, 10);
    card_->addSubview(firstBtn_);
}

Ref<UIButton> SuccessAndErrorPopView::makeButton(CGRect frame, long tag) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->tag = tag;
    button->setTitle(kDefaultTitle, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    loadBtnStyle(button, kStrokeStyle);
    button->addTarget(self<SuccessAndErrorPopView>(), &SuccessAndErrorPopView::firstBtnAction, UIControlEventTouchUpInside);
    return button;
}

void SuccessAndErrorPopView::loadBtnStyle(const Ref<UIButton>& button, long style) {
    if (!button) return;
    bool orange = style == kOrangeStyle;
    button->setTitleColor(orange ? UIColor::whiteColor() : UIColor::darkGrayColor(), UIControlStateNormal);
    // The 4-pt caps keep the corners unstretched, so one image fits both the 230-pt and the 120-pt
    // button.
    auto image =
        UIImage::imageNamed(orange ? "btn_orange_normal" : "btn_whitestroke_label")->resizableImageWithCapInsets({4, 4, 4, 4});
    button->setBackgroundImage(image, UIControlStateNormal);
    button->setBackgroundImage(image, UIControlStateHighlighted);
}

Ref<UIButton> SuccessAndErrorPopView::secondBtn() {
    // Made here but put on the card only by setSecondBtnTitle, which also replaces this frame.
    if (!secondBtn_) secondBtn_ = makeButton({20, firstBtn_->frame().origin.y, firstBtn_->frame().size.width, 35}, 20);
    return secondBtn_;
}

Ref<UILabel> SuccessAndErrorPopView::desctiptionLabel() {
    if (!desctiptionLabel_) {
        desctiptionLabel_ = make<UILabel>(CGRect{20, 35, 230, 60});
        desctiptionLabel_->setBackgroundColor(UIColor::clearColor());
        desctiptionLabel_->textAlignment = NSTextAlignmentLeft;
        desctiptionLabel_->textColor = UIColor_VXCommon::vx_grey_400();
        desctiptionLabel_->setFont(UIFont::systemFontOfSize(10));
        desctiptionLabel_->setNumberOfLines(0);
        desctiptionLabel_->adjustsFontSizeToFitWidth = true;
    }
    return desctiptionLabel_;
}

void SuccessAndErrorPopView::setSecondBtnTitle(const std::string& title) {
    auto second = secondBtn();
    second->setTitle(title, UIControlStateNormal);
    CGFloat cardW = card_->bounds().size.width, cardH = card_->bounds().size.height;
    // On the 270 × 175 card both buttons are (270 − 30) / 2 = 120 wide at y 120: the first spans
    // 10 to 130, the second 140 to 260.
    firstBtn_->setFrame({10, cardH - 20 - 35, (cardW - 30) / 2, 35});
    second->setFrame({right(firstBtn_) + 10, cardH - 20 - 35, (cardW - 30) / 2, 35});
    card_->addSubview(second);
}

// Choose the size before a description is set, since setDescMsg fits the message label's height at
// that moment.
void SuccessAndErrorPopView::setMessageFontSize(long size) { messageLabel_->setFont(UIFont::systemFontOfSize(CGFloat(size))); }

// Needs the message text and the button positions to be in place. The message label keeps its top
// and is fitted to its text, while the description is placed upwards from the button: at 24 pt
// high it gets y = 120 − 24 − 10 = 86.
void SuccessAndErrorPopView::setDescMsg(const std::string& text) {
    descMsg_ = text;
    auto desc = desctiptionLabel();
    card_->addSubview(desc);
    desc->setText(text);
    CGRect m = messageLabel_->frame();
    m.size.height = UILabel_utils::labelHeight(messageLabel_);
    messageLabel_->setFrame(m);
    CGRect d = desc->frame();
    d.size.height = UILabel_utils::labelHeight(desc);
    d.origin.y = firstBtn_->frame().origin.y - d.size.height - 10;
    desc->setFrame(d);
}

void SuccessAndErrorPopView::firstBtnAction(const Ref<UIButton>& sender) {
    // Tag 10 gives 1 for the first button and tag 20 gives 2 for the second. The callback runs
    // before the pop-up starts to leave.
    if (btnActionBlock && sender) btnActionBlock(sender->tag / 10);
    dismiss();
}

void SuccessAndErrorPopView::showWithMessage(const std::string& message, const std::string& description,
                                             const std::string& btnName, const Ref<UIImage>& image) {
    messageLabel_->setText(message);
    icon_->setImage(image);
    icon_->setHidden(image == nullptr);
    firstBtn_->setTitle(btnName, UIControlStateNormal);
    // Comes after the message text, which setDescMsg measures; an empty description adds no label.
    if (!description.empty()) setDescMsg(description);
    show();
}

void SuccessAndErrorPopView::showWithMessage(const std::string& message, const std::string& btnName, const Ref<UIImage>& image) {
    showWithMessage(message, "", btnName, image);
}

void SuccessAndErrorPopView::showErrorWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block) {
    btnActionBlock = std::move(block);
    loadBtnStyle(firstBtn_, kStrokeStyle);
    showWithMessage(message, btnName, UIImage::imageNamed("ic_cancel"));
}

void SuccessAndErrorPopView::showSuccessWithMessage(const std::string& message, const std::string& btnName,
                                                    BtnActionBlock block) {
    btnActionBlock = std::move(block);
    // Success without a description keeps the stroked button; the variant with one uses the orange
    // button.
    loadBtnStyle(firstBtn_, kStrokeStyle);
    showWithMessage(message, btnName, UIImage::imageNamed("ic_confirm"));
}

void SuccessAndErrorPopView::showResultWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block) {
    btnActionBlock = std::move(block);
    loadBtnStyle(firstBtn_, kStrokeStyle);
    showWithMessage(message, btnName, UIImage::imageNamed("ic_hammer"));
}

void SuccessAndErrorPopView::showWithMessage(const std::string& message, const std::string& btnName, BtnActionBlock block) {
    btnActionBlock = std::move(block);
    loadBtnStyle(firstBtn_, kStrokeStyle);
    // The null is typed so that the image variant is chosen, as the callback variant takes three
    // arguments too.
    showWithMessage(message, btnName, Ref<UIImage>());
}

void SuccessAndErrorPopView::showWithMessage(const std::string& message, const std::string& firstbtnName,
                                             const std::string& secbtnName, BtnActionBlock block) {
    btnActionBlock = std::move(block);
    // Only the first button is restyled; the second has its stroked look from makeButton.
    loadBtnStyle(firstBtn_, kStrokeStyle);
    setSecondBtnTitle(secbtnName);
    showWithMessage(message, firstbtnName, Ref<UIImage>());
}

void SuccessAndErrorPopView::showSuccessWithMessage(const std::string& message, const std::string& description,
                                                    const std::string& btnName, BtnActionBlock block) {
    btnActionBlock = std::move(block);
    loadBtnStyle(firstBtn_, kOrangeStyle);
    showWithMessage(message, description, btnName, UIImage::imageNamed("ic_confirm"));
}
