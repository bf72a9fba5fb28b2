/*
 * Checks date labels, calendar edges and the shared formatters against a fixed "now". Cases are
 * built either as an offset from now, through ago(), or as a local time, through local(), and
 * results that are dates go back through text() for comparison. The label tests sit on both sides
 * of the points where the wording changes. The week tests combine a Monday-based week start with
 * Sunday-first week numbers, so the same Sunday can belong to different weeks depending on the
 * method asked.
 */
#include <gtest/gtest.h>

#include "foundation/common/NSDate+Category.h"
#include "foundation/base/NSDate+VXCF.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {
using namespace NSDate_Category;

// "now" is 2026-03-02 10:00:00 in Asia/Shanghai, a Monday.
class DateTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Weekday 1 is Sunday in the platform's calendar. The week-number checks depend on it,
        // while beginningOfWeek gives a Monday all the same.
        Settings::shared()->set("device.firstWeekday", 1);
    }
    // Text that does not match the pattern leaves no value to take, so a mistyped case stops here
    // instead of comparing a wrong date.
    static NSDate local(const char* text) {
        NSDateFormatter f;
        f.setDateFormat("yyyy-MM-dd HH:mm:ss");
        return f.dateFromString(text).value();
    }
    static std::string text(const NSDate& d) {
        NSDateFormatter f;
        f.setDateFormat("yyyy-MM-dd HH:mm:ss");
        return f.stringFromDate(d);
    }
    // Negative seconds give a moment in the future; -86400 is tomorrow at 10:00.
    static NSDate ago(double seconds) { return NSDate::dateWithTimeIntervalSinceNow(-seconds); }
};

TEST_F(DateTest, CoarseTimeSinceLabels) {
    struct Case {
        // One minute is the first counted label, 59 seconds still falls under "within a minute",
        // and so does a future date. 40 days back from 2 March is 21 January, shown as month and
        // day; 400 days is shown in years.
        double secondsAgo;
        const char* expected;
    } cases[] = {
        {59, "1分钟内"},         {60, "1分钟前"},        {150 * 60, "2小时前"},  // 2.5 hours: ties to even
        {40 * 86400, "1月21日"}, {400 * 86400, "1年前"}, {-86400, "1分钟内"},
    };
    for (const auto& c : cases) EXPECT_EQ(timeIntervalDescription(ago(c.secondsAgo)), c.expected) << c.secondsAgo;
}

TEST_F(DateTest, FineTimeSinceLabels) {
    // This variant cuts fractions off: 125 seconds is 2 minutes and 5 h 59 min is 5 hours. Seven
    // hours ago has passed the limit for counted hours and shows the clock time, 03:00 today.
    EXPECT_EQ(formattedDateDescription(ago(125)), "2分钟前");
    EXPECT_EQ(formattedDateDescription(ago(5 * 3600 + 59 * 60)), "5小时前");
    EXPECT_EQ(formattedDateDescription(ago(7 * 3600)), "今天 03:00");
    // Yesterday at 20:00 is 14 hours ago and gets the day word; two days back gets the full date.
    EXPECT_EQ(formattedDateDescription(local("2026-03-01 20:00:00")), "昨天 20:00");
    EXPECT_EQ(formattedDateDescription(local("2026-02-28 10:00:00")), "2026-02-28 10:00");
}

TEST_F(DateTest, ClockLabelsAroundToday) {
    struct Case {
        // The limits 06:00:00 and 12:00:00 still belong to the earlier part of the day, and one
        // second more moves to the next word. The twelve-hour flag changes today's labels;
        // yesterday keeps 00:00 even with the flag set, and tomorrow shows its date without a
        // time.
        const char* when;
        bool twelveHour;
        const char* expected;
    } cases[] = {
        {"2026-03-02 00:00:00", true, "凌晨12:00"},   {"2026-03-02 06:00:00", true, "凌晨06:00"},
        {"2026-03-02 06:00:01", true, "上午06:00"},   {"2026-03-02 12:00:00", true, "上午12:00"},
        {"2026-03-02 12:00:01", true, "下午12:00"},   {"2026-03-02 23:59:00", false, "23:59"},
        {"2026-03-01 00:00:00", true, "昨天00:00"},   {"2026-03-03 00:30:00", false, "2026-03-03"},
        {"2026-02-28 23:00:00", false, "2026-02-28"},
    };
    for (const auto& c : cases) EXPECT_EQ(formattedTimeWithAMPM(local(c.when), c.twelveHour), c.expected) << c.when;
    // Here yesterday does get a part of the day, and the hour has no leading zero.
    EXPECT_EQ(minuteDescription(local("2026-03-01 21:05:00")), "昨天 下午9:05");
}

