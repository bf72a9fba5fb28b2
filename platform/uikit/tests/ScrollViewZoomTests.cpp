/*
 * Fits a 3000 × 2000 view into a zooming scroll view and checks how zoomToRect turns a rectangle
 * in that view's coordinates into a scale and an offset.
 */
#include <gtest/gtest.h>

#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class ZoomingContent : public NSObject, public UIScrollViewDelegate {
public:
    Ref<UIView> content = make<UIView>(CGRect{{0, 0}, {3000, 2000}});
    Ref<UIView> viewForZoomingInScrollView(const Ref<UIScrollView>&) override { return content; }
};

class ScrollViewZoomTest : public UIKitTest {};

TEST_F(ScrollViewZoomTest, ZoomToRectTakesTheRectangleInTheZoomingViewsOwnCoordinates) {
    auto scroll = make<UIScrollView>(CGRect{{0, 0}, {320, 440}});
    auto zooming = make<ZoomingContent>();
    scroll->setDelegate(zooming);
    scroll->addSubview(zooming->content);
    scroll->setContentSize({3000, 2000});
    // The scale at which 3000 points of content fill the 320-point width, about 0.107.
    scroll->minimumZoomScale = 320.0 / 3000;
    scroll->maximumZoomScale = 1.5;
    scroll->setZoomScale(scroll->minimumZoomScale);
    // From the fitted scale, a rectangle of 1500 × 2062.5 content points around (1500, 1000).
    double s = 2 * scroll->minimumZoomScale;
    double w = 320 / s, h = 440 / s;
    scroll->zoomToRect({{1500 - w / 2, 1000 - h / 2}, {w, h}}, false);
    EXPECT_NEAR(scroll->zoomScale(), s, 1e-12);
    // s is 640 / 3000, so the frame is 640 points wide.
    EXPECT_EQ(zooming->content->frame().size.width, 3000 * s);
    // A rectangle asking for more than the maximum stops at it.
    scroll->zoomToRect({{0, 0}, {10, 10}}, false);
    // Filling 320 points with 10 would take a scale of 32.
    EXPECT_EQ(scroll->zoomScale(), 1.5);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
}

}  // namespace
