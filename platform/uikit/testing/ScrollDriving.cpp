/*
 * Plays a finger on a scroll view by calling its touchDown, dragBy and touchUp directly, while
 * stepping the main run loop's clock one frame at a time.
 */
#include "platform/uikit/testing/ScrollDriving.h"

#include "platform/foundation/threads/NSRunLoop.h"

namespace ScrollDriving {
namespace {
constexpr double kFrame = 1.0 / 60;
}

void drag(const Ref<UIScrollView>& scrollView, CGVector translation, CGPoint velocity, int steps) {
    if (!scrollView || steps < 1) return;
    auto loop = NSRunLoop::mainRunLoop();
    scrollView->touchDown();
    for (int i = 1; i <= steps; ++i) {
        loop->advance(kFrame);
        // The translation is the total since touch-down, not the last step's share: 100 in 4 steps
        // is passed as 25, 50, 75, 100.
        scrollView->dragBy({translation.dx * i / steps, translation.dy * i / steps});
    }
    scrollView->touchUp(velocity);
}

void settle(const Ref<UIScrollView>& scrollView, double limit) {
    auto loop = NSRunLoop::mainRunLoop();
    for (double t = 0; scrollView && scrollView->isDecelerating() && t < limit; t += kFrame) loop->advance(kFrame);
    loop->runUntilIdle();
}

void flick(const Ref<UIScrollView>& scrollView, CGVector translation, CGPoint velocity, int steps) {
    drag(scrollView, translation, velocity, steps);
    settle(scrollView);
}
}  // namespace ScrollDriving
