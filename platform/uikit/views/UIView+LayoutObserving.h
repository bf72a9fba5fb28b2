#pragma once
// Observation of a view's layout passes: after each run of layoutSubviews (a layoutIfNeeded
// that found the view needing layout) the observers are told the view's bounds. For hooks that
// must follow every layout of a view they do not own (a web view's scroll view). Observers are
// held while their owner lives; main thread only, like the views themselves.

#include <cstddef>
#include <functional>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;

namespace UIView_LayoutObserving {
using Observer = std::function<void(CGRect bounds)>;

void observeLayout(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn);
void removeLayoutObservers(const UIView* view, const NSObject* owner);
size_t layoutObserverCount(const UIView* view);

// Called by UIView itself.
void layoutDidRun(UIView* view, CGRect bounds);
void viewDidGo(const UIView* view);
}  // namespace UIView_LayoutObserving
