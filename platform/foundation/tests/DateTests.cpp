/*
 * Checks date formatting, parsing and calendar arithmetic against known instants, both in the
 * device's zone and locale and in ones set on a single formatter or calendar. The fixture holds
 * one start instant and two helpers: one makes a formatter from a pattern, the other turns
 * wall-clock fields into a date through the current calendar. Tests that change the device's zone
 * write it to the shared settings first and then obtain a new formatter or calendar, whose results
 * they check. Many expected values are offsets from the start instant, so they move with it.
 */
#include <string>

#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

class DateTest : public PlatformTest {
protected:
    // kStartTime: 2026-03-02 10:00:00 in Asia/Shanghai, a Monday.
    NSDate start{kStartTime};

    // Sets nothing but the pattern, so the zone and the locale stay at the device's defaults until
    // a test changes them.
    static Ref<NSDateFormatter> formatter(const std::string& pattern) {
        auto f = make<NSDateFormatter>();
        f->setDateFormat(pattern);
        return f;
    }
    // Converts through the calendar that is current at the call, so the same fields name another
    // instant once the device's zone has changed.
    static NSDate local(long y, long m, long d, long h = 0, long min = 0, long s = 0) {
        NSDateComponents c;
        c.year = y;
        c.month = m;
        c.day = d;
        c.hour = h;
        c.minute = min;
        c.second = s;
        return NSCalendar::currentCalendar()->dateFromComponents(c).value();
    }
};

TEST_F(DateTest, DevicePatternsFormatInChineseAndParseBack) {
    struct Case {
        const char* pattern;
        const char* text;
        // False where the text leaves out part of the instant: "yyyy.MM.dd" carries no hour, so
        // its text cannot lead back to 10:00.
        bool roundTrips;
    } cases[] = {
        {"yyyy年MM月dd日 HH:mm", "2026年03月02日 10:00", true},
        {"yyyy-MM-dd HH:mm:ss", "2026-03-02 10:00:00", true},
        {"yyyy.MM.dd", "2026.03.02", false},
        {"M月d日", "3月2日", false},
        {"EEEE", "星期一", false},
        {"a hh:mm", "上午 10:00", false},
        {"yyyy-MM-dd'T'HH:mm:ssZ", "2026-03-02T10:00:00+0800", true},
    };
    for (const auto& c : cases) {
        auto f = formatter(c.pattern);
        EXPECT_EQ(f->stringFromDate(start), c.text) << c.pattern;
        if (c.roundTrips) {
            auto parsed = f->dateFromString(c.text);
            // Stops here when parsing fails, because the next line dereferences the result.
            ASSERT_TRUE(parsed) << c.pattern;
            EXPECT_EQ(parsed->timeIntervalSince1970(), kStartTime) << c.pattern;
        }
    }
}

TEST_F(DateTest, ParsingNeedsTheWholeTextAndARealDate) {
    auto f = formatter("yyyy-MM-dd");
    // The texts fail for different reasons: nothing to read, a day that February lacks, a
    // thirteenth month, characters left over after the day, other separators than the pattern's,
    // and a word where digits are due.
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "2026-03-02 10:00", "2026/03/02", "今天"})
        EXPECT_FALSE(f->dateFromString(bad)) << bad;
    // A pattern without a time reads as midnight in the device's zone, ten hours before the
    // start's 10:00.
    EXPECT_EQ(f->dateFromString("2026-03-02")->timeIntervalSince1970(), kStartTime - 10 * 3600);
    // The single letters M and d accept the unpadded 3 and 2.
    EXPECT_EQ(formatter("yyyy年M月d日")->dateFromString("2026年3月2日")->timeIntervalSince1970(), kStartTime - 10 * 3600);
    EXPECT_EQ(make<NSDateFormatter>()->stringFromDate(start), "");  // no pattern yet
}

