/*
 * Resolves a button's per-state content and lays it out. Each content setter stores its value
 * under a state and calls refresh, which also runs on a state change; refresh looks up the values
 * for the current state, pushes them into the label and image view and requests layout and
 * drawing. Layout and sizing then measure that label and the current image, so a new setter that
 * skips refresh would leave the old look on screen.
 */
#include "platform/uikit/controls/UIButton.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/NSAttributedString.h"

UIButton::UIButton() = default;
UIButton::UIButton(CGRect frame) : UIControl(frame) {}

Ref<UIButton> UIButton::buttonWithType(UIButtonType type) {
    auto b = make<UIButton>();
    b->type_ = type;
    // The tint colour is read once here and stored as the normal title colour, so it also serves
    // the states that have no colour of their own.
    if (type == UIButtonTypeSystem) b->titleColors_[UIControlStateNormal] = b->tintColor();
    return b;
}

// Creates the label on first use, so calling this on a button without a title still adds a
// subview. The font size depends on type_, which buttonWithType therefore sets before anything can
// ask for the label.
Ref<UILabel> UIButton::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = make<UILabel>();
        titleLabel_->setFont(UIFont::systemFontOfSize(type_ == UIButtonTypeSystem ? 15 : 18));
        titleLabel_->textColor = UIColor::whiteColor();
        titleLabel_->lineBreakMode = NSLineBreakByTruncatingMiddle;
        addSubview(titleLabel_);
    }
    return titleLabel_;
}

Ref<UIImageView> UIButton::imageView() {
    if (!imageView_) {
        imageView_ = make<UIImageView>();
        addSubview(imageView_);
    }
    return imageView_;
}

void UIButton::setTitle(const std::optional<std::string>& title, UIControlState s) {
    titles_[s] = title;
    refresh();
}
void UIButton::setAttributedTitle(const Ref<NSAttributedString>& title, UIControlState s) {
    attributedTitles_[s] = title;
    refresh();
}
void UIButton::setTitleColor(const Ref<UIColor>& color, UIControlState s) {
    titleColors_[s] = color;
    refresh();
}
void UIButton::setTitleShadowColor(const Ref<UIColor>& color, UIControlState s) {
    shadowColors_[s] = color;
    refresh();
}
void UIButton::setImage(const Ref<UIImage>& image, UIControlState s) {
    images_[s] = image;
    refresh();
}
void UIButton::setBackgroundImage(const Ref<UIImage>& image, UIControlState s) {
    backgrounds_[s] = image;
    refresh();
}

// An empty optional stored for a state counts as no title and falls back to the normal one. The
// other getters use lookup, where a stored null is itself the answer: setting a null image for the
// highlighted state shows no image while highlighted.
std::optional<std::string> UIButton::titleForState(UIControlState s) const {
    if (auto it = titles_.find(s); it != titles_.end() && it->second) return it->second;
    if (auto it = titles_.find(UIControlStateNormal); it != titles_.end()) return it->second;
    return std::nullopt;
}
Ref<NSAttributedString> UIButton::attributedTitleForState(UIControlState s) const { return lookup(attributedTitles_, s); }
// White is the last resort, both when no colour is stored and when the stored one is null.
Ref<UIColor> UIButton::titleColorForState(UIControlState s) const {
    auto c = lookup(titleColors_, s);
    return c ? c : UIColor::whiteColor();
}
Ref<UIImage> UIButton::imageForState(UIControlState s) const { return lookup(images_, s); }
Ref<UIImage> UIButton::backgroundImageForState(UIControlState s) const { return lookup(backgrounds_, s); }

void UIButton::stateDidChange() { refresh(); }

// Brings the subviews in line with the current state. An attributed title wins over a plain one.
// The label and image view are created only when there is something to show, but once they exist
// they are updated even with nothing, so that old text or an old image is cleared.
void UIButton::refresh() {
    UIControlState s = state();
    auto attributed = attributedTitleForState(s);
    auto title = titleForState(s);
    if (attributed) titleLabel()->setAttributedText(attributed);
    else if (title || titleLabel_) titleLabel()->setText(title.value_or(""));
    if (titleLabel_) titleLabel_->textColor = titleColorForState(s);
    auto image = imageForState(s);
    if (image || imageView_) imageView()->setImage(image);
    // The highlighted look darkens the image when no highlighted image of its own is set.
    if (imageView_) imageView_->highlighted = isHighlighted() && adjustsImageWhenHighlighted;
    // A state may bring a title or image of another size, so the frames have to be worked out
    // again as well.
    setNeedsLayout();
    setNeedsDisplay();
}

CGSize UIButton::titleSize() {
    if (!titleLabel_ || titleLabel_->text().empty()) return {0, 0};
    return titleLabel_->sizeThatFits({0, 0});
}
CGSize UIButton::imageSize() {
    auto image = currentImage();
    return image ? image->size() : CGSizeZero;
}

