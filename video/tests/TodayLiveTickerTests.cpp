// Today's live ticker row on the manual clock: which names it shows tick after tick, what a new
// model or count does to a running ticker, and what it ignores.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "video/channel/cells/QVLTodayLiveCell.h"

namespace {

using Names = std::vector<std::string>;

class TodayLiveTickerTest : public UIKitTest {
protected:
    Ref<QVLTodayLiveCell> cell = make<QVLTodayLiveCell>(std::string("QVLTodayLiveCell"));
    std::string title() const { return cell->titleLabel->text(); }
    // The title after each of the next `ticks` ticks. Called 0.4 s after the names were given
    // (or after a tick): a tick comes every 4 s and its name shows once the first half of its
    // flip (0.4 s) has run.
    Names readTicks(int ticks) {
        Names seen;
        for (int i = 0; i < ticks; ++i) {
            advance(4);
            seen.push_back(title());
        }
        return seen;
    }
    static Names names(int count) {
        Names out;
        for (int i = 1; i <= count; ++i) out.push_back("直播课" + std::to_string(i));
        return out;
    }
};

TEST_F(TodayLiveTickerTest, TheTickerCyclesThroughTheFirstFiveNamesAndOneNameStaysPut) {
    cell->updateWithViewModel(names(1));
    EXPECT_EQ(title(), "直播课1");
    EXPECT_FALSE(cell->timer);
    advance(20);
    EXPECT_EQ(title(), "直播课1");
    EXPECT_FALSE(cell->isAnimation);

    // One name lowered the count for good: a fresh row takes seven.
    cell = make<QVLTodayLiveCell>(std::string("QVLTodayLiveCell"));
    cell->updateWithViewModel(names(7));
    EXPECT_EQ(title(), "直播课1");
    ASSERT_TRUE(cell->timer);
    advance(0.4);
    EXPECT_EQ(readTicks(6), (Names{"直播课2", "直播课3", "直播课4", "直播课5", "直播课1", "直播课2"}));
    EXPECT_EQ(cell->scrollCount(), 5);
    EXPECT_EQ(QVLTodayLiveCell::cellHeightWithViewModel(), 44);
}

TEST_F(TodayLiveTickerTest, AShorterModelRestartsOnItsFirstNameAndTheCountIsNeverRaisedAgain) {
    cell->updateWithViewModel(names(5));
    advance(0.4);
    EXPECT_EQ(readTicks(3).back(), "直播课4");
    advance(4);
    ASSERT_EQ(cell->index, 4);
    ASSERT_TRUE(cell->isAnimation);
    // Mid-flip: the new model shows its first name at once, and the stopped flip writes nothing.
    const Names two{"物理直播", "英语直播"};
    cell->updateWithViewModel(two);
    EXPECT_EQ(title(), "物理直播");
    EXPECT_FALSE(cell->isAnimation);
    EXPECT_EQ(cell->titleLabel->alpha(), 1);
    EXPECT_EQ(cell->scrollCount(), 2);
    advance(0.4);
    EXPECT_EQ(title(), "物理直播");
    EXPECT_EQ(readTicks(3), (Names{"英语直播", "物理直播", "英语直播"}));

    // From a fresh row: three names, then five; the count stays at three.
    cell = make<QVLTodayLiveCell>(std::string("QVLTodayLiveCell"));
    cell->updateWithViewModel(names(3));
    cell->updateWithViewModel(names(5));
    EXPECT_EQ(cell->scrollCount(), 3);
    advance(0.4);
    EXPECT_EQ(readTicks(6), (Names{"直播课2", "直播课3", "直播课1", "直播课2", "直播课3", "直播课1"}));
}

TEST_F(TodayLiveTickerTest, OtherModelsAreIgnoredAndAnEmptyListStopsTheTicker) {
    cell->updateWithViewModel(names(3));
    cell->updateWithViewModel(QVLChannelCellViewModel{});
    EXPECT_EQ(title(), "直播课1");
    ASSERT_TRUE(cell->timer);
    // The same names again leave the running ticker alone.
    auto running = cell->timer;
    cell->updateWithViewModel(names(3));
    EXPECT_EQ(cell->timer, running);
    cell->updateWithViewModel(Names{});
    EXPECT_EQ(title(), "");
    EXPECT_FALSE(cell->timer);
    advance(10);
    EXPECT_EQ(title(), "");
}

}  // namespace
