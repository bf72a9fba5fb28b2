// Observation of a view's `hidden`: every set is told while the owner lives, and nothing is
// left behind once the owner or the view has gone.

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/views/UIView+HiddenObserving.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/testing/UIKitTest.h"

using namespace UIView_HiddenObserving;

namespace {

class ViewHiddenObservingTest : public UIKitTest {};

TEST_F(ViewHiddenObservingTest, EverySetIsToldWhileTheOwnerLives) {
    auto view = make<UIView>(CGRect{0, 0, 10, 10});
    auto owner = make<NSObject>();
    std::vector<bool> seen;
    observeHidden(view, owner, [&](bool hidden) { seen.push_back(hidden); });
    view->setHidden(true);
    view->setHidden(true);  // equal values are told too
    view->setHidden(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(view->isHidden());

    removeHiddenObservers(view.get(), owner.get());
    view->setHidden(true);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(hiddenObserverCount(view.get()), 0u);
}

TEST_F(ViewHiddenObservingTest, GoneOwnerIsDroppedAndGoneViewLeavesNoEntry) {
    auto view = make<UIView>(CGRect{0, 0, 10, 10});
    int told = 0;
    auto owner = make<NSObject>();
    observeHidden(view, owner, [&](bool) { ++told; });
    // An observer that removes itself while being told does not disturb the others.
    auto other = make<NSObject>();
    observeHidden(view, other, [&, v = view.get(), o = other.get()](bool) { removeHiddenObservers(v, o); });
    owner.reset();
    view->setHidden(true);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(hiddenObserverCount(view.get()), 0u);

    auto keeper = make<NSObject>();
    observeHidden(view, keeper, [&](bool) { ++told; });
    const UIView* raw = view.get();
    view.reset();
    EXPECT_EQ(hiddenObserverCount(raw), 0u);
}

}  // namespace
