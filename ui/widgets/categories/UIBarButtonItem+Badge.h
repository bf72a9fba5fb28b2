#pragma once
// The bar button item's twin of the button badge. Its badge lives in the item's custom view
// (or the view the bar shows the item in; with neither it has no host and stays invisible),
// is made on first use and kept for the item's life: a new value never bounces, and "0",
// the empty text or nothing only hide it ("0" only while shouldHideBadgeAtZero).

#include <optional>
#include <string>

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "ui/widgets/indicators/BadgeValues.h"

namespace UIBarButtonItem_Badge {
const BadgeValues& badgeValues(const Ref<UIBarButtonItem>& item);
// Made, with its defaults, on the first read.
Ref<UILabel> badge(const Ref<UIBarButtonItem>& item);
std::optional<std::string> badgeValue(const Ref<UIBarButtonItem>& item);

void setBadgeValue(const Ref<UIBarButtonItem>& item, const std::optional<std::string>& value);
void setBadgeBGColor(const Ref<UIBarButtonItem>& item, const Ref<UIColor>& color);
void setBadgeTextColor(const Ref<UIBarButtonItem>& item, const Ref<UIColor>& color);
void setBadgeFont(const Ref<UIBarButtonItem>& item, const Ref<UIFont>& font);
void setBadgePadding(const Ref<UIBarButtonItem>& item, double padding);
void setBadgeMinSize(const Ref<UIBarButtonItem>& item, double size);
void setBadgeOriginX(const Ref<UIBarButtonItem>& item, double x);
void setBadgeOriginY(const Ref<UIBarButtonItem>& item, double y);
void setBadgePointSize(const Ref<UIBarButtonItem>& item, double size);
void setPointOriginX(const Ref<UIBarButtonItem>& item, double x);
void setPointOriginY(const Ref<UIBarButtonItem>& item, double y);
void setShouldHideBadgeAtZero(const Ref<UIBarButtonItem>& item, bool hide);
void setShouldAnimateBadge(const Ref<UIBarButtonItem>& item, bool animate);
void setPointValue(const Ref<UIBarButtonItem>& item, const std::optional<std::string>& marker);

void badgeInit(const Ref<UIBarButtonItem>& item);
void refreshBadge(const Ref<UIBarButtonItem>& item);
void updateBadgeFrame(const Ref<UIBarButtonItem>& item);
void updateBadgeValueAnimated(const Ref<UIBarButtonItem>& item, bool animated);
}  // namespace UIBarButtonItem_Badge
