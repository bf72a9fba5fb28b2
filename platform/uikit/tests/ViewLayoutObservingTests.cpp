// Observation of a view's layout passes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/views/UIView+LayoutObserving.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/testing/UIKitTest.h"

using namespace UIView_LayoutObserving;

namespace {

class ViewLayoutObservingTest : public UIKitTest {};

TEST_F(ViewLayoutObservingTest, EachPassIsToldOnceAndOnlyWhileTheOwnerLives) {
    auto parent = make<UIView>(CGRect{0, 0, 100, 100});
    auto child = make<UIView>(CGRect{0, 0, 50, 50});
    // Only the height is flexible, so the child takes all of the parent's growth: 160 - 100 = 60,
    // and 50 + 60 = 110.
    child->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    parent->addSubview(child);
    // The pass owed from building the views is done before the observer is attached, so it cannot
    // be counted below.
    parent->layoutIfNeeded();
    auto owner = make<NSObject>();
    std::vector<CGRect> passes;
    observeLayout(child, owner, [&](CGRect bounds) { passes.push_back(bounds); });

    parent->layoutIfNeeded();  // nothing asked for layout
    EXPECT_TRUE(passes.empty());
    parent->setFrame({0, 0, 100, 160});  // the child grows with its parent
    parent->layoutIfNeeded();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_DOUBLE_EQ(passes[0].size.height, 110);
    child->setNeedsLayout();
    child->layoutIfNeeded();
    // The call before has already done the pass, so this one finds nothing pending and the total
    // rises by one only.
    child->layoutIfNeeded();
    EXPECT_EQ(passes.size(), 2u);

    owner.reset();
    child->setNeedsLayout();
    child->layoutIfNeeded();
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(layoutObserverCount(child.get()), 0u);
}

TEST_F(ViewLayoutObservingTest, AnObserverMayLayOutAgainWithoutLooping) {
    auto view = make<UIView>(CGRect{0, 0, 100, 100});
    auto owner = make<NSObject>();
    int passes = 0;
    // If the nested call started a pass of its own, this block would call itself without end. A
    // count of 1 shows that it does not.
    observeLayout(view, owner, [&](CGRect) {
        ++passes;
        view->setNeedsLayout();
        view->layoutIfNeeded();  // inside the pass: the view is still laying out
    });
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(passes, 1);
    removeLayoutObservers(view.get(), owner.get());
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(passes, 1);
}

}  // namespace
