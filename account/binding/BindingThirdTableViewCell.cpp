/*
 * Shows one platform's binding state and turns a tap on its button into a delegate call. The views
 * are created with empty frames and get their size in layoutSubviews. The state stored by setData
 * picks the texts, the icon and the button's look, and is checked again when the button is tapped.
 * The row number travels to the delegate in the button's tag.
 */
#include "account/binding/BindingThirdTableViewCell.h"

#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
// Splits 0xRRGGBB into its bytes and scales each to 0..1: 0xff7f00 gives 255, 127 and 0, so 1,
// about 0.498 and 0. Alpha is fixed at 1.
Ref<UIColor> rgb(unsigned v) {
    return UIColor::colorWithRed(((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, 1);
}
}  // namespace

void BindingThirdTableViewCell::setUpView() {
    allView = make<UIView>(CGRectZero);
    allView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(allView);
    iconImageView = make<UIImageView>(CGRectZero);
    iconImageView->layer()->cornerRadius = 16;
    iconImageView->setClipsToBounds(true);
    iconImageView->setBackgroundColor(UIColor::clearColor());
    allView->addSubview(iconImageView);
    tetLabel = make<UILabel>(CGRectZero);
    tetLabel->setFont(UIFont::systemFontOfSize(14));
    tetLabel->textColor = rgb(0x9c9c9c);
    tetLabel->setBackgroundColor(UIColor::clearColor());
    allView->addSubview(tetLabel);
    bindingButton = UIButton::buttonWithType(UIButtonTypeCustom);
    bindingButton->layer()->cornerRadius = 2;
    bindingButton->setClipsToBounds(true);
    bindingButton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    allView->addSubview(bindingButton);
    lineView = make<UIView>(CGRectZero);
    lineView->setBackgroundColor(rgb(0xe5e5e5));
    allView->addSubview(lineView);
}

// The unbound picture comes first and the bound one second. Both have the same type, so a swapped
// call still compiles and shows the wrong state.
void BindingThirdTableViewCell::setData(const Ref<UIImage>& noBindingPicture, const Ref<UIImage>& bindingPicture, long row,
                                        bool isBindingSns) {
    // Row 2 gets tag 8842. The receiver subtracts kTagBase to find the row again, so both sides
    // must use the same constant.
    bindingButton->tag = kTagBase + row;
    isBinding = isBindingSns;
    tetLabel->setText(isBinding ? "已经绑定" : "还没有绑定");
    iconImageView->setImage(isBinding ? bindingPicture : noBindingPicture);
    auto me = self<BindingThirdTableViewCell>();
    // Both actions may end up on a reused button; each checks the state first.
    if (isBinding) {
        // Both branches set the background, border width, title and title colour, because a reused
        // cell still has the look of its last row. The border colour needs no reset, as a width of
        // 0 draws no border.
        bindingButton->setBackgroundColor(UIColor::whiteColor());
        bindingButton->layer()->borderWidth = 0.5;
        bindingButton->layer()->borderColor = rgb(0xe5e5e5);
        bindingButton->setTitle("取消绑定", UIControlStateNormal);
        bindingButton->setTitleColor(rgb(0x9c9c9c), UIControlStateNormal);
        bindingButton->addTarget(me, &BindingThirdTableViewCell::cancelBinding, UIControlEventTouchUpInside);
    } else {
        bindingButton->setBackgroundColor(rgb(0xff7f00));
        bindingButton->layer()->borderWidth = 0;
        bindingButton->setTitle("马上绑定", UIControlStateNormal);
        bindingButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        bindingButton->addTarget(me, &BindingThirdTableViewCell::binding, UIControlEventTouchUpInside);
    }
}

void BindingThirdTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    setBackgroundColor(UIColor::clearColor());
    CGSize size = bounds().size;
    // The card leaves 10 at each side. In a cell 320 wide it is 300, and the button runs from 210
    // to 290, 10 short of the card's edge. Icon, label and button are all centred on 27.5, the
    // middle of the 55-high rows the binding page asks for, so a new row height means new y
    // values.
    CGFloat cardWidth = size.width - 20;
    allView->setFrame(CGRectMake(10, 0, cardWidth, size.height));
    iconImageView->setFrame(CGRectMake(10, 11.5, 32, 32));
    tetLabel->setFrame(CGRectMake(52, 17.5, cardWidth - 100, 20));
    bindingButton->setFrame(CGRectMake(cardWidth - 90, 15, 80, 25));
    lineView->setFrame(CGRectMake(0, size.height - 0.5, cardWidth, 0.5));
}

void BindingThirdTableViewCell::binding(const Ref<UIButton>& sender) {
    if (isBinding) return;
    // The delegate is held weakly; once the page is gone, a tap does nothing.
    if (auto d = delegate.lock()) d->bindingThird_andIndex(self<BindingThirdTableViewCell>(), sender->tag);
}

void BindingThirdTableViewCell::cancelBinding(const Ref<UIButton>& sender) {
    if (!isBinding) return;
    if (auto d = delegate.lock()) d->cancelBindingThird_andIndex(self<BindingThirdTableViewCell>(), sender->tag);
}

// Tries the value as a boolean, then as a number, and takes whatever is neither as unbound. The
// binding page writes "1" and "0" into the same dictionary, which read as bound and unbound.
bool BindingThirdTableViewCell::isBoundValue(const Json& value) {
    if (auto b = jsonAsBool(value)) return *b;
    if (auto n = jsonAsLong(value)) return *n != 0;
    return false;
}
