/*
 * Gives a bar button item a badge label by keeping a BadgeValues record attached to the item.
 * Reading the values makes the record but no label; the label comes with the first call of badge()
 * or of a setter. badge() then runs badgeInit, which fills in the defaults through the same public
 * setters. A setter stores its field and then refreshes either the look or the frame.
 */
#include "ui/widgets/UIBarButtonItem+Badge.h"

#include "foundation/common/detail/AssociatedValues.h"

namespace UIBarButtonItem_Badge {
namespace {
constexpr const char* kKey = "UIBarButtonItem_Badge";

// Finds the item's record or attaches a new one. The item's association owns it, so the reference
// should not be kept beyond the item's life.
BadgeValues& values(const Ref<UIBarButtonItem>& item) {
    auto v = detail::associated<BadgeValues>(item, kKey);
    if (!v) {
        v = std::make_shared<BadgeValues>();
        detail::setAssociatedValue(item, kKey, v);
    }
    return *v;
}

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
        // The label is stored before badgeInit runs. The setters in there call badge() again,
        // which must find it or the calls would recurse without end.
        v.badge = make<UILabel>(CGRect{v.badgeOriginX, v.badgeOriginY, BadgeValues::kBadgeSide, BadgeValues::kBadgeSide});
        badgeInit(item);
        v.badge->textAlignment = NSTextAlignmentCenter;
    }
    return v.badge;
}

// badge() runs this once per item, so the host and the horizontal origin are those the item has
// when its badge is first needed.
void badgeInit(const Ref<UIBarButtonItem>& item) {
    BadgeValues& v = values(item);
    Ref<UIView> host;
    double originX = 0;
    if (item->customView) {
        host = item->customView;
        // The badge starts half its side before the right edge and 4 above the top, so a clipping
        // host would cut it.
        host->setClipsToBounds(false);
        originX = host->frame().size.width - BadgeValues::kBadgeSide / 2;
    } else if (auto shown = item->view()) {
        host = shown;
        // On the item's own view the badge stays within the right edge, and clipping is left
        // alone.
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
    // Reads the origin stored three lines up, so it must follow setBadgeOriginX: an origin of 30
    // gives 40.
    setPointOriginX(item, v.badgeOriginX + 10);
    setPointOriginY(item, 0);
    setShouldHideBadgeAtZero(item, true);
    setShouldAnimateBadge(item, true);
}

void setBadgeValue(const Ref<UIBarButtonItem>& item, const std::optional<std::string>& value) {
    if (!item) return;
    BadgeValues& v = withBadge(item);
    // No value is a valid argument; refreshBadge then hides the label.
    v.badgeValue = value;
    v.updateBadgeValueAnimated(false);
    refreshBadge(item);
}

void refreshBadge(const Ref<UIBarButtonItem>& item) {
    BadgeValues& v = values(item);
    if (!v.badge) return;
    v.applyLook();
    const auto& value = v.badgeValue;
    // Hidden for no value, for an empty one, and for "0" while shouldHideBadgeAtZero is set. The
    // test compares text, so "00" would still show.
    const bool hide = !value || value->empty() || (*value == "0" && v.shouldHideBadgeAtZero);
    v.badge->setHidden(hide);
    if (!hide) v.updateBadgeValueAnimated(false);
}

void updateBadgeFrame(const Ref<UIBarButtonItem>& item) { values(item).updateBadgeFrame(); }
void updateBadgeValueAnimated(const Ref<UIBarButtonItem>& item, bool animated) {
    values(item).updateBadgeValueAnimated(animated);
}

// Makes one setter per field. The last argument is pasted into the body, where it can use v and
// item, and runs after the field is stored so that it sees the new value.
#define BADGE_SETTER(name, field, type, after)                   \
    void name(const Ref<UIBarButtonItem>& item, type value) {    \
        if (!item) return;                                       \
        BadgeValues& v = withBadge(item);                        \
        v.field = value;                                         \
        after;                                                   \
    }
// Colours, font and the two switches end in refreshBadge; sizes and positions need just a new
// frame. The two calls of setPointValue stand in parentheses so that their comma does not split
// the macro's arguments.
BADGE_SETTER(setBadgeBGColor, badgeBGColor, const Ref<UIColor>&, refreshBadge(item))
BADGE_SETTER(setBadgeTextColor, badgeTextColor, const Ref<UIColor>&, refreshBadge(item))
BADGE_SETTER(setBadgeFont, badgeFont, const Ref<UIFont>&, refreshBadge(item))
BADGE_SETTER(setBadgePadding, badgePadding, double, v.updateBadgeFrame())
BADGE_SETTER(setBadgeMinSize, badgeMinSize, double, v.updateBadgeFrame())
BADGE_SETTER(setBadgeOriginX, badgeOriginX, double, v.updateBadgeFrame())
BADGE_SETTER(setBadgeOriginY, badgeOriginY, double, v.updateBadgeFrame())
BADGE_SETTER(setBadgePointSize, badgePointSize, double, v.updateBadgeFrame())
BADGE_SETTER(setPointOriginX, pointOriginX, double, v.updateBadgeFrame())
BADGE_SETTER(setPointOriginY, pointOriginY, double, v.updateBadgeFrame())
BADGE_SETTER(setShouldHideBadgeAtZero, shouldHideBadgeAtZero, bool, refreshBadge(item))
BADGE_SETTER(setShouldAnimateBadge, shouldAnimateBadge, bool, refreshBadge(item))
BADGE_SETTER(setPointValue, pointValue, const std::optional<std::string>&,
             (v.updateBadgeValueAnimated(false), refreshBadge(item)))
#undef BADGE_SETTER
}  // namespace UIBarButtonItem_Badge
