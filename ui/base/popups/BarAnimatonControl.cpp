/*
 * Lays out a notice bar and slides it by its translation alone: parked, it sits its own height
 * above its place, and shown, it has the identity transform. The show methods need a live
 * vxSuperView and start no slide once isShow_ is set. That flag turns true when the slide in has
 * ended and false when the slide out has, which also takes the bar out of its superview.
 * showContent lets layoutHeight raise the bar for a longer text, while a new alignment or a first
 * icon makes loadLayouts rebuild the constraints.
 */
#include "ui/base/popups/BarAnimatonControl.h"

#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "app/Base/NSString+utils.h"

using namespace Constraints;

namespace {
constexpr double kSlideSeconds = 0.25;
}

BarAnimatonControl::BarAnimatonControl(CGRect frame, long contentAlignment)
    : UIControl(frame),
      contentAlignment_(contentAlignment) {}

void BarAnimatonControl::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_blue_200());
    addSubview(contentView());
    addSubview(arrawImageView());
    contentView()->addSubview(contentLabel());
    // The arrow, content and label must have their superviews by now, since the constraints pin
    // them to those.
    loadLayouts();
    // Parks the bar above its place: a height of 40 gives a translation of -40, and slideIn only
    // has to go back to the identity.
    setTransform(CGAffineTransformMakeTranslation(0, -frame().size.height));
}

Ref<UIImageView> BarAnimatonControl::contentView() {
    if (!contentView_) contentView_ = make<UIImageView>();
    return contentView_;
}

Ref<UIImageView> BarAnimatonControl::arrawImageView() {
    if (!arrawImageView_) {
        arrawImageView_ = make<UIImageView>(UIImage::imageNamed("ic_arrow_white_n"));
        arrawImageView_->setBackgroundColor(UIColor::clearColor());
        arrawImageView_->contentMode = UIViewContentModeScaleAspectFit;
    }
    return arrawImageView_;
}

Ref<UILabel> BarAnimatonControl::contentLabel() {
    if (!contentLabel_) {
        contentLabel_ = make<UILabel>();
        contentLabel_->setFont(UIFont::systemFontOfSize(14));
        contentLabel_->textColor = UIColor::whiteColor();
        contentLabel_->setBackgroundColor(UIColor::clearColor());
    }
    return contentLabel_;
}

// The view gets no superview here; setIconImage adds it with the first image.
Ref<UIImageView> BarAnimatonControl::iconImageView() {
    if (!iconImageView_) iconImageView_ = make<UIImageView>();
    return iconImageView_;
}

void BarAnimatonControl::setContentAlignment(long alignment) {
    contentAlignment_ = alignment;
    loadLayouts();
}

// Null is ignored, so an icon can be replaced once set but not taken away.
void BarAnimatonControl::setIconImage(const Ref<UIImage>& image) {
    if (!image) return;
    bool first = !iconImage_;
    iconImage_ = image;
    iconImageView()->setImage(image);
    // Only the first image changes the layout, as the icon view joins the content and the label
    // moves to its right. Later images just swap the picture.
    if (first) {
        contentView()->addSubview(iconImageView());
        loadLayouts();
    }
}

// Removes the old constraints before adding new ones, because those of the two alignments, or of
// the label with and without an icon, would conflict. An alignment other than the two constants
// constrains only the arrow.
void BarAnimatonControl::loadLayouts() {
    auto me = self<UIView>();
    removeAllConstraints(me);
    Ref<UIView> arrow = arrawImageView(), content = contentView(), label = contentLabel();
    setSize(arrow, {7, 13});
    pinEdgeToSuperview(arrow, NSLayoutAttributeRight, 13);
    centerInSuperview(arrow, NSLayoutAttributeCenterY);
    bool icon = iconImage_ != nullptr;
    if (contentAlignment_ == kAlignLeft) {
        pinEdgeToSuperview(content, NSLayoutAttributeLeft);
        pinEdgeToSuperview(content, NSLayoutAttributeTop);
        pinEdgeToSuperview(content, NSLayoutAttributeBottom);
        // The arrow takes 7 plus its 13 inset, and this gap adds 5, so the content is the bar's
        // width less 25. layoutHeight subtracts the same 25 and must change along with it.
        pinEdgeToEdgeOfView(content, NSLayoutAttributeRight, arrow, NSLayoutAttributeLeft, -5);
        if (icon) {
            setSize(iconImageView(), {20, 20});
            pinEdgeToSuperview(iconImageView(), NSLayoutAttributeLeft, 16);
            centerInSuperview(iconImageView(), NSLayoutAttributeCenterY);
            pinEdgeToEdgeOfView(label, NSLayoutAttributeLeft, iconImageView(), NSLayoutAttributeRight, 5);
        } else {
            pinEdgeToSuperview(label, NSLayoutAttributeLeft, 16);
        }
        pinEdgeToSuperview(label, NSLayoutAttributeTop, 5);
        pinEdgeToSuperview(label, NSLayoutAttributeBottom, 5);
        pinEdgeToSuperview(label, NSLayoutAttributeRight);
    } else if (contentAlignment_ == kAlignCentre) {
        // The margins are minimums, so the content takes its width from the icon and label and a
        // short text stays in the middle. A long one stops 30 from either side.
        pinEdgeToSuperviewAtLeast(content, NSLayoutAttributeLeft, 30);
        pinEdgeToSuperviewAtLeast(content, NSLayoutAttributeRight, 30);
        pinEdgeToSuperview(content, NSLayoutAttributeTop);
        pinEdgeToSuperview(content, NSLayoutAttributeBottom);
        centerInSuperview(content, NSLayoutAttributeCenterX);
        if (icon) {
            setSize(iconImageView(), {20, 20});
            pinEdgeToSuperview(iconImageView(), NSLayoutAttributeLeft);
            centerInSuperview(iconImageView(), NSLayoutAttributeCenterY);
            pinEdgeToEdgeOfView(label, NSLayoutAttributeLeft, iconImageView(), NSLayoutAttributeRight, 5);
        } else {
            pinEdgeToSuperview(label, NSLayoutAttributeLeft);
        }
        setHeight(label, 14);
        centerInSuperview(label, NSLayoutAttributeCenterY);
        pinEdgeToSuperview(label, NSLayoutAttributeRight);
    }
    setNeedsLayout();
}