TEST_F(DateTest, WeekAndMonthEdges) {
    struct Case {
        const char* day;
        const char* weekStart;
    } cases[] = {{"2026-03-08 18:00:00", "2026-03-02 00:00:00"},  // Sunday: the Monday six days earlier
                 {"2026-03-02 10:00:00", "2026-03-02 00:00:00"},
                 {"2026-03-07 23:59:59", "2026-03-02 00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(text(beginningOfWeek(local(c.day))), c.weekStart) << c.day;
    EXPECT_EQ(text(endOfWeek(local("2026-03-04 12:00:00"))), "2026-03-08 23:59:59");
    // 2024 is a leap year, so February ends on the 29th.
    EXPECT_EQ(text(endOfMonth(local("2024-02-10 08:00:00"))), "2024-02-29 23:59:59");
    EXPECT_EQ(text(beginningOfMonth(local("2024-02-10 08:00:00"))), "2024-02-01 00:00:00");
    EXPECT_EQ(text(endOfDay(local("2026-03-02 08:00:00"))), "2026-03-02 23:59:59");
    // 31 January has no counterpart in February, so the day is limited to the 28th and the time is
    // kept.
    EXPECT_EQ(text(nextMonth(local("2026-01-31 09:00:00"))), "2026-02-28 09:00:00");

    NSDate monday = local("2026-03-02 09:00:00");
    // 52 weeks are 364 days, which leads to Monday 2027-03-01 with the same week number. The
    // assertion on the numbers makes sure the next check really depends on telling the years
    // apart.
    NSDate yearLater = monday.dateByAddingTimeInterval(52 * 604800.0);
    ASSERT_EQ(week(monday), week(yearLater));
    EXPECT_FALSE(isSameWeekAsDate(monday, yearLater));
    // Week numbers follow the Sunday-first calendar, unlike the Monday-based week start.
    EXPECT_TRUE(isThisWeek(local("2026-03-01 08:00:00")));
    // 8 March is a Sunday and opens the next numbered week, although beginningOfWeek above puts it
    // in the week of 2 March.
    EXPECT_FALSE(isThisWeek(local("2026-03-08 20:00:00")));
    EXPECT_TRUE(isLastWeek(local("2026-02-28 20:00:00")));
    EXPECT_TRUE(isNextWeek(local("2026-03-08 20:00:00")));
    EXPECT_TRUE(isTypicallyWeekend(local("2026-03-07 12:00:00")));
    // 9 March is the second Monday of its month.
    EXPECT_EQ(nthWeekday(local("2026-03-09 12:00:00")), 2);
    EXPECT_EQ(distanceInDaysToDate(monday, local("2026-02-27 09:00:00")), -3);
    // Partial hours round away from zero: 6 h 0 min 1 s gives 7, and half an hour before gives -1.
    EXPECT_EQ(maxHoursAfterDate(local("2026-03-02 06:00:01"), local("2026-03-02 00:00:00")), 7);
    EXPECT_EQ(maxHoursAfterDate(local("2026-03-01 23:30:00"), local("2026-03-02 00:00:00")), -1);
}

TEST_F(DateTest, MillisecondsAndFixedPatterns) {
    // The larger number is read as milliseconds and the smaller one as seconds already, so both
    // give the same date.
    EXPECT_EQ(dateWithTimeIntervalInMilliSecondSince1970(1500000000000.0),
              dateWithTimeIntervalInMilliSecondSince1970(1500000000.0));
    // The expected 07 is the day of the month; the hour at that moment is 14.
    EXPECT_EQ(NSDateFormatter_Category::defaultOnlyHourDateFormatter()->stringFromDate(local("2016-03-07 14:05:00")), "07");
    auto first = NSDateFormatter_Category::defaultDateFormatter();
    // Both calls hand out one shared formatter, and the second call changes its pattern. The
    // pointer in first therefore reports "yyyy" as well, so a caller cannot count on the pattern
    // lasting beyond the next request.
    auto second = NSDateFormatter_Category::dateFormatterWithFormat("yyyy");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->dateFormat(), "yyyy");
    // The other library keeps its own formatter.
    auto other = NSDateFormatter_VXCF::vxcf_defaultTimeDateFormatter();
    EXPECT_NE(other, first);
    EXPECT_EQ(first->dateFormat(), "yyyy");
    EXPECT_TRUE(NSDate_VXCF::vxcf_isToday(NSDate::date()));
    EXPECT_EQ(dayString(NSDate::date()), "2026-03-02");
}

}  // namespace
