#include <gtest/gtest.h>

#include "chat/list/VXChatLoadMoreHeadView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// The list's part: forwards the table's scrolling to the header and counts the triggers.
struct HeadForwarder : UIScrollViewDelegate, VXChatLoadMoreHeadViewDelegate {
    Ref<VXChatLoadMoreHeadView> head;
    int triggers = 0;
    void scrollViewDidScroll(const Ref<UIScrollView>& s) override { head->scrollViewDidScroll(s); }
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& s) override { head->scrollViewDidEndDecelerating(s); }
    void vxChatLoadMoreHeadViewDidTriggerRefresh(const Ref<VXChatLoadMoreHeadView>& v) override {
        EXPECT_EQ(v, head);
        ++triggers;
    }
};

// A table of 320 × 400 carrying the header, wired as the list wires it.
class LoadMoreHeadTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        table = make<UIScrollView>(CGRect{0, 0, 320, 400});
        head = make<VXChatLoadMoreHeadView>(CGRect{0, 0, 320, VXChatLoadMoreHeadView::kHeight});
        table->addSubview(head);
        list = std::make_shared<HeadForwarder>();
        list->head = head;
        table->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(list));
        head->delegate = std::static_pointer_cast<VXChatLoadMoreHeadViewDelegate>(list);
    }
    void TearDown() override {
        list.reset();
        head.reset();
        table.reset();
        UIKitTest::TearDown();
    }
    // The finger pulls the content down by `by` points, then lifts with or without a flick.
    void pull(CGFloat by, CGPoint velocity) {
        table->touchDown();
        for (int i = 1; i <= 5; ++i) table->dragBy({0, by * i / 5});
        table->touchUp(velocity);
    }

    Ref<UIScrollView> table;
    Ref<VXChatLoadMoreHeadView> head;
    std::shared_ptr<HeadForwarder> list;
};

TEST_F(LoadMoreHeadTest, APullPastTheTopLoadsOnceTheScrollSettles) {
    table->setContentSize({320, 2000});
    head->canLoadMore = true;
    pull(120, {0, -1});
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStatePulled);
    EXPECT_FALSE(head->isHidden());
    EXPECT_TRUE(head->activityView->isAnimating());
    EXPECT_EQ(table->contentInset().top, VXChatLoadMoreHeadView::kHeight);
    EXPECT_EQ(head->frame().origin.y, -VXChatLoadMoreHeadView::kHeight);
    for (int i = 0; i < 200 && table->isDecelerating(); ++i) advance(0.02);
    ASSERT_FALSE(table->isDecelerating());
    EXPECT_EQ(list->triggers, 0);  // 0.1 s after the settle
    advance(VXChatLoadMoreHeadView::kTriggerDelay);
    EXPECT_EQ(list->triggers, 1);
    advance(1);
    EXPECT_EQ(list->triggers, 1);
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStateLoading);

    head->vxChatLoadMoreHeadViewScrollViewDataSourceDidFinishedLoading(table);
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStateLoading);  // idle at the next turn
    runUntilIdle();
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStateIdle);
    EXPECT_TRUE(head->isHidden());
}

TEST_F(LoadMoreHeadTest, NoPullWithoutMoreAndNoLoadWhileTheFingerHolds) {
    table->setContentSize({320, 2000});
    pull(120, {0, -1});  // canLoadMore is NO at creation
    runUntilIdle();
    advance(1);
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStateIdle);
    EXPECT_TRUE(head->isHidden());
    EXPECT_EQ(list->triggers, 0);

    head->canLoadMore = true;
    table->touchDown();
    table->dragBy({0, 40});
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStatePulled);
    head->scrollViewDidEndDecelerating(table);  // a settle while the finger is still down
    advance(1);
    EXPECT_EQ(list->triggers, 0);
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStatePulled);
    table->touchUp({0, 0});
    advance(1);
    EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStatePulled);  // released without deceleration
}

TEST_F(LoadMoreHeadTest, FinishedLoadingSetsTheInsetByWhatIsLeft) {
    struct Case {
        bool canLoadMore;
        CGFloat contentHeight;
        CGFloat insetBefore, insetAfter;
        bool canLoadMoreAfter;
    };
    const Case cases[] = {
        {true, 2000, 0, 40, true},    // more, and the content fills the table
        {true, 300, 15, 15, false},   // more by the answer, but the content does not fill the table
        {false, 2000, 40, 0, false},  // nothing more
    };
    for (const auto& c : cases) {
        head->canLoadMore = false;  // no pull while the geometry is set
        table->setContentSize({320, c.contentHeight});
        table->setContentInset({c.insetBefore, 0, 7, 0});
        head->canLoadMore = c.canLoadMore;
        head->setState(VXChatLoadMoreHeadView::kStateLoading);
        head->vxChatLoadMoreHeadViewScrollViewDataSourceDidFinishedLoading(table);
        runUntilIdle();
        EXPECT_EQ(table->contentInset().top, c.insetAfter) << c.contentHeight;
        EXPECT_EQ(table->contentInset().bottom, 7);
        EXPECT_EQ(head->canLoadMore, c.canLoadMoreAfter) << c.contentHeight;
        EXPECT_EQ(head->state(), VXChatLoadMoreHeadView::kStateIdle);
    }
}

}  // namespace