// Works out the width left for the text from the insets in loadLayouts, then measures the text's
// height at that width. A bar 320 wide with an icon leaves 320 - 25 - 16 - 25 = 254 when aligned
// left and 320 - 60 - 25 = 235 when centred; the icon's 25 is its width of 20 and the gap of 5.
void BarAnimatonControl::layoutHeight() {
    CGFloat width = frame().size.width;
    bool icon = iconImage_ != nullptr;
    CGFloat available = 0, textHeight = 0;
    if (contentAlignment_ == kAlignLeft) available = width - 25 - 16 - (icon ? 25 : 0);
    if (contentAlignment_ == kAlignCentre) available = width - 60 - (icon ? 25 : 0);
    if (contentAlignment_ == kAlignLeft || contentAlignment_ == kAlignCentre)
        textHeight = NSString_utils::stringHeightWithFont(contentLabel()->text(), contentLabel()->font(), {available, 0});
    // The 10 is the label's inset of 5 above and below. A text 44 high makes a bar of 40 grow to
    // 54, while one 20 high needs only 30 and changes nothing.
    if (textHeight + 10 > frame().size.height) {
        // The frame is read and set without the parking translation.
        CGAffineTransform parked = transform();
        setTransform(CGAffineTransformIdentity);
        CGRect f = frame();
        f.size.height = textHeight + 10;
        setFrame(f);
        // A parked bar is parked again by its new height, or its lower edge would show: growing
        // from 40 to 54 moves the translation from -40 to -54. Otherwise the bar gets back the
        // transform it had.
        setTransform(parked.ty != 0 && !isShow_ ? CGAffineTransformMakeTranslation(0, -f.size.height) : parked);
    }
}

// The caller's animation callback runs in the same block as the transform, so its changes move in
// step with the bar. Both closures hold a strong reference, which keeps the bar alive until they
// are released. Without animation they run at once, before this returns.
void BarAnimatonControl::slideIn(Callback animation, Callback completion, bool animated) {
    auto me = self<BarAnimatonControl>();
    auto in = [me, animation] {
        me->setTransform(CGAffineTransformIdentity);
        if (animation) animation();
    };
    auto done = [me, completion](bool) {
        me->isShow_ = true;
        if (completion) completion();
    };
    if (animated) {
        UIView::animateWithDuration(kSlideSeconds, 0, 0, in, done);
    } else {
        in();
        done(true);
    }
}

// Text and height are updated before the checks, so calling this on a shown bar changes its text
// in place. In that case, or without a host, neither callback runs.
void BarAnimatonControl::showContent(const std::string& text, Callback animation, Callback completion) {
    contentLabel()->setText(text);
    layoutHeight();
    auto host = vxSuperView.lock();
    if (isShow_ || !host) return;
    // Index 1 puts the bar just above the host's lowest subview and below the others, whereas
    // showWithAnimation adds it on top.
    host->insertSubview(self<UIView>(), 1);
    slideIn(std::move(animation), std::move(completion), true);
}

void BarAnimatonControl::showContent(const std::string& text, Callback completion) {
    showContent(text, nullptr, std::move(completion));
}

void BarAnimatonControl::showWithAnimation(Callback animation, Callback completion, bool animated) {
    auto host = vxSuperView.lock();
    if (isShow_ || !host) return;
    host->addSubview(self<UIView>());
    slideIn(std::move(animation), std::move(completion), animated);
}

void BarAnimatonControl::showWithAnimation(Callback animation, Callback completion) {
    showWithAnimation(std::move(animation), std::move(completion), true);
}

// A bar that is not shown returns at once, without calling the completion. Otherwise the
// completion runs after the bar has left its superview, so it may show the bar again.
void BarAnimatonControl::dismiss(Callback completion, bool animated) {
    if (!isShow_) return;
    auto me = self<BarAnimatonControl>();
    // The height is read when the block runs, so a bar that has grown since it was shown still
    // moves out completely.
    auto out = [me] { me->setTransform(CGAffineTransformMakeTranslation(0, -me->bounds().size.height)); };
    auto done = [me, completion](bool) {
        me->isShow_ = false;
        me->removeFromSuperview();
        if (completion) completion();
    };
    if (animated) {
        UIView::animateWithDuration(kSlideSeconds, 0, 0, out, done);
    } else {
        out();
        done(true);
    }
}

void BarAnimatonControl::dismiss(Callback completion) { dismiss(std::move(completion), true); }
