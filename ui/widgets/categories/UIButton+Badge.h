#pragma once
// A badge at a button's upper right corner: a short text (usually a count) in a coloured
// pill, or a plain dot when the value equals the dot marker (pointValue). It shows exactly
// the text it is given; "0", the empty text or nothing shrinks it away. A new badge label
// resets every value to its default, so callers set their own look after the value.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "ui/widgets/indicators/BadgeValues.h"

namespace UIButton_Badge {
// Every value the button keeps for its badge (read only).
const BadgeValues& badgeValues(const Ref<UIButton>& button);
Ref<UILabel> badge(const Ref<UIButton>& button);
std::optional<std::string> badgeValue(const Ref<UIButton>& button);

void setBadgeValue(const Ref<UIButton>& button, const std::optional<std::string>& value);
void setBadgeBGColor(const Ref<UIButton>& button, const Ref<UIColor>& color);
void setBadgeTextColor(const Ref<UIButton>& button, const Ref<UIColor>& color);
void setBadgeFont(const Ref<UIButton>& button, const Ref<UIFont>& font);
void setBadgePadding(const Ref<UIButton>& button, double padding);
void setBadgeMinSize(const Ref<UIButton>& button, double size);
void setBadgeOriginX(const Ref<UIButton>& button, double x);
void setBadgeOriginY(const Ref<UIButton>& button, double y);
void setBadgePointSize(const Ref<UIButton>& button, double size);
void setPointOriginX(const Ref<UIButton>& button, double x);
void setPointOriginY(const Ref<UIButton>& button, double y);
void setShouldHideBadgeAtZero(const Ref<UIButton>& button, bool hide);
void setShouldAnimateBadge(const Ref<UIButton>& button, bool animate);
void setPointValue(const Ref<UIButton>& button, const std::optional<std::string>& marker);

void badgeInit(const Ref<UIButton>& button);
void refreshBadge(const Ref<UIButton>& button);
void updateBadgeFrame(const Ref<UIButton>& button);
void updateBadgeValueAnimated(const Ref<UIButton>& button, bool animated);
void removeBadge(const Ref<UIButton>& button);
}  // namespace UIButton_Badge
