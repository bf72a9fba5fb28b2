/*
 * Runs a button's badge from its value: a text to show makes the label if there is none, while an
 * empty one, "0" or nothing shrinks the label and then drops it. A fresh label gets its look from
 * badgeInit, whose setters act on it only once it is stored in the values. The removal is finished
 * in an animation's completion, so it rereads the stored value to see whether the badge is wanted
 * again.
 */
#include "ui/widgets/categories/UIButton+Badge.h"

namespace UIButton_Badge {
namespace {
constexpr const char* kKey = "UIButton_Badge";

BadgeValues& values(const Ref<UIButton>& button) { return BadgeValues::of(button, kKey); }

// The text is matched exactly: "00" or " 0" still counts as a value to show.
bool removes(const std::optional<std::string>& value) { return !value || value->empty() || *value == "0"; }
}  // namespace

const BadgeValues& badgeValues(const Ref<UIButton>& button) { return values(button); }
Ref<UILabel> badge(const Ref<UIButton>& button) { return values(button).badge; }
std::optional<std::string> badgeValue(const Ref<UIButton>& button) { return values(button).badgeValue; }

void setBadgeValue(const Ref<UIButton>& button, const std::optional<std::string>& value) {
    if (!button) return;
    BadgeValues& v = values(button);
    // Stored before the removal starts, because its completion reads this to decide whether the
    // label stays.
    v.badgeValue = value;
    // "0" removes the badge whatever shouldHideBadgeAtZero says.
    if (removes(value)) {
        removeBadge(button);
        return;
    }
    bool animated = true;
    if (!v.badge) {
        v.badge = make<UILabel>(CGRect{v.badgeOriginX, v.badgeOriginY, BadgeValues::kBadgeSide, BadgeValues::kBadgeSide});
        v.applyLook();
        v.badge->textAlignment = NSTextAlignmentCenter;
        badgeInit(button);
        button->addSubview(v.badge);
        // The first text of a new label appears without animation; later ones ask for it.
        animated = false;
    }
    updateBadgeValueAnimated(button, animated);
}

void badgeInit(const Ref<UIButton>& button) {
    BadgeValues& v = values(button);
    // Half the new label's width, read before the setters below place it.
    const double half = v.badge ? v.badge->frame().size.width / 2 : 0;
    setBadgeBGColor(button, UIColor::redColor());
    setBadgeTextColor(button, UIColor::whiteColor());
    setBadgeFont(button, UIFont::systemFontOfSize(12));
    setBadgePadding(button, 6);
    setBadgeMinSize(button, 8);
    // With half at 10, a 44-point wide button gets the origin 34, which centres a 20-point label
    // on the right edge; the point below then starts at 44.
    setBadgeOriginX(button, button->frame().size.width - half);
    setBadgeOriginY(button, -4);
    setShouldHideBadgeAtZero(button, true);
    setShouldAnimateBadge(button, true);
    // The badge starts 4 points above the button's top and reaches past its right edge, so
    // clipping would cut it.
    button->setClipsToBounds(false);
    setBadgePointSize(button, 8);
    setPointOriginX(button, v.badgeOriginX + 10);
    setPointOriginY(button, 0);
    setPointValue(button, "-1");
}

void refreshBadge(const Ref<UIButton>& button) { values(button).applyLook(); }
void updateBadgeFrame(const Ref<UIButton>& button) { values(button).updateBadgeFrame(); }
void updateBadgeValueAnimated(const Ref<UIButton>& button, bool animated) { values(button).updateBadgeValueAnimated(animated); }

void removeBadge(const Ref<UIButton>& button) {
    BadgeValues& v = values(button);
    auto label = v.badge;
    if (!label) return;
    // Held weakly so that a running animation does not keep the button alive; the completion has
    // nothing to update once it is gone.
    Weak<UIButton> weak = button;
    UIView::animateWithDuration(
        BadgeValues::kMove, [label] { label->setTransform(CGAffineTransformMakeScale(0, 0)); },
        [weak, label](bool) {
            auto owner = weak.lock();
            if (!owner) return;
            BadgeValues& now = values(owner);
            // A value that came while it shrank keeps the badge.
            if (now.badge == label && !removes(now.badgeValue)) {
                label->setTransform(CGAffineTransformIdentity);
                return;
            }
            label->removeFromSuperview();
            // Clears the store only if it still holds this label, so a newer label is left in
            // place.
            if (now.badge == label) now.badge = nullptr;
        });
}

// Without a label these store their value and draw nothing, unlike the bar button item's setters,
// which make one.
BADGE_VALUE_SETTER(UIButton, setBadgeBGColor, badgeBGColor, const Ref<UIColor>&, values, if (v.badge) v.applyLook())
BADGE_VALUE_SETTER(UIButton, setBadgeTextColor, badgeTextColor, const Ref<UIColor>&, values, if (v.badge) v.applyLook())
BADGE_VALUE_SETTER(UIButton, setBadgeFont, badgeFont, const Ref<UIFont>&, values, if (v.badge) v.applyLook())
BADGE_VALUE_SETTER(UIButton, setBadgePadding, badgePadding, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setBadgeMinSize, badgeMinSize, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setBadgeOriginX, badgeOriginX, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setBadgeOriginY, badgeOriginY, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setBadgePointSize, badgePointSize, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setPointOriginX, pointOriginX, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setPointOriginY, pointOriginY, double, values, if (v.badge) v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIButton, setShouldHideBadgeAtZero, shouldHideBadgeAtZero, bool, values, (void)v)
BADGE_VALUE_SETTER(UIButton, setShouldAnimateBadge, shouldAnimateBadge, bool, values, (void)v)
BADGE_VALUE_SETTER(UIButton, setPointValue, pointValue, const std::optional<std::string>&, values,
                   if (v.badge) v.updateBadgeValueAnimated(false))
}  // namespace UIButton_Badge
