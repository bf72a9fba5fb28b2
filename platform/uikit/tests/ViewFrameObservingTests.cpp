// Observation of a view's `frame` and the accessibility announcements a view posts.

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/views/UIAccessibility.h"
#include "platform/uikit/views/UIView+FrameObserving.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/testing/UIKitTest.h"

using namespace UIView_FrameObserving;

namespace {

class ViewFrameObservingTest : public UIKitTest {};

// A subclass that lays out on every frame set still tells the observers once per set.
class SubclassView : public UIView {
public:
    using UIView::UIView;
    // `sets` counts calls to this override, to be compared with the number of times the observer
    // was told.
    void setFrame(CGRect frame) override {
        UIView::setFrame(frame);
        ++sets;
    }
    int sets = 0;
};

TEST_F(ViewFrameObservingTest, EveryFrameSetIsToldWithTheNewFrameAndOnlyFrameSets) {
    auto view = make<SubclassView>(CGRect{0, 0, 10, 10});
    auto owner = make<NSObject>();
    std::vector<CGRect> seen;
    observeFrame(view, owner, [&](CGRect f) { seen.push_back(f); });
    view->setFrame({1, 2, 30, 40});
    view->setFrame({1, 2, 30, 40});  // equal values are told too
    view->setCenter({50, 50});       // not a frame set
    view->setTransform(CGAffineTransformMakeScale(2, 2));
    // The bounds are still 30 by 40, which the scale of 2 shows as a 60 by 80 frame, so only the
    // position has to change. The observer's value is compared with `view->frame()` below.
    view->setFrame({0, 0, 60, 80});  // under a transform only the centre moves
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], CGRectMake(1, 2, 30, 40));
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], view->frame());
    EXPECT_EQ(view->sets, 3);

    // Removal takes the view and the owner together. `owner` is still alive here, so the silence
    // after the next set comes from the removal and not from its end.
    removeFrameObservers(view.get(), owner.get());
    view->setFrame({0, 0, 1, 1});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ViewFrameObservingTest, GoneOwnersAndGoneViewsLeaveNoEntry) {
    auto view = make<UIView>(CGRect{0, 0, 10, 10});
    int told = 0;
    auto owner = make<NSObject>();
    observeFrame(view, owner, [&](CGRect) { ++told; });
    // This drops the test's only reference. The observer entry must not keep the owner alive, or
    // the next set would still raise `told`. The count is read after that set.
    owner.reset();
    view->setFrame({0, 0, 5, 5});
    EXPECT_EQ(told, 0);
    EXPECT_EQ(frameObserverCount(view.get()), 0u);

    auto keeper = make<NSObject>();
    observeFrame(view, keeper, [&](CGRect) { ++told; });
    EXPECT_EQ(frameObserverCount(view.get()), 1u);
    // The raw pointer serves only as a key to look up the count once the view is gone; it must not
    // be dereferenced after the reset.
    const UIView* raw = view.get();
    view.reset();
    EXPECT_EQ(frameObserverCount(raw), 0u);
}

TEST_F(ViewFrameObservingTest, AnnouncementsAreRecordedInOrderAndResetWithTheSingletons) {
    UIAccessibilityPostNotification(UIAccessibilityLayoutChangedNotification);
    UIAccessibilityPostNotification(UIAccessibilityAnnouncementNotification, "进度 50%");
    auto recorder = UIAccessibilityRecorder::sharedInstance();
    // Exactly two entries are expected, so the recorder has to start empty, with nothing kept from
    // earlier tests. `posted()` holds both kinds in order, while `announcements()` leaves out the
    // layout change.
    ASSERT_EQ(recorder->posted().size(), 2u);
    EXPECT_EQ(recorder->posted()[0].notification, UIAccessibilityLayoutChangedNotification);
    EXPECT_EQ(recorder->announcements(), std::vector<std::string>{"进度 50%"});
    auto view = make<UIView>(CGRectZero);
    // Or-ing the bit in keeps whatever traits the view already had.
    view->accessibilityTraits |= UIAccessibilityTraitUpdatesFrequently;
    EXPECT_EQ(view->accessibilityTraits & UIAccessibilityTraitUpdatesFrequently, UIAccessibilityTraitUpdatesFrequently);
    EXPECT_EQ(view->accessibilityValue(), "");
}

}  // namespace