TEST_F(DateTest, FormatterLocaleAndTimeZoneAreSettableAndDefaultToTheDevice) {
    auto f = formatter("EEEE HH:mm");
    EXPECT_EQ(f->timeZone()->name(), "Asia/Shanghai");
    EXPECT_EQ(f->locale()->localeIdentifier(), "zh_CN");
    f->setTimeZone(NSTimeZone::timeZoneWithName("UTC"));
    f->setLocale(NSLocale::localeWithLocaleIdentifier("en_US_POSIX"));
    EXPECT_EQ(f->stringFromDate(start), "Monday 02:00");
    // Five hours behind UTC, 02:00 on Monday becomes 21:00 on Sunday, so the weekday has to follow
    // the formatter's zone and not just the hour.
    f->setTimeZone(NSTimeZone::timeZoneForSecondsFromGMT(-5 * 3600));
    EXPECT_EQ(f->stringFromDate(start), "Sunday 21:00");

    // Tokyo is one hour ahead of Shanghai, so 10:00 reads as 11:00. The new formatter takes its
    // zone from the setting, which is why the setting is written first.
    Settings::shared()->set("device.timeZone", "Asia/Tokyo");
    EXPECT_EQ(formatter("HH:mm")->stringFromDate(start), "11:00");
    // An unknown name gives no zone at all, rather than falling back to the device's or to UTC.
    EXPECT_FALSE(NSTimeZone::timeZoneWithName("Mars/Olympus"));
    EXPECT_EQ(NSTimeZone::timeZoneWithName("Asia/Shanghai")->secondsFromGMTForDate(start), 8 * 3600);
}

TEST_F(DateTest, TwelveHourTemplateFollowsTheLocale) {
    auto zh = NSDateFormatter::dateFormatFromTemplate("j", 0, NSLocale::localeWithLocaleIdentifier("zh_CN"));
    auto de = NSDateFormatter::dateFormatFromTemplate("j", 0, NSLocale::localeWithLocaleIdentifier("de_DE"));
    ASSERT_TRUE(zh && de);
    // The letter 'a' is the pattern's morning/afternoon marker, which a 24-hour locale must not
    // have. The quoted literal Uhr has no 'a' of its own, so a plain search is enough.
    EXPECT_EQ(de->find('a'), std::string::npos) << *de;
    EXPECT_EQ(*de, "HH 'Uhr'");
    // For Chinese any pattern will do as long as there is one; the test does not fix its hour
    // form.
    EXPECT_FALSE(zh->empty());
}

TEST_F(DateTest, CurrentCalendarGivesTheDeviceComponentsAndFirstWeekday) {
    auto cal = NSCalendar::currentCalendar();
    EXPECT_EQ(cal->firstWeekday(), 1u);  // Sunday for zh_CN
    // Only the units named in the mask are filled in. The week of the month is left out on
    // purpose, so that it can be checked as undefined below.
    auto c = cal->components(NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour |
                                 NSCalendarUnitMinute | NSCalendarUnitSecond | NSCalendarUnitWeekday |
                                 NSCalendarUnitWeekdayOrdinal | NSCalendarUnitWeekOfYear,
                             start);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 2);
    EXPECT_EQ(c.hour, 10);
    EXPECT_EQ(c.minute, 0);
    EXPECT_EQ(c.second, 0);
    EXPECT_EQ(c.weekday, 2);  // Monday
    // 2 March is the first Monday of its month, whichever week of the month it falls in.
    EXPECT_EQ(c.weekdayOrdinal, 1);
    EXPECT_EQ(c.weekOfYear, 10);  // weeks from Sunday 2025-12-28
    EXPECT_EQ(c.weekOfMonth, NSDateComponentUndefined);

    // A Monday-first calendar counts the same Monday in a week of its own start.
    auto de = NSCalendar::currentCalendar();
    de->setLocale(NSLocale::localeWithLocaleIdentifier("de_DE"));
    EXPECT_EQ(de->firstWeekday(), 2u);
    EXPECT_EQ(de->component(NSCalendarUnitWeekOfYear, start), 10);
    // Sunday 1 March is the last day of a Monday-first week, so it still counts as week 9, while
    // the Monday after it opens week 10.
    EXPECT_EQ(de->component(NSCalendarUnitWeekOfYear, local(2026, 3, 1)), 9);
    // The first calendar must keep its Sunday-first weeks although the locale of the second was
    // changed, so the two may not share that state. Here 1 March opens week 10.
    EXPECT_EQ(cal->component(NSCalendarUnitWeekOfYear, local(2026, 3, 1)), 10);

    // 10:00 in Shanghai is 02:00 UTC; the calendar is obtained after the setting is written.
    Settings::shared()->set("device.timeZone", "UTC");
    EXPECT_EQ(NSCalendar::currentCalendar()->component(NSCalendarUnitHour, start), 2);
}

