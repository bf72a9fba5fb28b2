/*
 * Shows a reward picture with a points label and a line of tips over a container view, then
 * animates it away. The static show methods go through addTo, which allows one tagged view per
 * container, fill in the texts and start showAnimation, a chain of animations where each
 * completion starts the next. A tap runs hideAnimation, a shorter fade beside that chain, and both
 * end in removeBackdrop. Picture and labels are nested inside animationView, so fading that one
 * view fades them all.
 */
#include "ui/widgets/indicators/VXCreditAndCouponAnimationView.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+Extension.h"

namespace {
constexpr CGFloat kPictureWidth = 303, kPictureHeight = 208;
Ref<UIColor> backdropGrey(CGFloat alpha) { return UIColor::colorWithRed(66 / 255.0, 66 / 255.0, 66 / 255.0, alpha); }

// Can run twice for one view, once after a tap's fade and once at the end of the timeline. The
// second run finds the view already hidden and out of its container.
void removeBackdrop(const Ref<VXCreditAndCouponAnimationView>& view) {
    view->animationView->setHidden(true);
    view->removeFromSuperview();
}
}  // namespace

void VXCreditAndCouponAnimationView::didInit() {
    UIView::didInit();
    setUpView();
}

// Positions come from the bounds at creation, which addTo takes from the container; nothing here
// lays the parts out again if the container changes size later.
void VXCreditAndCouponAnimationView::setUpView() {
    CGSize size = bounds().size;
    animationView = make<UIView>(CGRect{{0, 0}, size});
    // Starts fully clear, and showAnimation darkens it. The dimming is in the colour's alpha and
    // not the view's, which would make the picture and labels see-through as well.
    animationView->setBackgroundColor(backdropGrey(0));
    animationView->setHidden(true);
    animationView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<VXCreditAndCouponAnimationView>(), &VXCreditAndCouponAnimationView::handleTap));
    addSubview(animationView);

    animationImageView = make<UIImageView>(
        CGRectMake((size.width - kPictureWidth) / 2, (size.height - kPictureHeight) / 2, kPictureWidth, kPictureHeight));
    animationImageView->setImage(UIImage::imageNamed("ic_reward.png"));
    animationImageView->setBackgroundColor(UIColor::clearColor());
    // The tips label lies below the picture's own bounds, so clipping would cut it off.
    animationImageView->setClipsToBounds(false);
    animationView->addSubview(animationImageView);

    chickenLabel = make<UILabel>(CGRectMake(0, 0, 100, 80));
    chickenLabel->textColor = UIColor::whiteColor();
    chickenLabel->textAlignment = NSTextAlignmentCenter;
    chickenLabel->setBackgroundColor(UIColor::clearColor());
    chickenLabel->setFont(UIFont::fontWithName("Helvetica-Bold", 36));
    // Centred at (151.5, 168), the 80-tall label spans 128 to 208 and so ends exactly at the
    // picture's bottom edge.
    chickenLabel->setCenter(CGPoint{kPictureWidth / 2, kPictureHeight - 40});
    animationImageView->addSubview(chickenLabel);

    // Reaches 20 points past the picture on both sides, which gives the tips 343 points of width.
    // The height of 40 is provisional, as setTips replaces it.
    showLabel = make<UILabel>(CGRectMake(-20, kPictureHeight + 10, kPictureWidth + 40, 40));
    showLabel->textColor = UIColor::whiteColor();
    showLabel->textAlignment = NSTextAlignmentCenter;
    showLabel->setNumberOfLines(3);
    showLabel->setFont(UIFont::systemFontOfSize(18));
    showLabel->setBackgroundColor(UIColor::clearColor());
    animationImageView->addSubview(showLabel);
}

Ref<VXCreditAndCouponAnimationView> VXCreditAndCouponAnimationView::addTo(const Ref<UIView>& view) {
    // The tag search goes through the container's whole subtree, so a reward shown deeper inside
    // also blocks a new one. The show methods take the null result as nothing to do.
    if (!view || view->viewWithTag(kTag)) return nullptr;
    auto reward = make<VXCreditAndCouponAnimationView>(view->bounds());
    // This tag is what the next addTo call looks for; without it rewards could pile up in one
    // container.
    reward->tag = kTag;
    view->addSubview(reward);
    return reward;
}

void VXCreditAndCouponAnimationView::showAnimationViewToView(const Ref<UIView>& view, const std::string& prompt,
                                                             const std::string& tips) {
    if (auto reward = addTo(view)) {
        reward->handleDataToUpdateAnimationViewWithPromptStr(prompt, tips);
        reward->showAnimation();
    }
}

