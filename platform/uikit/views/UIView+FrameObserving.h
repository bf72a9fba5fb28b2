#pragma once
// Key-value observation of a view's `frame`: every setFrame tells the observers the new
// frame, equal values too, as automatic observation does (moves through `center` or `bounds`
// alone are not frame sets, as on the platform). Observers are held while their owner lives;
// main thread only, like the views themselves.

#include <cstddef>
#include <functional>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;

namespace UIView_FrameObserving {
using Observer = std::function<void(CGRect frame)>;

void observeFrame(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn);
void removeFrameObservers(const UIView* view, const NSObject* owner);
size_t frameObserverCount(const UIView* view);

// Called by UIView itself.
void frameDidSet(UIView* view, CGRect frame);
void viewDidGo(const UIView* view);
}  // namespace UIView_FrameObserving