TEST_F(DateTest, CalendarArithmetic) {
    auto cal = NSCalendar::currentCalendar();
    EXPECT_EQ(cal->startOfDayForDate(start).timeIntervalSince1970(), kStartTime - 10 * 3600);
    EXPECT_EQ(local(2026, 3, 2, 10).timeIntervalSince1970(), kStartTime);

    // A month step keeps the day inside the month; a day step crosses it.
    EXPECT_EQ(*cal->dateByAddingUnit(NSCalendarUnitMonth, 1, local(2026, 1, 31)), local(2026, 2, 28));
    EXPECT_EQ(*cal->dateByAddingUnit(NSCalendarUnitMonth, -1, local(2026, 3, 31)), local(2026, 2, 28));
    // 2024 is a leap year, so the step lands on the 29th and not on 1 March.
    EXPECT_EQ(*cal->dateByAddingUnit(NSCalendarUnitDay, 1, local(2024, 2, 28)), local(2024, 2, 29));
    NSDateComponents step;
    step.year = 1;
    step.hour = -11;
    // A year on is 2027-03-02 10:00, and eleven hours back from there is 23:00 on 1 March. The
    // fields left unset add nothing.
    EXPECT_EQ(*cal->dateByAddingComponents(step, start), local(2027, 3, 1, 23));

    // Out-of-range fields roll over, as the platform's calendar does.
    EXPECT_EQ(local(2026, 3, 0), local(2026, 2, 28));

    struct Month {
        long year, month;
        unsigned long days;
    } months[] = {{2026, 2, 28}, {2024, 2, 29}, {2026, 4, 30}, {2026, 12, 31}};
    // The 15th exists in each month and lies away from its edges. A range is a start and a length,
    // so February 2026 gives (1, 28).
    for (const auto& m : months) {
        EXPECT_EQ(cal->rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitMonth, local(m.year, m.month, 15)), NSMakeRange(1, m.days))
            << m.year << "-" << m.month;
    }
    // A year does not fit inside a day, so asking for the larger unit within the smaller has no
    // answer and the location says so.
    EXPECT_EQ(cal->rangeOfUnit(NSCalendarUnitYear, NSCalendarUnitDay, start).location, NSNotFound);

    // The largest unit takes its share first. Counted in days alone the distance would be 29 days
    // and 22 hours; the month step to 28 February uses up 28 of those days and leaves one.
    auto diff = cal->components(NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour, local(2026, 1, 31, 12), start);
    EXPECT_EQ(diff.month, 1);
    EXPECT_EQ(diff.day, 1);  // 28 Feb (clamped) + 1 day + 22 hours
    EXPECT_EQ(diff.hour, 22);
    // An end before the start gives negative counts: from 2 March back to 27 February is three
    // days.
    auto back = cal->components(NSCalendarUnitDay, start, local(2026, 2, 27, 10));
    EXPECT_EQ(back.day, -3);
}