void VXCreditAndCouponAnimationView::showAnimationViewToView(const Ref<UIView>& view, const Ref<NSAttributedString>& prompt,
                                                             const std::string& tips) {
    if (auto reward = addTo(view)) {
        reward->handleDataToUpdateAnimationViewWithAttributePromptStr(prompt, tips);
        reward->showAnimation();
    }
}

void VXCreditAndCouponAnimationView::hideAnimationViewForView(const Ref<UIView>& view) {
    if (auto reward = AnimationForView(view)) {
        reward->removeFromSuperview();
        reward->hideAnimation();
    }
}

Ref<VXCreditAndCouponAnimationView> VXCreditAndCouponAnimationView::AnimationForView(const Ref<UIView>& view) {
    Ref<UIView> container = view ? view : std::static_pointer_cast<UIView>(UIApplication::sharedApplication()->keyWindow());
    if (!container) return nullptr;
    const auto& subviews = container->subviews();
    // Searched from the back because later subviews lie on top, so the topmost reward is found
    // first. Unlike addTo, this looks at direct children only, and by type instead of tag.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto reward = std::dynamic_pointer_cast<VXCreditAndCouponAnimationView>(*it)) return reward;
    return nullptr;
}

void VXCreditAndCouponAnimationView::setTips(const std::string& tips) {
    auto font = UIFont::systemFontOfSize(18);
    // Measured with the same 18-point font that setUpView gives the label; change both together,
    // or the height will not fit the text.
    UIView_Extension::setHeight(showLabel, UILabel_utils::labelheight(showLabel, tips, font));
    showLabel->setText(tips);
}

void VXCreditAndCouponAnimationView::handleDataToUpdateAnimationViewWithPromptStr(const std::string& prompt,
                                                                                  const std::string& tips) {
    chickenLabel->setText(prompt);
    setTips(tips);
}

void VXCreditAndCouponAnimationView::handleDataToUpdateAnimationViewWithAttributePromptStr(const Ref<NSAttributedString>& prompt,
                                                                                           const std::string& tips) {
    chickenLabel->setAttributedText(prompt);
    setTips(tips);
}

// Plays the timeline by nesting completions. The points wait 0.2 s, grow for 0.2 s and shrink for
// 0.2 s; after a 0.5 s hold the fade takes 0.5 s, which makes 1.6 s, and removal follows 1 s later
// at 2.6 s.
void VXCreditAndCouponAnimationView::showAnimation() {
    // Every step holds the view, so the timeline runs to its end even on a removed view.
    auto me = self<VXCreditAndCouponAnimationView>();
    animationView->setHidden(false);
    // A previous fade leaves the alpha at 0, so a view shown again would otherwise stay invisible.
    animationView->setAlpha(1);
    // Set outside an animation so that the pop has a starting point: the picture jumps to half
    // size, then grows to full size.
    animationImageView->setTransform(CGAffineTransformMakeScale(0.5, 0.5));
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState,
        [me] {
            me->animationImageView->setTransform(CGAffineTransformMakeScale(1, 1));
            me->animationView->setBackgroundColor(backdropGrey(0.5));
        },
        nullptr);
    chickenLabel->setTransform(CGAffineTransformIdentity);
    // Starts 0.2 s in, so the pulse overlaps the last 0.05 s of the picture's pop.
    UIView::animateWithDuration(
        0.2, 0.2, UIViewAnimationOptionBeginFromCurrentState,
        [me] { me->chickenLabel->setTransform(CGAffineTransformMakeScale(1.2, 1.2)); },
        [me](bool) {
            UIView::animateWithDuration(
                0.2, 0, UIViewAnimationOptionBeginFromCurrentState,
                [me] { me->chickenLabel->setTransform(CGAffineTransformMakeScale(1, 1)); },
                [me](bool) {
                    UIView::animateWithDuration(
                        0.5, 0.5, UIViewAnimationOptionBeginFromCurrentState, [me] { me->animationView->setAlpha(0); },
                        [me](bool) {
                            // The view is already transparent but stays in the container for this
                            // extra second, still tagged, so addTo turns down a new reward until
                            // it is removed.
                            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(1.0 * NSEC_PER_SEC)),
                                           dispatch_get_main_queue(), [me] { removeBackdrop(me); });
                        });
                });
        });
}

// Fades from whatever alpha is on screen and removes the view after 0.5 s. It does not cancel the
// timeline, whose remaining steps go on running on the removed view.
void VXCreditAndCouponAnimationView::hideAnimation() {
    auto me = self<VXCreditAndCouponAnimationView>();
    UIView::animateWithDuration(
        0.5, 0, UIViewAnimationOptionBeginFromCurrentState, [me] { me->animationView->setAlpha(0); },
        [me](bool) { removeBackdrop(me); });
}

void VXCreditAndCouponAnimationView::handleTap() { hideAnimation(); }
