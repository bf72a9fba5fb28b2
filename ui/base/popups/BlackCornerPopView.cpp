/*
 * Places a bubble and its content in a transparent overlay and scales both about the arrow's tip.
 * The geometry is blackViewFrame, in the overlay's coordinates, and percentage_, the arrow's share
 * of the width; distance is that share in points. showInView builds a new backView_ from these
 * values, so they must be set before it. dissmiss queues the shrinking and the removal as two
 * separate delayed calls, which hold the overlay weakly.
 */
#include "ui/base/popups/BlackCornerPopView.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr const char* kScaleKey = "animateTransform";
// The content starts this far below the top of the bubble's frame and is shorter by the same
// amount, which keeps it clear of the arrow.
constexpr CGFloat kArrowZone = 10;
}  // namespace

// The overlay itself starts with an empty frame and gets its size from the host in showInView.
BlackCornerPopView::BlackCornerPopView(CGRect frame, double corner)
    : UIView(CGRectZero),
      blackViewFrame(frame),
      distance(frame.size.width * corner),
      percentage_(corner) {}

void BlackCornerPopView::didInit() {
    UIView::didInit();
    contentView_ = make<UIView>();
    contentView_->setBackgroundColor(UIColor::clearColor());
}

void BlackCornerPopView::setPercentage(double percentage) {
    percentage_ = percentage;
    distance = blackViewFrame.size.width * percentage;
}

// Keeps distance in step with the new width: 200 at a percentage of 0.25 gives 50. Writing
// blackViewFrame directly does not do this.
void BlackCornerPopView::setViewSize(CGSize size) {
    blackViewFrame.size = size;
    distance = size.width * percentage_;
}

void BlackCornerPopView::setCornerPoint(CGPoint point) { blackViewFrame.origin = point; }

void BlackCornerPopView::setContentView(const Ref<UIView>& view) {
    if (!view) return;
    contentView_ = view;
    const CGRect b = blackViewFrame;
    // The 5 is half the arrow zone. A frame from 100 to 210 has its middle at 155, and 160 is the
    // middle of the part below the arrow.
    contentView_->setCenter({CGRectGetMidX(b), CGRectGetMidY(b) + 5});
}

void BlackCornerPopView::show() { showInView(nullptr); }

void BlackCornerPopView::showInView(const Ref<UIView>& host) {
    Ref<UIView> parent = host;
    if (!parent) parent = UIApplication::sharedApplication()->keyWindow();
    if (!parent) return;
    backView_ = make<AwardImageView>(blackViewFrame, percentage_);
    backView_->drawImage();
    backView_->setAlpha(0.8);

    CGRect content = blackViewFrame;
    content.size.height = blackViewFrame.size.height - kArrowZone;
    content.origin.y = blackViewFrame.origin.y + kArrowZone;
    contentView_->setFrame(content);
    contentView_->setCenter({CGRectGetMidX(blackViewFrame), CGRectGetMidY(blackViewFrame) + 5});

    addSubview(backView_);
    addSubview(contentView_);
    parent->addSubview(self<UIView>());
    // The overlay covers the whole parent so that touches beside the bubble land on it and can
    // dismiss it.
    setFrame({0, 0, parent->bounds().size.width, parent->bounds().size.height});

    // Each layer grows out of the arrow's tip: anchored there, positioned so the frame stays.
    for (const Ref<UIView>& v : {Ref<UIView>(backView_), contentView_}) {
        const CGRect f = v->frame();
        // Changing the anchor alone would shift the frame, so the position is set to the same
        // point. With x at 20 and a distance of 50 both layers are anchored at x 70; one distance
        // serves both because they are equally wide.
        v->layer()->setAnchorPoint({percentage_, 0});
        v->layer()->setPosition({f.origin.x + distance, f.origin.y});
        v->layer()->addAnimation(theAnimationWithDuration(kShowDuration, 0.01, 1), kScaleKey);
    }
}

void BlackCornerPopView::dissmiss() {
    Weak<BlackCornerPopView> weak = self<BlackCornerPopView>();
    performSelector("shrink", 0, [weak] {
        auto me = weak.lock();
        if (!me || !me->backView_) return;
        for (const Ref<UIView>& v : {Ref<UIView>(me->backView_), me->contentView_}) {
            v->layer()->addAnimation(theAnimationWithDuration(kHideDuration, 1, 0.03), kScaleKey);
            auto fade = CABasicAnimation::animationWithKeyPath("opacity");
            fade->toValue = 0.01;
            fade->duration = kHideDuration;
            fade->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;
            fade->removedOnCompletion = false;
            fade->fillMode = kCAFillModeForwards;
            v->layer()->addAnimation(fade, "");
        }
    });
    // Removal runs on its own delay, not on the animation's end. The scale animation is removed on
    // completion and the layer's own scale is still 1, so a later removal could let the bubble
    // jump back to full size.
    performSelector("removeFromSuperview", kRemoveDelay, [weak] {
        if (auto me = weak.lock()) me->removeFromSuperview();
    });
}

// Only the presentation is scaled and the layer keeps its own scale. That suits showing, where the
// animation ends at 1 and its removal changes nothing visible.
Ref<CABasicAnimation> BlackCornerPopView::theAnimationWithDuration(double duration, double fromValue, double toValue) {
    auto animation = CABasicAnimation::animationWithKeyPath("transform.scale");
    animation->duration = duration;
    animation->fromValue = fromValue;
    animation->toValue = toValue;
    animation->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;
    animation->removedOnCompletion = true;
    return animation;
}

void BlackCornerPopView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    (void)event;  // handled here: a touch on the overlay goes no further
    if (touches.empty()) return;
    const CGPoint p = (*touches.begin())->locationInView(self<UIView>());
    const CGRect b = blackViewFrame;
    // The comparisons are strict, so a touch exactly on the frame's edge counts as outside. The
    // arrow zone belongs to the frame and counts as inside.
    const bool inside = p.x > CGRectGetMinX(b) && p.x < CGRectGetMaxX(b) && p.y > CGRectGetMinY(b) && p.y < CGRectGetMaxY(b);
    if (!inside) dissmiss();
}
