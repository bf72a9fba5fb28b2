/*
 * Checks the blank-string test on JSON values and on an empty optional, then drives a repeating
 * timer through pause, resume and invalidation by moving the test clock with advance.
 */
#include <gtest/gtest.h>

#include "app/Base/NSString+utils.h"
#include "app/Base/NSTimer+YYFounction.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/testing/PlatformTest.h"

namespace {

class ShellHelpersTest : public PlatformTest {};

TEST_F(ShellHelpersTest, BlankIsNothingNullOrWhiteSpace) {
    struct Case {
        Json value;
        bool blank;
    };
    // Blankness belongs to null and to text: the number 0 and an empty object are not blank, while
    // the ideographic space U+3000 counts as white space.
    const Case cases[] = {
        {Json(), true},        {Json(""), true}, {Json(" \n\t"), true},   {Json("\u3000"), true},
        {Json(" 好 "), false}, {Json(0), false}, {Json::object(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(NSString_utils::isBlankString(c.value), c.blank) << c.value.dump();
    EXPECT_TRUE(NSString_utils::isBlankString(std::optional<std::string>()));
}

TEST_F(ShellHelpersTest, APausedTimerWaitsAndResumesAtItsPeriod) {
    std::vector<double> fired;
    auto timer = NSTimer::scheduledTimerWithTimeInterval(
        2, true, [&](const Ref<NSTimer>&) { fired.push_back(NSDate::date().timeIntervalSince1970()); });
    const double start = NSDate::date().timeIntervalSince1970();
    advance(2);
    NSTimer_YYFounction::pauseTimer(timer);
    // The timer fired at 2 and the pause lasts until 12, so resuming after 1 gives 13, then the
    // period of 2 gives 15 and 17.
    advance(10);
    EXPECT_EQ(fired.size(), 1u);
    NSTimer_YYFounction::resumeTimerAfterTimeInterval(timer, 1);
    advance(5);
    ASSERT_EQ(fired.size(), 4u);  // 13, 15, 17
    EXPECT_DOUBLE_EQ(fired[1] - start, 13);
    EXPECT_DOUBLE_EQ(fired[3] - start, 17);
    timer->invalidate();
    NSTimer_YYFounction::resumeTimerAfterTimeInterval(timer, 0);  // an invalidated timer is left alone
    advance(5);
    EXPECT_EQ(fired.size(), 4u);
}

}  // namespace
