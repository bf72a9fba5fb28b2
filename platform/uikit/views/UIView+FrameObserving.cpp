/*
 * Connects frame changes to one registry shared by all views: observers are added for a view and
 * an owner, told of each frame set, and forgotten when the view is destroyed.
 */
#include "platform/uikit/views/UIView+FrameObserving.h"

#include "platform/uikit/detail/ViewObservers.h"

namespace UIView_FrameObserving {
namespace {
// Never destroyed: views held by singletons still go after the statics at exit.
uikit_detail::ViewObservers<CGRect>& registry() {
    static auto* observers = new uikit_detail::ViewObservers<CGRect>();
    return *observers;
}
}  // namespace

void observeFrame(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn) {
    // An empty function is refused here, since calling it later would throw.
    if (!fn) return;
    // The registry gets a bare pointer, so viewDidGo() has to clear the entries before the address
    // can be reused.
    registry().add(view.get(), owner, [fn = std::move(fn)](const CGRect& frame) { fn(frame); });
}
void removeFrameObservers(const UIView* view, const NSObject* owner) { registry().remove(view, owner); }
size_t frameObserverCount(const UIView* view) { return registry().count(view); }
void frameDidSet(UIView* view, CGRect frame) { registry().tell(view, frame); }
void viewDidGo(const UIView* view) { registry().forget(view); }
}  // namespace UIView_FrameObserving
