/*
 * Keeps one badge label per bar button item, together with its values in a BadgeValues record
 * found by item and key. A setter first makes sure the label exists, stores its value, then
 * redraws or re-places the label. Making the label runs badgeInit, which sets the defaults through
 * those same setters, so the label has to be stored before that call. refreshBadge decides whether
 * the label shows.
 */
#include "ui/widgets/categories/UIBarButtonItem+Badge.h"

namespace UIBarButtonItem_Badge {
namespace {
constexpr const char* kKey = "UIBarButtonItem_Badge";

BadgeValues& values(const Ref<UIBarButtonItem>& item) { return BadgeValues::of(item, kKey); }

// Every setter reads the badge first, so any setter makes it.
BadgeValues& withBadge(const Ref<UIBarButtonItem>& item) {
    badge(item);
    return values(item);
}
}  // namespace

const BadgeValues& badgeValues(const Ref<UIBarButtonItem>& item) { return values(item); }
std::optional<std::string> badgeValue(const Ref<UIBarButtonItem>& item) { return values(item).badgeValue; }

Ref<UILabel> badge(const Ref<UIBarButtonItem>& item) {
    if (!item) return nullptr;
    BadgeValues& v = values(item);
    if (!v.badge) {
        v.badge = make<UILabel>(CGRect{v.badgeOriginX, v.badgeOriginY, BadgeValues::kBadgeSide, BadgeValues::kBadgeSide});
        // The setters inside come back to badge(); they find v.badge already filled and return it,
        // where an empty one would make labels without end.
        badgeInit(item);
        v.badge->textAlignment = NSTextAlignmentCenter;
    }
    return v.badge;
}

void badgeInit(const Ref<UIBarButtonItem>& item) {
    BadgeValues& v = values(item);
    Ref<UIView> host;
    double originX = 0;
    if (item->customView) {
        host = item->customView;
        host->setClipsToBounds(false);
        // In a custom view the badge starts half a side before the right edge and hangs over it,
        // which needs clipping off; in the bar's own view it starts a full side before that edge.
        originX = host->frame().size.width - BadgeValues::kBadgeSide / 2;
    } else if (auto shown = item->view()) {
        host = shown;
        originX = host->frame().size.width - BadgeValues::kBadgeSide;
    }
    if (host) host->addSubview(v.badge);
    setPointValue(item, "-1");
    setBadgeBGColor(item, UIColor::redColor());
    setBadgeTextColor(item, UIColor::whiteColor());
    setBadgeFont(item, UIFont::systemFontOfSize(11));
    setBadgePadding(item, 6);
    setBadgeMinSize(item, 8);
    setBadgeOriginX(item, originX);
    setBadgeOriginY(item, -4);
    setBadgePointSize(item, 8);
    // Needs the badge origin set first: an origin of 30 puts the point at 40.
    setPointOriginX(item, v.badgeOriginX + 10);
    setPointOriginY(item, 0);
    setShouldHideBadgeAtZero(item, true);
    setShouldAnimateBadge(item, true);
}

void setBadgeValue(const Ref<UIBarButtonItem>& item, const std::optional<std::string>& value) {
    if (!item) return;
    BadgeValues& v = withBadge(item);
    v.badgeValue = value;
    v.updateBadgeValueAnimated(false);
    refreshBadge(item);
}

// Does nothing before the label exists. The hidden state is worked out anew on each call: "0"
// hides the label with shouldHideBadgeAtZero set and shows without it, and the value is updated
// here only when it will be seen.
void refreshBadge(const Ref<UIBarButtonItem>& item) {
    BadgeValues& v = values(item);
    if (!v.badge) return;
    v.applyLook();
    const auto& value = v.badgeValue;
    const bool hide = !value || value->empty() || (*value == "0" && v.shouldHideBadgeAtZero);
    v.badge->setHidden(hide);
    if (!hide) v.updateBadgeValueAnimated(false);
}

void updateBadgeFrame(const Ref<UIBarButtonItem>& item) { values(item).updateBadgeFrame(); }
void updateBadgeValueAnimated(const Ref<UIBarButtonItem>& item, bool animated) {
    values(item).updateBadgeValueAnimated(animated);
}

// Changes of look, flag or marker end in a refresh, which also settles whether the label is
// hidden; changes of measure end in a new frame for it.
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeBGColor, badgeBGColor, const Ref<UIColor>&, withBadge, refreshBadge(owner))
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeTextColor, badgeTextColor, const Ref<UIColor>&, withBadge, refreshBadge(owner))
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeFont, badgeFont, const Ref<UIFont>&, withBadge, refreshBadge(owner))
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgePadding, badgePadding, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeMinSize, badgeMinSize, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeOriginX, badgeOriginX, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgeOriginY, badgeOriginY, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setBadgePointSize, badgePointSize, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setPointOriginX, pointOriginX, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setPointOriginY, pointOriginY, double, withBadge, v.updateBadgeFrame())
BADGE_VALUE_SETTER(UIBarButtonItem, setShouldHideBadgeAtZero, shouldHideBadgeAtZero, bool, withBadge, refreshBadge(owner))
BADGE_VALUE_SETTER(UIBarButtonItem, setShouldAnimateBadge, shouldAnimateBadge, bool, withBadge, refreshBadge(owner))
BADGE_VALUE_SETTER(UIBarButtonItem, setPointValue, pointValue, const std::optional<std::string>&, withBadge,
                   (v.updateBadgeValueAnimated(false), refreshBadge(owner)))
}  // namespace UIBarButtonItem_Badge
