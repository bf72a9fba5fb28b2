/*
 * Checks that the chat button's badge follows the unread count it is told by notification, and
 * that each style has its own look. Every case makes a button, posts a count through postUnread,
 * reads the badge settings back through the badge category, then posts zero to see the badge go.
 */
#include <gtest/gtest.h>

#include "app/Base/AppNotifications.h"
#include "chat/VXChatButton.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIButton+Badge.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class ChatButtonTest : public UIKitTest {
protected:
    // The count travels as the notification's Json payload with no sender object, so the button is
    // reached only through the notification centre.
    static void postUnread(long count) {
        NSNotificationCenter::defaultCenter()->postNotificationName(kDidUpdateChatUnReadNumberNotification, nullptr, Json(count));
    }
};

TEST_F(ChatButtonTest, TheBadgeFollowsTheUnreadCountInEachStylesLook) {
    struct Case {
        long style, count;
        std::optional<std::string> badge;
        double originY;
        bool whiteBadge;
    };
    // The text is capped above 99: 99 is shown as it is, while 100 and 250 both become 99+.
    const Case cases[] = {
        {0, 99, "99", -8, true},
        {1, 100, "99+", -2, false},
        {2, 250, "99+", -2, true},
        {1, 7, "7", -2, false},
    };
    for (const auto& c : cases) {
        auto button = make<VXChatButton>(c.style);
        // No value and an empty value both count as having no badge.
        EXPECT_FALSE(UIButton_Badge::badgeValue(button).has_value() && !UIButton_Badge::badgeValue(button)->empty())
            << "no badge while nothing is unread";
        postUnread(c.count);
        EXPECT_EQ(UIButton_Badge::badgeValue(button), c.badge) << c.count;
        const auto& values = UIButton_Badge::badgeValues(button);
        EXPECT_EQ(values.badgeOriginY, c.originY) << c.style;
        EXPECT_EQ(values.badgeOriginX, 26);
        EXPECT_EQ(values.badgePadding, 3);
        EXPECT_EQ(values.badgePointSize, 6);
        EXPECT_FALSE(values.shouldAnimateBadge);
        EXPECT_TRUE(UIColorEqual(values.badgeBGColor, c.whiteBadge ? UIColor::whiteColor() : UIColor_VXCommon::vx_orange_600()));
        // Only style 0 carries a title; the other styles must have none.
        EXPECT_EQ(button->titleForState(UIControlStateNormal).has_value(), c.style == 0);
        // Nothing unread any more: the badge goes.
        postUnread(0);
        auto badge = UIButton_Badge::badge(button);
        // A missing, hidden or zero-width badge is accepted alike, since none of them can be seen.
        EXPECT_TRUE(!badge || badge->isHidden() || badge->frame().size.width == 0) << c.style;
    }
}

}  // namespace
