/*
 * Keeps one set of badge values per owner and key and turns them into the label's colours, text
 * and frame. The badge is a dot while `badgeValue` equals `pointValue`, otherwise a text pill. A
 * value update starts the optional bounce, then sets the text, then the frame, which is measured
 * from that text.
 */
#include "ui/widgets/indicators/BadgeValues.h"

#include <algorithm>

#include "foundation/common/detail/AssociatedValues.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"

BadgeValues& BadgeValues::of(const Ref<NSObject>& owner, const char* key) {
    auto v = detail::associated<BadgeValues>(owner, key);
    if (!v) {
        v = std::make_shared<BadgeValues>();
        detail::setAssociatedValue(owner, key, v);
    }
    return *v;
}

void BadgeValues::applyLook() const {
    if (!badge) return;
    badge->textColor = badgeTextColor;
    badge->setBackgroundColor(badgeBGColor);
    badge->setFont(badgeFont);
}

Ref<UILabel> BadgeValues::duplicateLabel(const Ref<UILabel>& label) {
    auto copy = make<UILabel>(label->frame());
    copy->setText(label->text());
    copy->setFont(label->font());
    return copy;
}

CGSize BadgeValues::badgeExpectedSize() const {
    // Measures a copy so that the visible label keeps its frame; `badge` must not be null here.
    auto copy = duplicateLabel(badge);
    copy->sizeToFit();
    return copy->frame().size;
}

void BadgeValues::updateBadgeFrame() const {
    if (!badge) return;
    // Two unset optionals are equal as well, so a fresh set of values counts as a dot.
    if (showsDot()) {
        badge->layer()->masksToBounds = true;
        badge->layer()->cornerRadius = badgePointSize / 2;
        badge->setFrame({pointOriginX, pointOriginY, badgePointSize, badgePointSize});
        return;
    }
    const CGSize expected = badgeExpectedSize();
    // The width is never below the height: text of 8 × 14 with minimum 20 and padding 6 gives a 26
    // × 26 circle of radius 13.
    const double m = std::max<double>(expected.height, badgeMinSize);
    const double p = badgePadding;
    badge->layer()->cornerRadius = (m + p) / 2;
    badge->layer()->masksToBounds = true;
    badge->setFrame({badgeOriginX, badgeOriginY, std::max<double>(expected.width, m) + p, m + p});
}

void BadgeValues::updateBadgeValueAnimated(bool animated) const {
    if (!badge) return;
    // Compares with the text still on the label, so this has to come before setText() below.
    if (animated && shouldAnimateBadge && badge->text() != badgeValue.value_or("")) {
        auto bounce = CABasicAnimation::animationWithKeyPath("transform.scale");
        bounce->fromValue = 1.5;
        bounce->toValue = 1.0;
        bounce->duration = 0.2;
        bounce->timingControlPoints = std::array<double, 4>{0.4, 1.3, 1, 1};
        badge->layer()->addAnimation(bounce, kBounceKey);
    }
    badge->setText(showsDot() ? "" : badgeValue.value_or(""));
    UIView::animateWithDuration(animated ? kMove : 0, [this] { updateBadgeFrame(); });
}