// Days whose length daylight saving changes: Santiago's 6 September 2026 has no midnight (00:00
// jumps to 01:00), New York's 1 November 2026 has 25 hours; Shanghai's is a plain day.
TEST_F(DateTest, DaysAroundAMissingOrRepeatedHourParseStepAndStartWhereTheDayBegins) {
    // Santiago's 00:30 does not exist and reads as half an hour after the day's start, which its
    // clock shows as 01:30. New York's noon comes 13 hours after midnight, because an hour was
    // repeated in between.
    struct Case {
        const char* zone;
        const char* day;
        double start;      // when the day begins
        double hours;      // its length
        const char* time;  // a wall time of the day ("yyyy-MM-dd HH:mm"), past the change …
        double at;         // … and the instant it reads as
    } cases[] = {
        {"Asia/Shanghai", "2026-09-06", 1788624000, 24, "2026-09-06 00:30", 1788624000 + 1800},
        {"America/Santiago", "2026-09-06", 1788667200, 23, "2026-09-06 00:30", 1788667200 + 1800},
        {"America/New_York", "2026-11-01", 1793505600, 25, "2026-11-01 12:00", 1793505600 + 13 * 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Written before the calendar and the formatters are made, so that they all work in this
        // row's zone.
        Settings::shared()->set("device.timeZone", c.zone);
        auto cal = NSCalendar::currentCalendar();
        auto days = formatter("yyyy-MM-dd");
        auto parsed = days->dateFromString(c.day);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->timeIntervalSince1970(), c.start);
        // Guards the date as well as the instant: in Santiago a start one hour too early would
        // print as 5 September.
        EXPECT_EQ(days->stringFromDate(*parsed), c.day);
        // Both sides are taken relative to the day's start, so a failure shows seconds into the
        // day instead of two long timestamps.
        EXPECT_EQ(formatter("yyyy-MM-dd HH:mm")->dateFromString(c.time)->timeIntervalSince1970() - c.start, c.at - c.start);
        EXPECT_FALSE(days->dateFromString("2026-02-30"));  // a day that is not stays rejected

        // The day's start from any moment of it, from its components, and a day's step from the one before.
        NSDate noon(c.start + 12 * 3600);
        // Twelve elapsed hours are not noon on each clock: it is 13:00 in Santiago and 11:00 in
        // New York, but still the same day.
        EXPECT_EQ(cal->startOfDayForDate(noon).timeIntervalSince1970(), c.start);
        auto parts = cal->components(NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay, noon);
        // Only the date is filled in, so the calendar has to find the day's first instant itself,
        // even where 00:00 is skipped.
        NSDateComponents midnight;
        midnight.year = parts.year, midnight.month = parts.month, midnight.day = parts.day;
        EXPECT_EQ(cal->dateFromComponents(midnight)->timeIntervalSince1970(), c.start);
        // Twelve hours before the start falls in the previous day for all three rows. From its
        // start, one day's step in Santiago aims at a midnight that does not exist and must land
        // on 01:00.
        NSDate dayBefore = cal->startOfDayForDate(NSDate(c.start - 12 * 3600));
        EXPECT_EQ(cal->dateByAddingUnit(NSCalendarUnitDay, 1, dayBefore)->timeIntervalSince1970(), c.start);
        // The second just before the start must belong to the previous day, so the two days meet
        // without a gap.
        EXPECT_EQ(days->stringFromDate(dayBefore), days->stringFromDate(NSDate(c.start - 1)));
        // The next day starts the day's length later, on the next date.
        NSDate next = cal->startOfDayForDate(*cal->dateByAddingUnit(NSCalendarUnitDay, 1, noon));
        EXPECT_EQ(next.timeIntervalSince1970() - c.start, c.hours * 3600);
        // Adding one to the day number works because none of the rows is the last day of its
        // month.
        EXPECT_EQ(cal->component(NSCalendarUnitDay, next), parts.day + 1);
    }
}

// A suite names its zone in its fixture; every case of it starts there.
class SantiagoDateTest : public DateTest {
protected:
    // Runs after the base fixture is constructed and before GoogleTest calls SetUp, so the zone is
    // already named when the set-up and the test begin.
    SantiagoDateTest() { deviceTimeZone = "America/Santiago"; }
};

TEST_F(SantiagoDateTest, TheSuitesZoneIsTheDevicesFromTheStart) {
    EXPECT_EQ(NSTimeZone::localTimeZone()->name(), "America/Santiago");
    EXPECT_EQ(NSCalendar::currentCalendar()->timeZone()->name(), "America/Santiago");
    // kStartTime is 2026-03-01 23:00 there (summer time, three hours behind the UTC).
    EXPECT_EQ(formatter("yyyy-MM-dd HH:mm")->stringFromDate(start), "2026-03-01 23:00");
}

TEST_F(DateTest, WeekdayOfMonthFromComponents) {
    // No day is given; the weekday and its ordinal choose it. 1 March 2026 is itself a Sunday, so
    // the second one is the 8th.
    NSDateComponents c;
    c.year = 2026;
    c.month = 3;
    c.weekday = 1;  // the second Sunday of March 2026
    c.weekdayOrdinal = 2;
    EXPECT_EQ(*NSCalendar::currentCalendar()->dateFromComponents(c), local(2026, 3, 8));
}

}  // namespace
