#pragma once
// Accessibility: the traits a view reports (a bit set, the platform's values) and the
// notifications posted to the assistive technology, which the platform records in order so a
// test can read what would be spoken.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

using UIAccessibilityTraits = uint64_t;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitNone = 0;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitButton = 1ull << 0;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitLink = 1ull << 1;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitImage = 1ull << 2;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitSelected = 1ull << 3;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitPlaysSound = 1ull << 4;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitKeyboardKey = 1ull << 5;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitStaticText = 1ull << 6;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitSummaryElement = 1ull << 7;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitNotEnabled = 1ull << 8;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitUpdatesFrequently = 1ull << 9;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitSearchField = 1ull << 10;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitStartsMediaSession = 1ull << 11;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitAdjustable = 1ull << 12;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitAllowsDirectInteraction = 1ull << 13;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitCausesPageTurn = 1ull << 14;
inline constexpr UIAccessibilityTraits UIAccessibilityTraitHeader = 1ull << 16;

enum UIAccessibilityNotifications : uint32_t {
    UIAccessibilityScreenChangedNotification = 1000,
    UIAccessibilityLayoutChangedNotification = 1001,
    UIAccessibilityAnnouncementNotification = 1008,
    UIAccessibilityPageScrolledNotification = 1009,
};

// The argument is the text to speak (announcements) or nothing.
void UIAccessibilityPostNotification(UIAccessibilityNotifications notification, const std::string& argument = {});

// What was posted since the singletons were last reset, oldest first.
class UIAccessibilityRecorder : public NSObject {
public:
    struct Posted {
        UIAccessibilityNotifications notification;
        std::string argument;
    };
    static Ref<UIAccessibilityRecorder> sharedInstance();
    const std::vector<Posted>& posted() const { return posted_; }
    // The texts of the announcements alone.
    std::vector<std::string> announcements() const;

private:
    friend void UIAccessibilityPostNotification(UIAccessibilityNotifications, const std::string&);
    std::vector<Posted> posted_;
};
