#pragma once
// The harness's finger on scroll views and tables: drags in steps of one frame (the run
// loop stays in the tracking mode meanwhile), releases with a velocity, and lets a
// deceleration run out on the manual clock.

#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class UITableView;

namespace ScrollDriving {
// Touches down, moves the finger by `translation` in `steps` moves one frame apart, and
// lifts it with `velocity` (the offset's rate, points per millisecond).
void drag(const Ref<UIScrollView>& scrollView, CGVector translation, CGPoint velocity = {}, int steps = 4);
// Runs the clock until the scroll view no longer decelerates (at most `limit` seconds).
void settle(const Ref<UIScrollView>& scrollView, double limit = 5);
// Drags and then settles.
void flick(const Ref<UIScrollView>& scrollView, CGVector translation, CGPoint velocity, int steps = 4);
}  // namespace ScrollDriving
