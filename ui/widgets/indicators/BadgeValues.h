#pragma once
// What a badged button or bar item keeps with itself: the badge label and its look and
// place. Numbers never set read 0, flags NO, colours and fonts nothing. The button's and the
// bar item's extensions share the drawing of the badge through these steps.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

struct BadgeValues {
    Ref<UILabel> badge;
    std::optional<std::string> badgeValue;
    Ref<UIColor> badgeBGColor;
    Ref<UIColor> badgeTextColor;
    Ref<UIFont> badgeFont;
    double badgePadding = 0;
    double badgeMinSize = 0;
    double badgeOriginX = 0;
    double badgeOriginY = 0;
    bool shouldHideBadgeAtZero = false;
    bool shouldAnimateBadge = false;
    double badgePointSize = 0;
    double pointOriginX = 0;
    double pointOriginY = 0;
    std::optional<std::string> pointValue;

    static constexpr double kBadgeSide = 20;
    static constexpr double kMove = 0.2;
    static constexpr const char* kBounceKey = "bounceAnimation";

    // The values kept with `owner` under `key`, made (all unset) on first use.
    static BadgeValues& of(const Ref<NSObject>& owner, const char* key);

    bool showsDot() const { return badgeValue == pointValue; }
    // Text colour, background colour and font onto the label.
    void applyLook() const;
    // A copy of the label with the same frame, text and font, sized to fit.
    static Ref<UILabel> duplicateLabel(const Ref<UILabel>& label);
    CGSize badgeExpectedSize() const;
    void updateBadgeFrame() const;
    void updateBadgeValueAnimated(bool animated) const;
};

// Defines the setter `void name(const Ref<Owner>& owner, type value)` of an extension:
// `prepare(owner)` gives the owner's values `v`, the value is stored, then `after` applies it.
#define BADGE_VALUE_SETTER(Owner, name, field, type, prepare, after) \
    void name(const Ref<Owner>& owner, type value) {                 \
        if (!owner) return;                                          \
        BadgeValues& v = prepare(owner);                             \
        v.field = value;                                             \
        after;                                                       \
    }