CGRect UIButton::contentRectForBounds(CGRect b) { return UIEdgeInsetsInsetRect(b, contentEdgeInsets); }

namespace {
CGFloat alignX(UIControlContentHorizontalAlignment a, CGRect content, CGFloat width) {
    switch (a) {
        // The width passed in is that of image and title together, so the pair moves as one block.
        // Every value other than left and right, Fill included, is centred.
        case UIControlContentHorizontalAlignmentLeft: return content.origin.x;
        case UIControlContentHorizontalAlignmentRight: return CGRectGetMaxX(content) - width;
        default: return content.origin.x + (content.size.width - width) / 2;
    }
}
CGFloat alignY(UIControlContentVerticalAlignment a, CGRect content, CGFloat height) {
    switch (a) {
        case UIControlContentVerticalAlignmentTop: return content.origin.y;
        case UIControlContentVerticalAlignmentBottom: return CGRectGetMaxY(content) - height;
        default: return content.origin.y + (content.size.height - height) / 2;
    }
}
}  // namespace

// Each part is laid out in the content rectangle inset by its own edge insets, as if the other
// part stood beside it there (the image first), and keeps its size as far as that rectangle holds
// it: negative insets widen the room, so a title moved past the image is not cut short.
CGRect UIButton::imageRectForContentRect(CGRect content) {
    // With a content rectangle of 100 by 40, no insets, a 20 by 20 image and a 50 by 18 title, the
    // centred pair is 70 wide, so the image starts at x = (100 - 70) / 2 = 15 and y = 10.
    const CGRect room = UIEdgeInsetsInsetRect(content, imageEdgeInsets);
    const CGSize i = imageSize(), t = titleSize();
    // The image takes its width first and the title gets what is left: in a room 60 wide, a 20
    // wide image leaves 40 for a 50 wide title. The outer max keeps sizes from going negative when
    // insets exceed the room.
    const CGFloat iw = std::max(0.0, std::min(i.width, room.size.width));
    const CGFloat tw = std::max(0.0, std::min(t.width, room.size.width - iw));
    const CGFloat h = std::max(0.0, std::min(i.height, room.size.height));
    return CGRectMake(alignX(contentHorizontalAlignment, room, iw + tw), alignY(contentVerticalAlignment, room, h), iw, h);
}

CGRect UIButton::titleRectForContentRect(CGRect content) {
    // Starts from the title's own room but repeats the image's width arithmetic, because the title
    // begins where the image would end. In the 100 wide example the title starts at 15 + 20 = 35.
    // A left title inset of 10 gives (10 + (90 - 70) / 2) + 20 = 40, so a centred title moves by
    // half the inset.
    const CGRect room = UIEdgeInsetsInsetRect(content, titleEdgeInsets);
    const CGSize i = imageSize(), t = titleSize();
    const CGFloat iw = std::max(0.0, std::min(i.width, room.size.width));
    const CGFloat tw = std::max(0.0, std::min(t.width, room.size.width - iw));
    const CGFloat h = std::max(0.0, std::min(t.height, room.size.height));
    return CGRectMake(alignX(contentHorizontalAlignment, room, iw + tw) + iw, alignY(contentVerticalAlignment, room, h), tw, h);
}

void UIButton::layoutSubviews() {
    UIControl::layoutSubviews();
    CGRect content = contentRectForBounds(bounds());
    // A title label or image view placed by constraints keeps the frame they gave it.
    if (titleLabel_ && titleLabel_->translatesAutoresizingMaskIntoConstraints)
        titleLabel_->setFrame(titleRectForContentRect(content));
    if (imageView_ && imageView_->translatesAutoresizingMaskIntoConstraints)
        imageView_->setFrame(imageRectForContentRect(content));
}

// Ignores the proposed size. Image and title widths add up while the taller one sets the height,
// and the title and image insets do not count, as they only shift the parts.
CGSize UIButton::sizeThatFits(CGSize) {
    CGSize i = imageSize(), t = titleSize();
    CGSize s{i.width + t.width, std::max(i.height, t.height)};
    auto bg = currentBackgroundImage();
    // A background that cannot stretch sets a minimum size, applied before the content insets are
    // added: a 70 by 20 content over a 60 by 44 background gives 70 by 44, and left and right
    // insets of 5 then make it 80 by 44.
    if (bg && !bg->isResizable()) {
        s.width = std::max(s.width, bg->size().width);
        s.height = std::max(s.height, bg->size().height);
    }
    s.width += contentEdgeInsets.left + contentEdgeInsets.right;
    s.height += contentEdgeInsets.top + contentEdgeInsets.bottom;
    // Rounds up so that a fractional text width is not cut short.
    return {std::ceil(s.width), std::ceil(s.height)};
}

CGSize UIButton::intrinsicContentSize() { return sizeThatFits({0, 0}); }
