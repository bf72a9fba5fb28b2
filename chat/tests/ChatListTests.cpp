/*
 * Checks the chat list's time rows and labels, and the sizes of picture messages. Row tests feed
 * messages with chosen times to addNewMessages and turn the resulting messageList into a short
 * string, so one comparison covers both the number and the order of rows. Times are offsets from
 * the platform test's start time, which is ten in the morning, and the slots and day labels depend
 * on that. The picture sizes come from static functions and need no fixture.
 */
#include <gtest/gtest.h>

#include "chat/cells/VXImageChatCell.h"
#include "chat/list/VXChatViewController.h"
#include "platform/testing/PlatformTest.h"

namespace {

class ChatRowsTest : public PlatformTest {};

// The fraction of a second is dropped. The body is an empty text, since only the time matters to
// these tests.
Ref<IMMessage> messageAt(double seconds) {
    auto m = make<IMMessage>();
    m->createAt = static_cast<long>(seconds);
    m->messageBody = make<IMTxtMessageBody>();
    return m;
}

// Which of the messages get a time row before them, as a string of 'T' (time row) and 'm'.
std::string rowShape(const std::vector<double>& minutesAfterTen, const std::vector<double>& appended = {}) {
    // The page goes in with one call, then each appended message with a call of its own, so that
    // those are compared with what the list already holds.
    auto list = make<VXChatViewController>(make<VXChatInfo>(make<User>(7, 0)));
    std::vector<Ref<IMMessage>> page;
    for (double m : minutesAfterTen) page.push_back(messageAt(PlatformTest::kStartTime + m * 60));
    list->addNewMessages(page, false);
    for (double m : appended) list->addNewMessages({messageAt(PlatformTest::kStartTime + m * 60)}, false);
    std::string shape;
    for (const auto& row : list->messageList) shape += row.isTime() ? 'T' : 'm';
    return shape;
}

// A message gets a time row when it comes more than 300 seconds after the one compared with, or
// falls in a later five-minute slot of the hour. Minutes 4 and 5 are a minute apart but in slots 0
// and 1, so both get one; minutes 58 and 61 go from slot 11 to slot 0 and are 180 seconds apart,
// so the second gets none.
TEST_F(ChatRowsTest, TimeRowsMarkGapsAndLaterFiveMinuteSlots) {
    struct Case {
        std::vector<double> page, appended;
        const char* shape;
    };
    const Case cases[] = {
        {{0, 2, 4, 6}, {}, "TmmmTm"},     // 10:02 and 10:04 share the anchor's slot
        {{4, 5}, {}, "TmTm"},             // a later slot
        {{58, 61}, {}, "Tmm"},            // across the hour within five minutes
        {{0, 5 + 1.0 / 60}, {}, "TmTm"},  // more than 300 s
        {{1, 6}, {}, "TmTm"},             // exactly 300 s, but a later slot
        {{0}, {3, 6}, "TmmTm"},           // appended: compared with the last row
        // Across the hour the slot falls, so the gap alone decides: exactly 300 s is no gap.
        {{57, 62}, {}, "Tmm"},
        {{57, 62 + 1.0 / 60}, {}, "TmTm"},
        {{58, 64}, {}, "TmTm"},
    };
    for (const auto& c : cases) EXPECT_EQ(rowShape(c.page, c.appended), c.shape);
}

TEST_F(ChatRowsTest, APagePutInFrontStartsWithATimeRow) {
    auto list = make<VXChatViewController>(make<VXChatInfo>(make<User>(7, 0)));
    list->addNewMessages({messageAt(kStartTime + 60)}, false);
    const long added = list->addNewMessages({messageAt(kStartTime)}, true);
    // The result counts rows, not messages: one message and its time row make 2. A caller that
    // keeps the scroll position needs that number.
    EXPECT_EQ(added, 2);
    std::string shape;
    for (const auto& row : list->messageList) shape += row.isTime() ? 'T' : 'm';
    // The older page brings its own time row, and the row that was first keeps its own, though the
    // two messages are only a minute apart.
    EXPECT_EQ(shape, "TmTm");
}

TEST_F(ChatRowsTest, TimeLabelsByDay) {
    struct Case {
        double at;
        const char* text;
    };
    // From the start at 10:00, 9.5 hours back is 00:30 of the same day, with no day shown; 10
    // hours 50 minutes back is 23:10 of the day before, so 昨天 is added. An earlier day shows its
    // date.
    const Case cases[] = {
        {kStartTime - 9.5 * 3600, "凌晨00:30"}, {kStartTime + 2 * 3600, "下午12:00"},
        {kStartTime + 8 * 3600, "晚上18:00"},   {kStartTime - 10 * 3600 - 50 * 60, "昨天 晚上23:10"},
        {1741309500, "03月07日 上午09:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(VXChatViewController::customformattedTime(NSDate(c.at)), c.text) << c.at;
}

}  // namespace

namespace {

// Both sizes scale the picture, but the shown one gives up the proportions at the limits. For 1000
// by 100 a width of 120 would leave a height of 12, so 37 is shown instead, while the fetched size
// keeps ten to one as 370 by 37. A picture with a zero side gets 74 by 74 for both.
TEST(ChatImageSizes, ShownAndFetchedKeepingProportions) {
    struct Case {
        CGSize image, shown, fetched;
    };
    const Case cases[] = {
        {{1000, 500}, {120, 60}, {120, 60}}, {{100, 1000}, {100, 240}, {37, 370}}, {{1000, 100}, {120, 37}, {370, 37}},
        {{20, 20}, {37, 37}, {120, 120}},    {{0, 300}, {74, 74}, {74, 74}},
    };
    for (const auto& c : cases) {
        const CGSize shown = VXImageChatCell::displaySize(c.image), fetched = VXImageChatCell::downloadSize(c.image);
        // Scaling is floating-point division, so the sizes are compared within a hundredth of a
        // point.
        EXPECT_NEAR(shown.width, c.shown.width, 0.01) << c.image.width << "x" << c.image.height;
        EXPECT_NEAR(shown.height, c.shown.height, 0.01) << c.image.width << "x" << c.image.height;
        EXPECT_NEAR(fetched.width, c.fetched.width, 0.01) << c.image.width << "x" << c.image.height;
        EXPECT_NEAR(fetched.height, c.fetched.height, 0.01) << c.image.width << "x" << c.image.height;
    }
}

}  // namespace
