/*
 * Connects finished layout passes to one registry shared by all views: observers are added for a
 * view and an owner, told the bounds after each pass, and forgotten when the view is destroyed.
 */
#include "platform/uikit/views/UIView+LayoutObserving.h"

#include "platform/uikit/detail/ViewObservers.h"

namespace UIView_LayoutObserving {
namespace {
// Never destroyed: views held by singletons still go after the statics at exit.
uikit_detail::ViewObservers<CGRect>& passes() {
    static auto* observers = new uikit_detail::ViewObservers<CGRect>();
    return *observers;
}
}  // namespace

void observeLayout(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn) {
    // An empty function is ignored, since calling it later would throw. The registry gets a bare
    // pointer, so viewDidGo() has to clear the entries before the address can be reused.
    if (fn) passes().add(view.get(), owner, [fn = std::move(fn)](const CGRect& bounds) { fn(bounds); });
}
void removeLayoutObservers(const UIView* view, const NSObject* owner) { passes().remove(view, owner); }
size_t layoutObserverCount(const UIView* view) { return passes().count(view); }
void layoutDidRun(UIView* view, CGRect bounds) { passes().tell(view, bounds); }
void viewDidGo(const UIView* view) { passes().forget(view); }
}  // namespace UIView_LayoutObserving
