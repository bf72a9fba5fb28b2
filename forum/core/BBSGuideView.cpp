/*
 * Dims the superview and points at two buttons in turn, one per touch. `didInit` builds both
 * arrows and fixes the side of the first, `layoutSubviews` places them from the buttons' current
 * frames, and `touchesBegan` moves from step to step. Which arrow is hidden is the only record of
 * the step. Buttons and superview are held weakly, and a missing one just leaves its part out.
 */
#include "forum/core/BBSGuideView.h"

#include <algorithm>

#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/storage/NSUserDefaults.h"

Ref<BBSGuideView> BBSGuideView::showGuideViewForPersonalButton(const Ref<UIButton>& personal, const Ref<UIButton>& messages,
                                                               const Ref<UIView>& superview) {
    // The key is written only by the second touch, so a guide that went away earlier is shown
    // again next time.
    if (!superview || NSUserDefaults::standardUserDefaults()->boolForKey(kWasShownKey)) return nullptr;
    auto guide = make<BBSGuideView>(personal, messages, superview);
    superview->addSubview(guide);
    return guide;
}

void BBSGuideView::didInit() {
    UIView::didInit();
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    auto view = superview_.lock();
    auto personal = personal_.lock();
    // The side is settled once, by comparing the middles of button and superview, so the button
    // needs its frame before the guide is made. Image and later layout both follow it; without a
    // button or superview it stays left.
    if (view && personal) {
        const CGRect frame = personal->convertRectToView(personal->bounds(), view);
        personalOnLeft_ = CGRectGetMidX(frame) < CGRectGetMidX(view->bounds());
    }
    personalImageView =
        make<UIImageView>(personalOnLeft_ ? UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("guide/help_four.png")
                                          : UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("guide/help_four_right.png"));
    messagesImageView = make<UIImageView>(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("guide/help_five.png"));
    // The second arrow waits hidden; `touchesBegan` reads the first one's hidden flag to know the
    // step.
    messagesImageView->setHidden(true);
    addSubview(personalImageView);
    addSubview(messagesImageView);
}

// Each arrow at its button (frames in the superview's coordinates), at least 5 points in.
void BBSGuideView::layoutSubviews() {
    UIView::layoutSubviews();
    auto view = superview_.lock();
    if (!view) return;
    const CGFloat width = view->bounds().size.width;
    if (auto personal = personal_.lock()) {
        const CGRect button = personal->convertRectToView(personal->bounds(), view);
        const CGSize size = personalImageView->image() ? personalImageView->image()->size() : CGSize{};
        const CGFloat top = std::max(button.origin.y, kGuideMargin);
        // On the right side the gap to the edge is kept at 5 or more. Width 320, button ending at
        // 318, image 100 wide: the gap 2 becomes 5, so x is 320 - 5 - 100 = 215.
        const CGFloat x = personalOnLeft_ ? std::max(button.origin.x, kGuideMargin)
                                          : width - std::max(width - CGRectGetMaxX(button), kGuideMargin) - size.width;
        personalImageView->setFrame({x, top, size.width, size.height});
    }
    if (auto messages = messages_.lock()) {
        const CGRect button = messages->convertRectToView(messages->bounds(), view);
        const CGSize size = messagesImageView->image() ? messagesImageView->image()->size() : CGSize{};
        const CGFloat right = std::min(width - CGRectGetMaxX(button), kGuideMargin);
        messagesImageView->setFrame(
            {width - right - size.width, std::max(button.origin.y, kGuideMargin), size.width, size.height});
    }
}

void BBSGuideView::touchesBegan(const UITouchSet&, const Ref<UIEvent>&) {
    // First touch: swap the arrows and stay. With the first arrow already hidden, the touch falls
    // through to the end of the guide.
    if (!personalImageView->isHidden()) {
        personalImageView->setHidden(true);
        messagesImageView->setHidden(false);
        return;
    }
    removeFromSuperview();
    NSUserDefaults::standardUserDefaults()->setBool(true, kWasShownKey);
}
