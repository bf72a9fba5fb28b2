#pragma once
// Key-value observation of a view's `hidden`: every setHidden tells the observers, equal
// values too, as automatic observation does. Observers are held while their owner lives;
// main thread only, like the views themselves.

#include <cstddef>
#include <functional>

#include "platform/foundation/NSObject.h"

class UIView;

namespace UIView_HiddenObserving {
using Observer = std::function<void(bool hidden)>;

void observeHidden(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn);
void removeHiddenObservers(const UIView* view, const NSObject* owner);
size_t hiddenObserverCount(const UIView* view);

// Called by UIView itself.
void hiddenDidSet(UIView* view, bool hidden);
void viewDidGo(const UIView* view);
}  // namespace UIView_HiddenObserving
