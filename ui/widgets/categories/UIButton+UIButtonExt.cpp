/*
 * Moves a button's image and title about by edge insets and measures its text. The insets are
 * worked out from the sizes of both parts and replace whatever was set before. Equal and opposite
 * insets shift a part whole; an inset on one side alone shifts a centred part by half its amount.
 */
#include "ui/widgets/categories/UIButton+UIButtonExt.h"

#include <cfloat>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

namespace UIButton_UIButtonExt {
namespace {
// Insets are plain members: the frames read back are those of a fresh layout pass.
CGSize laidOutSize(const Ref<UIButton>& button, const Ref<UIView>& part) {
    button->setNeedsLayout();
    button->layoutIfNeeded();
    return part->frame().size;
}
void setInsets(const Ref<UIButton>& button, UIEdgeInsets title, UIEdgeInsets image) {
    button->titleEdgeInsets = title;
    button->imageEdgeInsets = image;
    button->setNeedsLayout();
}
// The platform's options 1, line fragment origin, and 2, font leading; the first lets long text
// wrap within the constraint.
constexpr unsigned kLineFragmentOriginAndFontLeading = 3;
CGSize measure(const std::string& text, const Ref<UIFont>& font, CGSize constraint) {
    TextAttributes attributes;
    attributes.font = font;
    return NSString_Drawing::boundingRectWithSize(text, constraint, kLineFragmentOriginAndFontLeading, attributes).size;
}
}  // namespace

void centerImageAndTitle(const Ref<UIButton>& button, float spacing) {
    if (!button) return;
    CGSize i = laidOutSize(button, button->imageView());
    CGFloat h = spacing / 2.0;
    // With an image 20 high, a title 16 high and spacing 6, h is 3: the title sinks 23 / 2 = 11.5,
    // the image rises 19 / 2 = 9.5, and 3 points remain between them.
    button->titleEdgeInsets = UIEdgeInsetsMake(0, -i.width, -(i.height + h), 0);
    // Measured after the title inset is in place, since that changes the room the title has.
    CGSize t = laidOutSize(button, button->titleLabel());
    button->imageEdgeInsets = UIEdgeInsetsMake(-(t.height + h), 0, 0, -t.width);
    button->setNeedsLayout();
}
void centerImageAndTitle(const Ref<UIButton>& button) { centerImageAndTitle(button, 6); }

void rightAlignButtonImage(const Ref<UIButton>& button, double spacing) {
    if (!button) return;
    CGFloat iw = button->imageRectForContentRect(button->bounds()).size.width;
    CGFloat h = spacing / 2;
    auto label = button->titleLabel();
    TextAttributes attributes;
    attributes.font = label->font();
    CGFloat tw = NSString_Drawing::sizeWithAttributes(label->text(), attributes).width;
    // For an image 20 wide, a title 50 wide and spacing 8, the title moves left by 24 and the
    // image right by 54: counted from the image's old left edge they span -4 to 46 and 54 to 74.
    setInsets(button, UIEdgeInsetsMake(0, -(iw + h), 0, iw + h), UIEdgeInsetsMake(0, tw + h, 0, -(tw + h)));
}

void titleBeforeImage(const Ref<UIButton>& button, double spacing) {
    if (!button) return;
    CGFloat iw = button->imageView()->frame().size.width;
    CGFloat tw = button->titleLabel()->bounds().size.width;
    // The title carries the whole gap here, so the pair ends up half of `spacing` left of centre.
    setInsets(button, UIEdgeInsetsMake(0, -(iw + spacing), 0, iw + spacing), UIEdgeInsetsMake(0, tw, 0, -tw));
}

void resetCenterImageAndTitle(const Ref<UIButton>& button) {
    if (button) setInsets(button, UIEdgeInsetsZero, UIEdgeInsetsZero);
}

float buttonLength(const Ref<UIButton>& button, const std::string& text, const Ref<UIFont>& font) {
    if (!button) return 0;
    return static_cast<float>(measure(text, font, {FLT_MAX, button->frame().size.height}).width);
}
float buttonHeight(const Ref<UIButton>& button, const std::string& text, const Ref<UIFont>& font) {
    if (!button) return 0;
    return static_cast<float>(measure(text, font, {button->frame().size.width, FLT_MAX}).height);
}
float buttonLength(const Ref<UIButton>& button, const std::string& text) {
    return button ? buttonLength(button, text, button->titleLabel()->font()) : 0;
}
float buttonLength(const Ref<UIButton>& button) { return button ? buttonLength(button, button->titleLabel()->text()) : 0; }
float buttonHeight(const Ref<UIButton>& button) {
    return button ? buttonHeight(button, button->titleLabel()->text(), button->titleLabel()->font()) : 0;
}
}  // namespace UIButton_UIButtonExt
