/*
 * Connects changes of the hidden flag to one registry shared by all views: observers are added for
 * a view and an owner, told of each set, and forgotten when the view is destroyed.
 */
#include "platform/uikit/views/UIView+HiddenObserving.h"

#include "platform/uikit/detail/ViewObservers.h"

namespace UIView_HiddenObserving {
namespace {
// Never destroyed: views held by singletons still go after the statics at exit.
uikit_detail::ViewObservers<bool>& registry() {
    static auto* observers = new uikit_detail::ViewObservers<bool>();
    return *observers;
}
}  // namespace

void observeHidden(const Ref<UIView>& view, const Ref<NSObject>& owner, Observer fn) {
    // An empty function is refused here, since calling it later would throw.
    if (!fn) return;
    // The registry gets a bare pointer, so viewDidGo() has to clear the entries before the address
    // can be reused.
    registry().add(view.get(), owner, [fn = std::move(fn)](const bool& hidden) { fn(hidden); });
}
void removeHiddenObservers(const UIView* view, const NSObject* owner) { registry().remove(view, owner); }
size_t hiddenObserverCount(const UIView* view) { return registry().count(view); }
void hiddenDidSet(UIView* view, bool hidden) { registry().tell(view, hidden); }
void viewDidGo(const UIView* view) { registry().forget(view); }
}  // namespace UIView_HiddenObserving
